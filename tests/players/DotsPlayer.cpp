/*
 * Joins dot pictures by strokes and by taps. Building a DotsInSight waits for the first dot and
 * gathers the rest, so a new one is made for each picture and its clips belong to that picture
 * alone. Dragging and tapping check every join on the way, and only then does it make sense to
 * watch the picture come alive.
 */
#include "tests/players/DotsPlayer.h"

#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

const Player setPlayer{{"Puzzles_ConnecttheDots"}, [](Child& child, const ButtonRecord&) {
                           const DotsInSight first(child);
                           child.wait(800ms);
                           child.admire("ready");
                           first.drag(1, 4);
                           child.pressAt(first.place(4));
                           // Lets go halfway to dot 5, leaving that join unfinished, and then
                           // carries on by taps from dot 5. The picture must accept both ways of
                           // joining in turn.
                           child.slideTo(lerp(first.place(4), first.place(5), 0.5), 400ms);
                           child.admire();
                           child.lift();
                           first.tap(5, first.count());
                           first.watchItComeAlive();
                           const DotsInSight second(child);
                           second.drag(1, second.count());
                           second.watchItComeAlive();
                       }};

const Player monsterPlayer{{"JoinDotsGVMonster"}, [](Child& child, const ButtonRecord&) {
                               for (int finished = 0; finished < 3; ++finished) {
                                   const DotsInSight monster(child);
                                   monster.drag(1, 5);
                                   child.admire();
                                   monster.drag(5, monster.count());
                                   monster.watchItComeAlive();
                               }
                               watchVictory(child);
                               DotsInSight(child).drag(1, 2);
                           }};

} // namespace

DotsInSight::DotsInSight(Child& child) : child(child)
{
    const ClipPtr layer = child.waitToReach("btn1")->parent();
    picture = layer->parent();
    // count() grows with each dot found, so the search runs btn1, btn2 and so on, and ends at the
    // first number that is missing.
    while (const ClipPtr next = layer->find("btn" + std::to_string(count() + 1)))
        dots.push_back(next);
}

bool DotsInSight::isReached(int number) const
{
    // Segments are numbered one behind the dots they lead to: dot 5 is reached when "tar4" shows.
    return picture->child("tar" + std::to_string(number - 1))->isShowing();
}

void DotsInSight::drag(int from, int to) const
{
    child.pressAt(place(from));
    for (int number = from + 1; number <= to; ++number) {
        child.slideTo(place(number));
        expectJoin(number);
    }
    child.lift();
}

void DotsInSight::tap(int from, int to) const
{
    for (int number = from; number <= to; ++number) {
        child.tapAt(place(number));
        expectJoin(number);
    }
}

void DotsInSight::watchItComeAlive() const
{
    const ClipPtr done = picture->child("done");
    child.waitFor(
        "the picture to come alive", [&] { return done->isShowing(); }, 1s);
    child.wait(1300ms);
    child.admire("alive");
    child.waitFor("the picture to finish", [&] { return done->currentFrame() == 1; });
}

// The finished picture counts as a join too, since it may take the place of the segments once the
// last dot is reached.
void DotsInSight::expectJoin(int number) const
{
    child.waitFor(
        "dot " + std::to_string(number) + " of " + picture->name() + " to join",
        [&] { return isReached(number) || picture->child("done")->isShowing(); }, 200ms);
}

} // namespace pipkinvale
