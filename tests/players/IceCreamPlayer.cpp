/*
 * Plays the ice-cream game by reading the screen, not from a fixed list of moves. For each of
 * three customers, the showing marker tells which group of pieces is due, and a glow or the colour
 * of the syrup tells which piece to take. Pieces are dragged until the right sign shows, and then
 * the finished ice cream goes to the mouth. One flag, shared by the customers of a truck, allows a
 * single wrong topping, and the registered player sets it for the first truck of a story.
 */
#include "tests/players/IceCreamPlayer.h"

#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr const char* groupsOfPieces[] = {"groupOfCone", "groupOfFirstLayer", "bottles", "plates"};

// Gives null while no marker shows, so that the waits in serveOne can use it as their condition.
ClipPtr showingMarker(const Clip& scene)
{
    for (const ClipPtr& marker : scene.clips("framee"))
        if (marker->isShowing())
            return marker;
    return nullptr;
}

/// The group of pieces that the marker frames.
ClipPtr framedGroup(const Clip& scene, const Clip& marker)
{
    // A group counts as framed when its centre lies inside the marker's box, so its edges may
    // stick out. Names that this scene lacks are passed over.
    for (const char* name : groupsOfPieces)
        if (const ClipPtr group = scene.find(name);
            group && marker.stageBounds().contains(group->stageBounds().centre()))
            return group;
    throw Stuck("The marker frames no group of pieces");
}

/// The pieces show clean edges, and the one that the child should take has a soft glow round it.
bool glows(const ClipPtr& piece)
{
    // Softness is a share of 1600 sampled pixels, so a piece glows when more than 288 of them are
    // partly see-through.
    return softness(piece) > 0.18;
}

/// The part of that name that shows, at any depth.
ClipPtr showingPart(const Clip& clip, const std::string& name)
{
    // Looks depth first and skips a hidden part with all it holds, so a part of the right name
    // inside a hidden parent is not found.
    for (const ClipPtr& part : clip.clips()) {
        if (!part->isShowing())
            continue;
        if (part->name() == name)
            return part;
        if (const ClipPtr found = showingPart(*part, name))
            return found;
    }
    return nullptr;
}

/// The piece that has lit up, or else (the syrups never do) the bottle whose syrup looks like the syrup on the ice
/// cream that the customer thinks of.
ClipPtr wantedPiece(const Clip& group)
{
    for (const ClipPtr& piece : group.clips())
        if (glows(piece))
            return piece;
    // Reached only when nothing glows. The bottle with the largest share of the thought syrup's
    // commonest colour wins.
    const ClipPtr thought = Child::see("thinkingIceCream");
    const ClipPtr syrup = thought ? showingPart(*thought, "four") : nullptr;
    if (!syrup)
        throw Stuck("No piece glows in " + group.name());
    const Color colour = commonestColour(syrup);
    return std::ranges::max(group.clips(), {}, [&](const ClipPtr& bottle) { return shareOfColour(bottle, colour); });
}

ClipPtr anotherPiece(const Clip& group, const ClipPtr& wanted)
{
    for (const ClipPtr& piece : group.clips())
        if (piece != wanted && piece->name().starts_with("plate"))
            return piece;
    throw Stuck("There is only one topping");
}

// The flag is a reference and is cleared before the wrong piece is dragged, so one refusal is
// played for the whole truck, at the first framed group of plates.
void serveOne(Child& child, const ClipPtr& scene, bool& wrongToppingDue, int customer, const std::string& truck)
{
    child.waitFor("a customer's wish", [&] { return Child::see("thinkingBubble") && showingMarker(*scene); });
    if (customer == 1)
        child.admire(truck);
    while (!Child::see("rightSign")) {
        // The marker is read anew on each turn, as it alone says which group is due, and a refusal
        // must be over before the next drag.
        child.waitFor("a phase", [&] { return showingMarker(*scene) && !Child::see("refuse"); });
        const ClipPtr group = framedGroup(*scene, *showingMarker(*scene));
        const ClipPtr target = scene->child(group->name() == "groupOfCone" ? "hitty" : "hitty1");
        ClipPtr piece = wantedPiece(*group);
        if (wrongToppingDue && group->name() == "plates") {
            wrongToppingDue = false;
            child.drag(anotherPiece(*group, piece), target);
            child.waitFor("the customer to refuse", [] { return Child::see("refuse") != nullptr; });
            child.admire("refused");
            child.waitFor("the customer to stop refusing", [] { return !Child::see("refuse"); });
            continue;
        }
        child.drag(piece, target);
        child.wait(300ms);
    }
    if (customer == 1)
        child.admire(truck + "-built");
    child.waitFor("the serving hand", [] { return Child::see("dragInstruction") && !Child::see("thinkingBubble"); });
    child.wait(1100ms);
    child.drag(scene->child("finalIceCream"), Child::see("mouth"));
    child.waitFor("the customer to eat", [] { return Child::see("eatingAnim") != nullptr; });
    if (customer == 1)
        child.admire(truck + "-eating");
}

} // namespace

void serveIceCreams(Child& child, const ClipPtr& story, bool oneWrongTopping)
{
    const ClipPtr scene = story->child("sc");
    bool wrongToppingDue = oneWrongTopping;
    // The truck that serves sundaes has syrups as well.
    const std::string truck = scene->find("bottles") ? "sundaes" : "cones";
    for (int customer = 1; customer <= 3; ++customer)
        serveOne(child, scene, wrongToppingDue, customer, truck);
}

void payTheDriver(Child& child, const ClipPtr& story)
{
    // The payment scene has an "sc" too, so that name alone does not tell it from a truck.
    const ClipPtr scene = story->child("sc");
    for (int payment = 1; payment <= 2; ++payment) {
        child.waitFor("the arrow on the wallet", [] { return Child::see("tapArrow") != nullptr; });
        if (payment == 1)
            child.admire("wallet");
        child.tap(scene->child("vollet"));
    }
    child.wait(600ms);
    child.admire("paid");
}

namespace {

/// The first truck is offered one wrong topping.
const Player player{{"IceCream_Games"}, [](Child& child, const ButtonRecord&) {
                        // Counts the trucks of one story: the first sees 0 and gets the wrong
                        // topping, later ones do not.
                        int trucks = 0;
                        playStory(child,
                                  {{"MoneyBag", payTheDriver}, {"sc", [&trucks](Child& child, const ClipPtr& story) {
                                                                    serveIceCreams(child, story, trucks++ == 0);
                                                                }}});
                    }};

} // namespace
} // namespace pipkinvale
