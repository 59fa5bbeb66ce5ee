/*
 * Carries one thing through press, drag and release. An Errand, shared by the callbacks, keeps the
 * state between them: lift notes the starting place and opens the held scope, and drop closes it,
 * judges the landing and either ends the errand or sends the thing back for another try.
 */
#include "GamesAS/kit/Dragging.h"

namespace pipkinvale {
namespace {

struct Errand {
    explicit Errand(Scope& scope, const ClipPtr& thing, Carry carry)
        : thing(thing), carry(std::move(carry)), held(scope)
    {
    }

    /// What follows the finger.
    const ClipPtr& carried() const { return carry.standIn ? carry.standIn : thing; }

    ClipPtr thing;
    Carry carry;
    Handle press;
    Point home;
    /// Open while the thing follows the finger.
    Scope held;
};

void run(const Action& action)
{
    if (action)
        action();
}

Landing landingOf(const Errand& errand)
{
    // A judge replaces the overlap test. Without one the target is dereferenced, so a Carry needs
    // one of the two.
    if (errand.carry.judge)
        return errand.carry.judge();
    return errand.carried()->hitTestObject(*errand.carry.target) ? Landing::Arrived : Landing::Missed;
}

void drop(Errand& errand)
{
    // The thing stops following the finger before its landing is judged.
    errand.held.close();
    const Landing landing = landingOf(errand);
    if (landing == Landing::Arrived) {
        errand.press.cancel();
        return run(errand.carry.onArrive);
    }
    errand.carried()->setPosition(errand.home);
    // A refusal without its own action counts as a miss.
    run(landing == Landing::Refused && errand.carry.onRefuse ? errand.carry.onRefuse : errand.carry.onMiss);
}

void lift(const std::shared_ptr<Errand>& errand)
{
    const ClipPtr& carried = errand->carried();
    errand->home = errand->thing->position();
    if (errand->carry.standIn)
        errand->carry.standIn->setPosition(errand->home);
    carried->raise();
    run(errand->carry.onLift);
    // The release and the slide off the given node share this one-time action, so a lift ends in a
    // single drop.
    const Action letGo = errand->held.once<>([errand] { drop(*errand); });
    errand->held.drag(carried, letGo);
    if (errand->carry.letGoOnLeaving)
        errand->held.on(errand->carry.letGoOnLeaving, Touch::Out, letGo);
}

} // namespace

void dragToTarget(Scope& scope, const ClipPtr& thing, Carry carry)
{
    const auto errand = std::make_shared<Errand>(scope, thing, std::move(carry));
    errand->press = scope.onPress(thing, [errand] { lift(errand); });
}

} // namespace pipkinvale
