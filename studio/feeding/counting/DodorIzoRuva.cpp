// The counting game: a fruit cart in a meadow, and four monsters who come by to empty it.

#include "studio/kit/Kit.h"

namespace studio::feeding {
namespace {

using namespace palette;
using cast::Act;

// The order is that of the frames in fruit(), and of the fruits along the garland.
constexpr std::array fruits{"red-apple", "pear", "tangerine", "strawberry", "banana"};
constexpr std::array customers{cast::Minty, cast::Cherry, cast::Frosty, cast::Sunny};
constexpr int mostFruits = 10;

// Places about the middle of the screen.
constexpr Point cartSpot{-275, 420};
constexpr Point monsterSpot{400, 420};
constexpr double monsterScale = 1.5;
constexpr double offStage = 1300;

constexpr int flightFrames = 12;
// The frame on which the last fruit reaches the mouth: fruit 10 takes off on frame 20 and flies
// for 12, which makes 32.
constexpr int gulpFrames = flightFrames + 2 * mostFruits;
// Shared by the drawing of the open mouth and the sum that finds where the mouth is, so that the
// fruits fly to the mouth that is seen.
constexpr cast::Stance gulp{.leftArm = 110, .rightArm = 110, .mouth = cast::Mouth::Open, .jaw = 1.2, .gaze = {-0.8, 0}};

/// Two rows of five, so that a child sees five and ten at a glance.
Point fruitSpot(int number)
{
    // Numbers count from 1. Fruit 7 is second in the lower row: (6 % 5 - 2) * 140 = -140, so it
    // lies at (-415, 120).
    return cartSpot + Point{((number - 1) % 5 - 2) * 140.0, number <= 5 ? -490.0 : -300.0};
}

Art cart()
{
    // Drawn about a point on the ground between the wheels, and moved to cartSpot at the very end,
    // so the numbers here do not depend on where the cart stands.
    Art art = widgets::groundShadow(720) + fill(box({-370, -620, 740, 420}, 20), tint(blue, 0.68));
    for (double side : {-1, 1})
        art += fill(box({side * 370 - 12, -640, 24, 460}, 12), brown);
    art += fill(box({-370, -428, 740, 20}, 10), wood) + widgets::slab(800, 150, wood, 30).at(0, -163);
    // Eight stripes of 104 span the awning from -416 to 416, each ending in a half circle of
    // radius 52. Even ones are red and odd ones white.
    for (int stripe = 0; stripe < 8; ++stripe) {
        const double left = -416 + stripe * 104;
        art += fill(unite(box({left, -730, 104, 80}), circle({left + 52, -650}, 52)), stripe % 2 ? white : red);
    }
    art += widgets::slab(860, 50, red, 24).at(0, -735) + lettering("1 2 3", 96, white).at(0, -170);
    for (double side : {-1, 1})
        art += (fill(circle({}, 74), ink) + fill(circle({}, 54), cream) + fill(star({}, 50, 16, 6, 4), orange))
                   .at(side * 260, -74);
    return art.at(cartSpot);
}

/// One frame for each kind, with an optional number tag.
Clip fruit(std::optional<int> number = {})
{
    // With no number the tag stays empty and adds nothing to the pictures.
    Art tag;
    if (number)
        tag = (fill(circle({}, 29), blue) + lettering(std::to_string(*number), 42, white)).at(0, 76);
    std::vector<Piece> kinds;
    for (const char* name : fruits)
        kinds.push_back(picture(name, 124) + tag);
    return Clip::ofFrames(kinds);
}

Clip fruitTable()
{
    Clip table;
    table.add(cart());
    for (int number = 1; number <= mostFruits; ++number)
        table.add("fruit" + std::to_string(number), fruit(number)).at(fruitSpot(number));
    return table;
}

Clip tableRising()
{
    Clip clip(14);
    // The slide ends at no offset, exactly where fruitTable draws its own cart, so one can take
    // over from the other without a jump.
    clip.add(cart()).move(1, 13, moves::slide({0, 900}, {}, Ease::CubicOut));
    return clip;
}

Clip pinwheel()
{
    Art sails;
    for (int sail = 0; sail < 4; ++sail)
        sails += fill(svg("M0 0 V-84 Q62 -52 0 0 z"), nth(sail * 2)).rotated(sail * 90);
    Clip hub;
    hub.add("fruit1", Clip::looping(sails + fill(circle({}, 13), cream), 72, moves::spin()).onBeat(gameBeat.frames));
    Clip wheel;
    wheel.add(stroke(polyline({{}, {0, 190}}), cream, 12) + widgets::groundShadow(70).at(0, 195));
    wheel.add("circle", hub);
    return wheel;
}

/// The game leaves this clip unscaled at the screen's corner, so it is a strip that suits any width.
Clip garland()
{
    Clip clip(30);
    for (int swag = 0; swag < 16; ++swag) {
        clip.add(stroke(svg("M0 0 q120 70 240 0"), shade(green), 5)).at(swag * 240, 0);
        // The cord's curve has its control point at 70 and so sags to 35 halfway along. The fruit
        // is pinned close to there, at 32, and swings from that point. After five swags the kinds
        // start again.
        clip.add(picture(fruits[std::size_t(swag) % fruits.size()], 56).at(0, 24))
            .at(swag * 240 + 120, 32)
            .loop(moves::wobble(25, 2));
    }
    return clip.onBeat(gameBeat.frames);
}

// One place and one size for the monster in each of its scenes, so that it does not jump between
// them. eating and burping work out the mouth from the same spot and scale. The placement is
// returned so that the caller can go on to set its frames.
Placement& stand(Clip& clip, const Piece& monster)
{
    return clip.add(monster).at(monsterSpot).scaled(monsterScale);
}

// Both ends are offsets from monsterSpot. Coming on goes from 1300 to 0, so the monster faces left
// with -1; going off is the reverse. The turn and gaze replace those of the walk, and three walks
// of 12 frames fill the 36.
Clip walking(cast::Member member, double from, double to)
{
    Clip clip(36);
    const auto acting = [walk = cast::actingOf(Act::Walk), facing = to < from ? -1.0 : 1.0](double t) {
        cast::Stance stance = walk(t);
        stance.turn = stance.gaze.x = 0.6 * facing;
        return stance;
    };
    stand(clip, cast::perform(member, 12, acting)).move(1, 36, moves::slide({from, 0}, {to, 0}, Ease::SineInOut));
    return clip;
}

Clip waiting(cast::Member member)
{
    Clip clip(3 * cast::framesOf(Act::Hungry));
    stand(clip, cast::actAt(gameBeat, member, Act::Hungry));
    // Halfway through three rounds of the hungry act.
    return clip.label(clip.frames() / 2, "PS_eating/Slurp16.mp3");
}

// One timeline for the whole meal. Until frame 32 the monster holds its mouth open while the
// fruits fly in; on 32 the juice splashes and the cart starts to leave, and from 33 the monster
// chews. The length of the chewing act sets how long the cart takes to go.
Clip eating(cast::Member member, const std::string& name)
{
    const int frames = gulpFrames + cast::framesOf(Act::Chew);
    const Point mouth = monsterSpot + cast::anatomy(member, gulp).mouth * monsterScale;

    Clip juice(frames);
    juice.add(widgets::splash(orange, 190)).during(gulpFrames, gulpFrames + 13);
    Clip chewing(frames);
    stand(chewing, widgets::groundShadow(280) + cast::portrait(member, gulp)).during(1, gulpFrames);
    stand(chewing, cast::act(member, Act::Chew)).from(gulpFrames + 1);
    chewing.add("juice", juice).at(mouth);
    chewing.label(3, "soakSnd").label(gulpFrames + 1, "PS_eating/Chew1.mp3");

    Clip clip(frames);
    clip.add(cart()).move(gulpFrames, frames, moves::slide({}, {-1500, 0}, Ease::BackIn));
    clip.add(name + "_inner", chewing);
    for (int number = 1; number <= mostFruits; ++number) {
        // Fruits leave two frames apart and overlap in the air: fruit 1 flies from 2 to 14, fruit
        // 2 from 4 to 16. The fruit keeps its full size until three frames before landing, then
        // shrinks to nothing in the mouth.
        const int takeOff = 2 * number, landing = takeOff + flightFrames;
        clip.add("fruit" + std::to_string(number), fruit())
            .at(fruitSpot(number))
            .move(takeOff, landing, moves::hop({}, mouth - fruitSpot(number), 220))
            .key(landing - 3, {})
            .key(landing, {.scale = 0});
    }
    return clip;
}

// The outer frame is the number and the frame of the child within is its colour, so the two can be
// chosen apart. The clip rests on 1 until it is sent elsewhere.
Clip numberInBubble()
{
    Clip clip(mostFruits);
    for (int number = 1; number <= mostFruits; ++number) {
        std::vector<Piece> looks;
        for (Color color : {red, orange, teal, blue, purple})
            looks.push_back(fill(circle({}, 235), white.withAlpha(0.75)) + widgets::bubble(240) +
                            rimmed(lettering(std::to_string(number), 330, color), 14));
        clip.add("frm" + std::to_string(number), Clip::ofFrames(looks)).onFrame(number);
    }
    return clip.stopAt(1);
}

Clip burping(cast::Member member)
{
    constexpr int frames = 56, puff = 14;
    const Point mouth = monsterSpot + cast::anatomy(member).mouth * monsterScale;
    // The keys below are offsets from the mouth, so this difference brings the bubble to (-260,
    // -90) whichever monster burps.
    const Point drift = Point{-260, -90} - mouth;
    Clip clip(frames);
    stand(clip, cast::perform(member, puff,
                              [](double t) {
                                  // The sine is 0 at both ends of the burp, so the body starts and
                                  // finishes unsquashed, with the strongest change halfway.
                                  return cast::Stance{.mouth = cast::Mouth::Oh,
                                                      .eyes = cast::Eyes::Wide,
                                                      .squash = -0.1 * std::sin(pi * t)};
                              }))
        .during(1, puff);
    stand(clip, cast::act(member, Act::Cheer)).from(puff + 1);
    clip.add("numFrame", numberInBubble())
        .at(mouth)
        .key(1, {.scale = 0})
        .key(puff, {.x = drift.x, .y = drift.y}, Ease::BackOut)
        .key(frames - 7, {.x = drift.x, .y = drift.y - 40})
        .key(frames, {.x = drift.x, .y = drift.y - 900}, Ease::QuadIn);
    return clip;
}

Clip countingClip()
{
    // What moves while the game waits for a touch, the meadow, the pinwheel, the garland and the hungry monster, keeps
    // the beat of the hand that shows the way, and the frames between paint nothing.
    Clip meadow = scenery::meadow();
    Clip place = screenClip(meadow.onBeat(gameBeat.frames));
    place.add("wheel", pinwheel()).at(-800, 240);
    place.add("tableup", tableRising());
    place.add("fruittable", fruitTable());
    // Each customer has five clips, added in the order of a visit: arriving, waiting, eating,
    // burping, leaving. Their names count from 1 while the array counts from 0, so customers[0] is
    // monster1.
    for (std::size_t i = 0; i < customers.size(); ++i) {
        const std::string name = "monster" + std::to_string(i + 1);
        place.add(name + "_appear", walking(customers[i], offStage, 0));
        place.add(name + "_beforefeeding", waiting(customers[i]));
        place.add(name, eating(customers[i], name));
        place.add(name + "_burp", burping(customers[i]));
        place.add(name + "_retreatAnimation", walking(customers[i], 0, offStage).label(2, "DS_thank you.mp3"));
    }
    // The hand keeps below the shelves, where it hides nothing that the child may be counting.
    place.add("dragHand", widgets::draggingHand(cartSpot + Point{0, -205}, monsterSpot + Point{-40, -230}));
    place.add("confity", widgets::confettiBurst()).stopped();

    Clip clip;
    clip.add("bg", place);
    clip.add("displayfruit", garland()).hidden().stopped();
    clip.add("feed_btn", touchArea(box(Rect::around({}, 1920, 1920))));
    return clip;
}

void cook(Studio& studio)
{
    const std::string sounds = "SWFandMusic/DownloadSounds/";
    Clip clip = countingClip();
    addMusic(studio, clip, sounds + "Bg1.mp3", music::backing(Tune::Hopscotch));
    studio.clip("SWFandMusic/Counting/SWF/DodorIzoRuva", clip);
    studio.sound(sounds + "feed the monster_Morwin.mp3", voice("Feed the monster!"));
    studio.sound(sounds + "25birthdaycamdles.mp3", effect(Effect::Whoosh, 3).then(effect(Effect::Gulp, 2)));
    studio.sound(sounds + "thank you.mp3", voice("Thank you!", Speaker::RoundMonster));
}

Art coverArt()
{
    Art art = cast::portrait(cast::Minty, gulp).at(0, -60);
    // Apples stand at -165, 0 and 165, in front of the portrait.
    for (int number = 1; number <= 3; ++number)
        art += (picture("red-apple", 160) + lettering(std::to_string(number), 100, white).at(0, 14))
                   .at((number - 2) * 165, 0);
    return art;
}

const Recipe recipe{"DodorIzoRuva", cook};
const Cover cover{"Puzzles_games", "DodorIzoRuva", coverArt};

} // namespace
} // namespace studio::feeding
