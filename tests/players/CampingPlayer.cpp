/*
 * Plays "Camping_Game" by touch: pitching a tent, building a fire, roasting marshmallows, serving
 * supper and closing the sleeping bags. The player at the end pairs a clip name with the function
 * for each story. Every one of these functions ends in watchConfetti, so a story counts as played
 * once "Confity" shows. In between they wait on what can be seen, such as a nail gone, a
 * marshmallow browned or a zip that no longer moves.
 */
#include "tests/players/CampingPlayer.h"

#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

void watchConfetti(Child& child, const std::string& game)
{
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
    child.wait(700ms);
    child.admire(game + "-done");
}

void pitchTent(Child& child, const ClipPtr&)
{
    for (int nail = 1; nail <= 4; ++nail) {
        const ClipPtr next = child.waitToReach("nail");
        if (nail % 2 == 1)
            child.admire("tent" + std::to_string(nail));
        child.tap(next);
        // Waits on this very nail, because the next search is for the same name and could
        // otherwise find the one just tapped.
        child.waitFor("the nail to go in", [&] { return !next->isShowing(); });
    }
    watchConfetti(child, "tent");
}

void buildFire(Child& child, const ClipPtr& story)
{
    child.wait(600ms);
    child.admire("logs");
    for (const ClipPtr& log : story->child("activity_mc")->clips("o"))
        if (log->name().starts_with("o"))
            child.drag(log, Child::see("targetFire"));
    watchConfetti(child, "logs");
}

/// Holds the marshmallow in the flames until it has gone darker than it was and stays so for half a second.
void waitToBrown(Child& child, const ClipPtr& stick)
{
    const double raw = lightness(stick);
    double before = raw;
    // Each try waits half a second and compares two readings. Starting from 80, readings of 70, 64
    // and 63.8 end the wait at the third: it is more than 5 below 80 and within 0.5 of the one
    // before. A marshmallow that has not begun to change is steady too, which is why the drop from
    // the start is also asked for.
    child.waitFor("the marshmallow to brown", [&] {
        child.wait(500ms);
        const double now = lightness(stick);
        const bool browned = now < raw - 5 && std::abs(now - before) < 0.5;
        before = now;
        return browned;
    });
}

void roastMarshmallows(Child& child, const ClipPtr& story)
{
    for (const ClipPtr& stick : story->child("mainMovieClip")->clips("ma")) {
        child.press(stick->child("marsh"));
        // The finger stays down from the press until the browning is over, so the stick is held in
        // the flames the whole time.
        child.slideTo(Child::see("fireObj")->stageBounds().centre());
        child.wait(1s);
        if (stick->name() == "ma2")
            child.admire();
        waitToBrown(child, stick);
        child.lift();
    }
    watchConfetti(child, "roasting");
}

void serveSupper(Child& child, const ClipPtr& story)
{
    for (int served = 0; const ClipPtr& food : story->child("mainAct")->clips("Food")) {
        // Chosen before the count goes up, so the first food goes to "Monster1", the second to
        // "Monster2", and so on in turn.
        const ClipPtr eater = Child::see(served % 2 ? "Monster2" : "Monster1");
        const Point grip = child.press(food), mouth = eater->child("hitObject")->stageBounds().centre();
        // Stops three tenths of the way to the mouth, so that the second food can be admired while
        // it is still held.
        child.slideTo(lerp(grip, mouth, 0.3), 300ms);
        if (++served == 2)
            child.admire("supper");
        child.slideTo(mouth);
        child.lift();
        child.waitFor("the monster to eat", [&] { return eater->find("eatingAnim") != nullptr; });
    }
    watchConfetti(child, "supper");
}

void tuckIn(Child& child, const ClipPtr&)
{
    child.wait(800ms);
    child.admire("beds");
    for (const char* group : {"dino1", "dino2"}) {
        zipUp(child, group);
        child.wait(300ms);
        child.admire(group);
        child.tap(Child::see(group)->child("dino"));
    }
    watchConfetti(child, "beds");
}

// The roasting story has a "mainMovieClip" as well, the name that stands for the tent here, so
// roasting goes by "fireObj" instead.
const Player player{{"Camping_Game"}, [](Child& child, const ButtonRecord&) {
                        playStory(child, {{"activity_mc", buildFire},
                                          {"fireObj", roastMarshmallows},
                                          {"mainAct", serveSupper},
                                          {"dino1", tuckIn},
                                          {"mainMovieClip", pitchTent}});
                    }};

} // namespace

void zipUp(Child& child, const std::string& group)
{
    const ClipPtr bag = Child::see(group)->child("blanket");
    const ClipPtr zip = bag->child("zip");
    // Once the bag is shut, a stroke leaves the zip where it is.
    const auto stroke = [&] {
        const Point before = zip->toStage({});
        child.pressAt(before);
        child.slideTo(bag->toStage({0, -60}), 500ms);
        child.lift();
        return zip->toStage({}) == before;
    };
    child.waitFor("the sleeping bag to close", stroke, 6s);
}

} // namespace pipkinvale
