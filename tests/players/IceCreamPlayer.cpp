#include "tests/players/IceCreamPlayer.h"

#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int glowing = 2;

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
    for (const char* name : {"groupOfCone", "groupOfFirstLayer", "bottles", "plates"})
        if (const ClipPtr group = scene.find(name);
            group && marker.stageBounds().contains(group->stageBounds().centre()))
            return group;
    throw Stuck("The marker frames no group of pieces");
}

/// The piece that glows, or else (the syrups never glow) the one whose syrup the customer's thought shows.
ClipPtr wantedPiece(const Clip& group)
{
    for (const ClipPtr& piece : group.clips())
        if (piece->currentFrame() == glowing)
            return piece;
    const ClipPtr thought = Child::see("thinkingIceCream");
    const ClipPtr syrup =
        thought ? thought->find("m4.sc" + std::to_string(thought->child("m4")->currentFrame()) + ".four") : nullptr;
    if (!syrup)
        throw Stuck("No piece glows in " + group.name());
    return group.child("no" + std::to_string(syrup->currentFrame()));
}

ClipPtr anotherPiece(const Clip& group, const ClipPtr& wanted)
{
    for (const ClipPtr& piece : group.clips())
        if (piece != wanted && piece->name().starts_with("plate"))
            return piece;
    throw Stuck("There is only one topping");
}

void serveOne(Child& child, const ClipPtr& scene, bool& wrongToppingDue, int customer, const std::string& truck)
{
    child.waitFor("a customer's wish", [&] { return Child::see("thinkingBubble") && showingMarker(*scene); });
    if (customer == 1)
        child.admire(truck);
    while (!Child::see("rightSign")) {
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
    const std::string truck = "truck" + std::to_string(story->currentFrame());
    for (int customer = 1; customer <= 3; ++customer)
        serveOne(child, scene, wrongToppingDue, customer, truck);
}

void payTheDriver(Child& child, const ClipPtr& story)
{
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

const Player player{{"IceCream_Games"}, [](Child& child, const ButtonRecord&) {
                        playStory(child,
                                  {{4, [](Child& child, const ClipPtr& story) { serveIceCreams(child, story, true); }},
                                   {7, [](Child& child, const ClipPtr& story) { serveIceCreams(child, story); }},
                                   {10, payTheDriver}});
                    }};

} // namespace
} // namespace pipkinvale
