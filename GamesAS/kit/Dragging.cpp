#include "GamesAS/kit/Dragging.h"

namespace pipkinvale {
namespace {

struct Errand {
    ClipPtr thing;
    Carry carry;
    Handle press;
    Point home;
};

void run(const Action& action)
{
    if (action)
        action();
}

void drop(const Errand& errand)
{
    if (errand.thing->hitTestObject(*errand.carry.target)) {
        errand.press.cancel();
        return run(errand.carry.onArrive);
    }
    errand.thing->setPosition(errand.home);
    run(errand.carry.onMiss);
}

} // namespace

void dragToTarget(Scope& scope, const ClipPtr& thing, Carry carry)
{
    const auto errand = std::make_shared<Errand>(Errand{thing, std::move(carry)});
    errand->press = scope.onPress(thing, [&scope, errand] {
        errand->home = errand->thing->position();
        errand->thing->raise();
        scope.drag(errand->thing, [errand] { drop(*errand); });
        run(errand->carry.onLift);
    });
}

} // namespace pipkinvale
