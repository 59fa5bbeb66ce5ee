#include "studio/stories/camping/Tasks.h"

#include "studio/kit/Kit.h"
#include "studio/stories/Storybook.h"
#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Dinosaurs.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

Cartoon finished(Cartoon game, const std::string& instruction)
{
    game.add("Confity", confetti()).deaf();
    return game.hear(6, voice(instruction));
}

// The tent

struct Stop {
    int frame;
    Point peg;
};

constexpr Stop stops[] = {{1, {-360, 385}}, {22, {360, 385}}, {37, {-540, 455}}, {52, {540, 455}}};
constexpr int tentFrames = 78;
constexpr Point tentPlace{0, 350};

Pitch pitchOn(int frame)
{
    const auto after = [frame](const Stop& stop) {
        return eased(Ease::BackOut, std::clamp((frame - stop.frame - 2) / 11.0, 0.0, 1.0));
    };
    const double corners = after(stops[0]) + after(stops[1]);
    return {.left = after(stops[0]),
            .right = after(stops[1]),
            .top = 0.1 * corners + 0.35 * after(stops[2]) + 0.45 * after(stops[3]),
            .door = std::clamp((frame - 64) / 8.0, 0.0, 1.0)};
}

Art tentOn(int frame)
{
    const Pitch pitch = pitchOn(frame);
    const Art cloth = tent(pitch).at(tentPlace);
    Art ropes;
    for (const Stop& stop : {stops[2], stops[3]})
        if (frame >= stop.frame)
            ropes += stroke(polyline({{0, cloth.bounds().y + 10}, stop.peg - Point{0, 34}}), cream, 8);
    return ropes + cloth;
}

Clip waitingPeg()
{
    Clip clip(24);
    clip.add(touchArea(circle({0, -70}, 130)));
    clip.add(fill(circle({}, 105), white.withAlpha(0.5))).at(0, -66).loop(moves::pulse(0.1));
    clip.add(peg()).loop(moves::wobble(5));
    return clip;
}

void hammerIn(Cartoon& game, const Stop& stop)
{
    const int hit = stop.frame + 1;
    const double side = stop.peg.x < 0 ? 1 : -1;
    const Point grip = stop.peg + Point{side * 190, -150};
    game.add(peg().at(0, 72).clippedTo(box({-50, -100, 100, 100})) + fill(ellipse({}, 30, 8), shade(brown)))
        .at(stop.peg)
        .from(hit);
    game.add(mallet())
        .at(grip)
        .during(hit, hit + 9)
        .key(hit, {.rotation = -side * 92})
        .key(hit + 2, {.rotation = -side * 92})
        .key(hit + 7, {.rotation = -side * 30}, Ease::QuadOut)
        .move(hit + 6, hit + 9, moves::fadeOut());
    game.add(widgets::starBurst(130, 12)).at(stop.peg - Point{0, 60}).during(hit, hit + 11);

    game.add("nail", waitingPeg()).at(stop.peg).onFrame(stop.frame);
    game.add(Clip::looping(mallet(), 24, moves::wobble(7))).at(grip).rotated(-side * 40).onFrame(stop.frame).deaf();
    game.add("tapHand", widgets::tappingHand()).at(stop.peg + Point{10, -80}).onFrame(stop.frame);
    game.label(stop.frame, "stop");
}

// The fire

Clip looseLog(double degrees)
{
    const Art log = firewood().rotated(degrees);
    return Clip::ofFrames({touchArea(box({-115, -68, 230, 136})) + widgets::groundShadow(210).at(0, 36) + log,
                           rimmed(log, 7).scaled(1.15)});
}

Clip growingPile()
{
    const Art reach = touchArea(box({-180, -170, 360, 230}));
    Clip empty;
    empty.add(reach + firePit(0));
    empty.add(Clip::looping(widgets::arrow().rotated(90).scaled(0.7), 24, moves::bob(12))).at(0, -120);
    std::vector<Piece> looks{empty};
    for (int logs = 1; logs <= 7; ++logs) {
        Clip landing(10);
        landing.add(reach + firePit(logs)).move(1, 10, moves::press());
        looks.push_back(landing.stopAt(10));
    }
    looks.push_back(campfire());
    return Clip::ofFrames(looks);
}

// The marshmallows

Clip roastingStick(double tilt)
{
    constexpr int frames = 48;
    constexpr int shades = 12;
    Clip clip(frames);
    clip.add(touchArea(box({-90, -100, 180, 340})));
    for (int step = 0; step < shades; ++step)
        clip.add(marshmallowOnStick(double(step) / (shades - 1)))
            .rotated(tilt)
            .during(1 + step * frames / shades, (step + 1) * frames / shades);
    clip.add("marsh", touchArea(circle({}, 60)));
    clip.add(widgets::sparkles(110)).onFrame(frames).deaf();
    return clip;
}

// The supper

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
    for (int frame = 1; const auto& [name, act] : states) {
        clip.add(name, act).onFrame(frame).startingAt(member == mango && frame == 1 ? 25 : 1);
        clip.label(frame++, name);
    }
    clip.add("hitObject", touchArea(box(Rect::around(mouth - Point{0, 40}, 240, 260))));
    return clip.stopAt(1);
}

Art picnicBlanket()
{
    const Path cloth = polygon({{-640, 270}, {640, 270}, {740, 530}, {-740, 530}}, 30);
    Art checks;
    for (int column = -6; column < 6; column += 2) {
        const double x = column + 0.5;
        checks += fill(polygon({{x * 107, 270}, {(x + 1) * 107, 270}, {(x + 1) * 123, 530}, {x * 123, 530}}),
                       blue.withAlpha(0.25));
    }
    for (double y : {305, 430})
        checks += fill(box({-740, y, 1480, 62}), blue.withAlpha(0.25));
    return fill(cloth, ink.withAlpha(0.15)).at(0, 8) + fill(cloth, tint(blue, 0.75)) + checks.clippedTo(cloth);
}

// The beds

Clip dozingOff(Dino dino)
{
    constexpr int sleep = 37;
    constexpr int frames = sleep + 23;
    Clip clip(frames);
    clip.add(dinosaurInBed(dino, Mood::Yawning)).during(1, 24).loop(moves::bob(8));
    clip.add(dinosaurInBed(dino, Mood::Drowsy)).during(25, sleep - 2);
    clip.add(Clip::looping(dinosaurInBed(dino, Mood::Asleep), 60, moves::bob(6))).from(sleep - 1);
    clip.add(widgets::snores()).scaled(0.62).at(170, -310).from(sleep - 1).deaf();
    return clip.label(sleep, "sleep");
}

Clip sleepingBag(Dino dino)
{
    constexpr int frames = 91;
    Clip clip(frames);
    for (int frame = 1; frame <= frames; frame += 2)
        clip.add(bagFront(dino, (frame - 1.0) / (frames - 1))).during(frame, std::min(frame + 1, frames)).deaf();

    // No finger keeps pace with the pull, so the zip answers all over the bag; the window keeps that off the face.
    Clip zip(24);
    zip.add(touchArea(box({-240, -400, 480, 900})));
    zip.add(zipPull()).loop(moves::wobble(9));
    clip.add("zip", zip).move(1, frames, moves::slide(zipPlace(0), zipPlace(1), Ease::Linear));
    if (dino == Dino::Fern)
        clip.add("tapHand2", widgets::tappingHand()).at(zipPlace(0));
    return clip.confineTo(box({-240, -110, 480, 610}));
}

Clip bed(Dino dino)
{
    Clip awake(dino == Dino::Fern ? 60 : 75);
    awake.add(dinosaurInBed(dino, Mood::Awake)).during(1, awake.frames() - 3);
    awake.add(dinosaurInBed(dino, Mood::Asleep)).from(awake.frames() - 2);

    Clip sleeper(2);
    sleeper.add(touchArea(box({-215, -420, 430, 330})));
    sleeper.add(Clip::looping(awake, 48, moves::bob(5))).onFrame(1);
    sleeper.add("d", dozingOff(dino)).onFrame(2);

    Clip group;
    group.add(bedding(dino));
    group.add("dino", sleeper.stopAt(1));
    group.add("blanket", sleepingBag(dino)).stopped();
    return group;
}

} // namespace

Cartoon tentGame()
{
    constexpr int standing = 64;
    Cartoon game(clearing(Hour::Day), tentFrames);
    for (auto [member, x, waiting] : {std::tuple{plum, -550, Act::Clap}, {mango, 560, Act::Idle}}) {
        game.add(cast::act(member, waiting, camper(member))).at(x, 270).scaled(0.75).during(1, standing - 1);
        game.add(cast::act(member, Act::Cheer, camper(member))).at(x, 270).scaled(0.75).from(standing);
    }
    game.add(pennant()).at(tentPlace - Point{0, 490}).from(standing).move(standing, standing + 8, moves::popIn());
    for (int frame = 1; frame <= tentFrames; ++frame)
        game.add(tentOn(frame)).onFrame(frame);
    for (const Stop& stop : stops)
        hammerIn(game, stop);
    return finished(game, "Tap the peg!");
}

Cartoon fireGame()
{
    constexpr Point pit{0, 270};
    constexpr Point logs[] = {{-560, 210}, {-350, 300}, {-540, 410}, {0, 460}, {540, 410}, {350, 300}, {560, 210}};
    Cartoon game(closeUp(Hour::Dusk));
    cast::Costume lighting = camper(plum);
    lighting.rightHand = lantern().at(0, 130);
    game.play(Role(plum, {-330, 130}, lighting, 0.85).does(Act::PointRight));
    game.play(Role(mango, {330, 130}, camper(mango), 0.85).does(Act::Idle));
    game.add("targetFire", growingPile()).at(pit);
    for (int number = 1; Point place : logs) {
        game.add("o" + std::to_string(number), looseLog(number * 7 % 5 * 6 - 12)).at(place);
        ++number;
    }
    game.add("fire", flames()).at(-140, 20).scaled(0.2).deaf();
    game.add("dragHand", widgets::draggingHand(logs[0], pit - Point{0, 20}));
    return finished(game, "Bring the logs!");
}

Cartoon roastingGame()
{
    Cartoon game(closeUp(Hour::Night));
    game.play(Role(plum, {-440, 100}, camper(plum), 0.8).does(Act::Hungry));
    game.play(Role(mango, {440, 100}, camper(mango), 0.8).does(Act::Sway));
    game.add(campfire()).at(0, 400).scaled(1.3);
    game.add("fireObj", touchArea(box({-130, -190, 260, 380}))).at(0, 170);
    for (int number = 1; double x : {-560, 370, -370, 560})
        game.add("ma" + std::to_string(number++), roastingStick(x * 0.012)).at(x, 220);
    for (double side : {-1, 1})
        game.add(widgets::groundShadow(360).at(0, 46) + firewood().scaled(1.7, 1.4))
            .at(side * 440, 462)
            .scaled(-side, 1)
            .deaf();
    game.add("tapHand", widgets::tappingHand());
    return finished(game, "Hold the marshmallows over the fire!");
}

Cartoon supperGame()
{
    const Art supper[] = {marshmallow(1),
                          picture("hot-dog", 150),
                          picture("ear-of-corn", 160),
                          picture("red-apple", 135),
                          picture("watermelon", 140),
                          marshmallow(1)};
    const auto placeOf = [](int index) { return Point{(index - 2.5) * 210, 385}; };

    Cartoon game(closeUp(Hour::Night));
    game.add(campfire()).at(0, 190).scaled(0.7);
    game.add("Monster1", diner(plum)).at(-360, 230).scaled(1.2);
    game.add("Monster2", diner(mango)).at(360, 230).scaled(1.2);
    game.add(picnicBlanket());
    for (int i = 0; i < int(std::size(supper)); ++i)
        game.add(scenery::plate(190)).at(placeOf(i) + Point{0, 55});
    for (int i = 0; i < int(std::size(supper)); ++i)
        game.add("Food" + std::to_string(i + 1), touchArea(box({-90, -80, 180, 160})) + supper[i]).at(placeOf(i));
    // A piece that is put back goes beneath the three children before the basket.
    game.add(lantern()).at(800, 330).deaf();
    game.add(picture("teapot", 130).standing()).at(-980, 370).deaf();
    game.add("dragHand", widgets::draggingHand(placeOf(2), {-360, 40}));
    game.add("bx", picture("basket", 190).standing()).at(-830, 340).deaf();
    return finished(game, "Feed the hungry monsters!");
}

Cartoon bedtimeGame()
{
    Cartoon game(insideTheTent());
    game.add("dino1", bed(Dino::Fern)).at(-320, 10);
    game.add("dino2", bed(Dino::Puddle)).at(320, 10);
    game.add("tapHand", widgets::tappingHand());
    return finished(game, "Zip up the sleeping bags!");
}

} // namespace studio::stories::camping
