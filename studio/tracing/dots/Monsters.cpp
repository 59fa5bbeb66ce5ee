// Six monsters to join at the fair.

#include "studio/kit/Kit.h"
#include "studio/tracing/dots/Joinable.h"

namespace studio::dots {
namespace {

constexpr double monsterScale = 1.85;
// The portraits and the dance are placed on this same point at the same scale, so that one can
// take over from the other without a jump.
constexpr Point feet{0, 400};
constexpr int danceStart = 14;
constexpr int frames = danceStart + 96;
constexpr cast::Stance greeting{.leftArm = 110, .rightArm = 110, .mouth = cast::Mouth::Grin};

/// The game rests it on frame 1 behind the victory clip.
Clip dancing(cast::Member member, int which, const Art& still)
{
    const Point middle = still.bounds().centre();
    Clip clip(frames);
    clip.add(widgets::starBurst(560, 22)).at(middle).during(2, 23);
    // Shifted back by `feet`, the still has its ground point at the origin, so the press works
    // about the feet and not about the picture's zero. It ends on frame 13, and the dance takes
    // over on frame 14.
    clip.add(still.at(-feet.x, -feet.y)).at(feet).during(1, danceStart - 1).move(1, danceStart - 1, moves::press());
    clip.add(cast::dance(member, which)).at(feet).scaled(monsterScale).from(danceStart);
    clip.add(widgets::confettiBurst(620, 36)).at(middle).during(danceStart, danceStart + 35);
    return clip;
}

Clip monster(cast::Member member, int number)
{
    // Eyes and mouth are what sets this stance apart from the greeting, so the contour found on
    // the sleeping monster also fits the still with which `dancing` begins.
    cast::Stance dozing = greeting;
    dozing.eyes = cast::Eyes::Closed;
    dozing.mouth = cast::Mouth::Smile;
    const auto placed = [&](const cast::Stance& stance) {
        return cast::portrait(member, stance).scaled(monsterScale).at(feet);
    };

    const Art art = placed(dozing);
    const DottedContour contour = dotsAlong(art, mostDots, dotSpacing + 60);
    Clip clip =
        joinable(art, contour, dancing(member, number, placed(greeting)), shade(cast::anatomy(member).color, 0.25));
    // The hand goes from the first dot to the second, so the contour must have at least two.
    clip.add("hand_exp", widgets::draggingHand(contour.dots[0], contour.dots[1])).deaf();
    return clip;
}

void cook(Studio& studio)
{
    using namespace cast;
    Clip monsters;
    // The number names the clip, monster1 to monster6, and is also handed on to the dance, so a
    // new order of members changes both.
    for (int number = 1; Member member : {Plum, Mango, Minty, Berry, Rosie, Cherry}) {
        monsters.add("monster" + std::to_string(number), monster(member, number)).hidden();
        ++number;
    }
    Clip background = hazyPlace(scenery::fairground(1));
    background.add("monsters", monsters);
    Clip root;
    root.add("bg", background);

    const std::string folder = "SWFandMusic/JoinDotsGVMonster_Purchase/";
    addMusic(studio, root, folder + "Music/JointheDotsDinosBG.mp3", music::backing(Tune::Wiggle));
    studio.clip(folder + "SWF/JoinDotsGVMonster", root);
}

const Recipe recipe{"dots: Monsters", cook};
const Cover cover{"ConnectTheDots_games", "JoinDotsGVMonster",
                  [] { return halfJoined(cast::portrait(cast::Plum, greeting), palette::orange); }};

} // namespace
} // namespace studio::dots
