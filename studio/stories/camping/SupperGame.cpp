/*
 * Builds the supper game, in which two monsters sit behind a blanket with six pieces of food on
 * plates. The function diner packs a monster's states into a clip of four frames, one labelled
 * state to a frame, and gaping makes the open-mouthed state, whose eyes are children of their own.
 * In supperGame the order of the add calls is the order of depth, from the back to the front,
 * before asTask puts the finish on it.
 */
#include "studio/kit/Kit.h"
#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

// The arms swing against each other between 55 and 105, and the jaw follows the same sine. A full
// turn of t ends where it began, so the clip can repeat without a jump.
Clip gaping(cast::Member member, const cast::Costume& costume)
{
    // The body keeps still, so that the loose eyes stay in their places.
    const auto begging = [](double t) {
        const double swing = std::sin(2 * pi * t);
        return cast::Stance{.leftArm = 80 + 25 * swing,
                            .rightArm = 80 - 25 * swing,
                            .mouth = cast::Mouth::Open,
                            .jaw = 1 + 0.08 * swing,
                            .eyes = cast::Eyes::None};
    };
    const cast::Anatomy anatomy = cast::anatomy(member);
    Clip clip;
    clip.add("hungryAnim", cast::perform(member, 20, begging, costume));
    clip.add("staticEyes", cast::eyeWhites(member));
    // A member with a single eye gets only "eye2"; with two eyes the names are "eye1" and "eye2".
    // The pupil is lowered within its own picture, so the child's origin still lies on the centre
    // of the eye.
    for (int number = anatomy.eyes.size() == 1 ? 2 : 1; Point eye : anatomy.eyes)
        clip.add("eye" + std::to_string(number++), cast::pupil(member).at(0, anatomy.eyeRadius * 0.35)).at(eye);
    return clip;
}

Clip diner(cast::Member member)
{
    const cast::Costume costume = camper(member);
    const Point mouth = cast::anatomy(member).mouth;
    Clip eating(cast::framesOf(Act::Chew));
    eating.add(cast::act(member, Act::Chew, costume));
    eating.add(widgets::splash(wood, 130, 14)).at(mouth).during(5, 18);

    const std::pair<std::string, Clip> states[] = {{"idleAnim", cast::act(member, Act::Hungry, costume)},
                                                   {"Mouth", gaping(member, costume)},
                                                   {"eatingAnim", eating},
                                                   {"finalAnim", cast::act(member, Act::Cheer, costume)}};
    Clip clip(int(std::size(states)));
    // The names in states serve twice, as the child's name and as the label of its frame. Mango's
    // idle begins at 25, so that the two monsters do not move in step.
    for (int frame = 1; const auto& [name, act] : states) {
        clip.add(name, act).onFrame(frame).startingAt(member == mango && frame == 1 ? 25 : 1);
        clip.label(frame++, name);
    }
    // Tied to no frame, unlike the states, so the monster can be hit in whichever state it is.
    clip.add("hitObject", touchArea(box(Rect::around(mouth - Point{0, 40}, 240, 260))));
    return clip.stopAt(1);
}

Art picnicBlanket()
{
    const Path cloth = polygon({{-640, 270}, {640, 270}, {740, 530}, {-740, 530}}, 30);
    Art checks;
    // The stripes start at x = -5.5, -3.5 and so on to 4.5, which leaves a bare column in the
    // middle. Each is 107 wide at the back and 123 at the front, following the slant of the cloth.
    for (int column = -6; column < 6; column += 2) {
        const double x = column + 0.5;
        checks += fill(polygon({{x * 107, 270}, {(x + 1) * 107, 270}, {(x + 1) * 123, 530}, {x * 123, 530}}),
                       blue.withAlpha(0.25));
    }
    // Where a row crosses a stripe the two thin blues add up to a darker check. The rows are wider
    // than the cloth at their height, hence the clipping below.
    for (double y : {305, 430})
        checks += fill(box({-740, y, 1480, 62}), blue.withAlpha(0.25));
    return fill(cloth, ink.withAlpha(0.15)).at(0, 8) + fill(cloth, tint(blue, 0.75)) + checks.clippedTo(cloth);
}

} // namespace

Cartoon supperGame()
{
    const Art supper[] = {marshmallow(1),
                          picture("hot-dog", 150),
                          picture("ear-of-corn", 160),
                          picture("red-apple", 135),
                          picture("watermelon", 140),
                          marshmallow(1)};
    // Six places, 210 apart and centred on 0: index 0 lies at x = -525 and index 5 at 525.
    const auto placeOf = [](int index) { return Point{(index - 2.5) * 210, 385}; };

    Cartoon game(closeUp(Hour::Night));
    game.add(campfire()).at(0, 190).scaled(0.7);
    game.add("Monster1", diner(plum)).at(-360, 230).scaled(1.2);
    game.add("Monster2", diner(mango)).at(360, 230).scaled(1.2);
    game.add(picnicBlanket());
    // The plates have a loop of their own, so that every plate lies beneath all the food.
    for (int i = 0; i < int(std::size(supper)); ++i)
        game.add(scenery::plate(190)).at(placeOf(i) + Point{0, 55});
    // A touch area is 180 wide on places 210 apart, so neighbours at rest do not overlap.
    for (int i = 0; i < int(std::size(supper)); ++i)
        game.add("Food" + std::to_string(i + 1), touchArea(box({-90, -80, 180, 160})) + supper[i]).at(placeOf(i));
    // A piece that is put back goes beneath the three children before the basket.
    game.add(lantern()).at(800, 330).deaf();
    game.add(picture("teapot", 130).standing()).at(-980, 370).deaf();
    // The hand's first point is the place of "Food3", the corn.
    game.add("dragHand", widgets::draggingHand(placeOf(2), {-360, 40}));
    game.add("bx", picture("basket", 190).standing()).at(-830, 340).deaf();
    return asTask(game, "Feed the hungry monsters!");
}

} // namespace studio::stories::camping
