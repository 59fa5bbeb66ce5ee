#include "GamesAS/kit/Dragging.h"

namespace pipkinvale {
namespace {

struct Errand {
    ClipPtr thing;
    Carry carry;
    Handle press;
    Tween wayBack;
    Point home;
};

void run(const Action& action)
{
    if (action)
        action();
}

void drop(Scope& scope, Errand& errand)
{
    if (errand.thing->hitTestObject(*errand.carry.target)) {
        errand.press.cancel();
        return run(errand.carry.onArrive);
    }
    if (errand.carry.returnTime > 0ms)
        errand.wayBack = scope.tween(errand.thing, errand.carry.returnTime).moveTo(errand.home);
    else
        errand.thing->setPosition(errand.home);
    run(errand.carry.onMiss);
}

} // namespace

void dragToTarget(Scope& scope, const ClipPtr& thing, Carry carry)
{
    const auto errand = std::make_shared<Errand>(Errand{thing, std::move(carry)});
    errand->press = scope.onPress(thing, [&scope, errand] {
        // Caught on its way back, it keeps the home that it was heading for.
        if (!errand->wayBack.isActive())
            errand->home = errand->thing->position();
        errand->wayBack.cancel();
        errand->thing->raise();
        scope.drag(errand->thing, [&scope, errand] { drop(scope, *errand); });
        run(errand->carry.onLift);
    });
}

} // namespace pipkinvale
