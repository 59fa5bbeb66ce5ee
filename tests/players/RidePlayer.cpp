/*
 * Rides to two things in turn and colours up to five reachable parts of each, failing when a part
 * does not take its colour or none can be reached. The drive button stays held from before a thing
 * is sighted until it has crossed the stage's right edge, and colouring starts only after it is
 * let go.
 */
#include "tests/players/RidePlayer.h"

#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

void colorAlongTheRide(Child& child, const ButtonRecord&)
{
    child.waitToReach("frwrd");
    const std::string kind = Child::see("grobj1") ? "grobj" : "flyobj";
    for (std::size_t stop = 0; stop < 2; ++stop) {
        const ClipPtr thing = driveToNextThing(child, kind);
        std::size_t tinted = 0;
        for (const ClipPtr& part : thing->clips()) {
            if (tinted == 5 || !Child::reach(part))
                continue;
            // The first stop uses colours 0 to 4, the second 1 to 5.
            tapColor(child, stop + tinted++);
            child.tap(part);
            if (part->tint().amount != 1)
                throw Stuck("The part did not take the colour");
        }
        if (tinted == 0)
            throw Stuck("Nothing of " + thing->name() + " can be coloured");
        child.admire(stop == 0 ? "middle" : "later");
    }
}

const Player ridePlayer{{"WheelsOnTheBus"}, colorAlongTheRide};

} // namespace

ClipPtr driveToNextThing(Child& child, const std::string& kind)
{
    const double edge = stage().size().width;
    // Only things still beyond the right edge count as next, so one already in sight is not
    // returned again.
    const auto things = [&](bool beyondEdge) {
        return Child::seeAll(
            [&](const ClipPtr& clip) { return clip->name().starts_with(kind) && (clip->x() >= edge) == beyondEdge; });
    };
    child.press(Child::see("frwrd"));
    child.waitFor("a thing on its way", [&] { return !things(true).empty(); });
    const ClipPtr thing = things(true).front();
    child.waitFor("the thing to come in", [&] { return thing->x() < edge; });
    child.lift();
    child.wait(1s);
    return thing;
}

} // namespace pipkinvale
