// Each animal goes home: the dog to its kennel, the bird to its nest, the fish to its bowl, the bee to its hive, the
// cow to its barn and the frog to its pond.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

constexpr double homeSize = 300;
constexpr double animalSize = 190;
constexpr double homeRow = 285;
/// The animals wait standing on the far meadow, above the roofs of the homes.
constexpr double animalRow = 45;
constexpr std::array<double, 3> across{-440, 0, 440};

Art kennel()
{
    // Drawn upwards from the ground at about y 0, as are the other homes in this file. The box and
    // the circle unite into one arched doorway.
    return fill(box({-120, -150, 240, 150}, 14), red) +
           fill(polygon({{-150, -140}, {0, -260}, {150, -140}}, 14), shade(red, 0.3)) +
           fill(unite(box({-55, -95, 110, 95}), circle({0, -95}, 55)), shade(ink, 0.15)) +
           picture("bone", 90).at(0, -190);
}

/// A bird box on a post, with a round door and a perch below it.
Art birdhouse()
{
    return fill(box({-14, -170, 28, 170}, 6), shade(wood, 0.3)) + fill(box({-85, -310, 170, 170}, 18), yellow) +
           fill(polygon({{-115, -290}, {0, -390}, {115, -290}}, 14), shade(orange, 0.1)) +
           fill(circle({0, -235}, 34), shade(ink, 0.15)) + fill(box({-40, -178, 80, 14}, 7), shade(wood, 0.3));
}

Art fishbowl()
{
    return fill(circle({0, -130}, 130), tint(blue, 0.75)) + fill(ellipse({0, -95}, 118, 85), tint(blue, 0.35)) +
           fill(box({-80, -262, 160, 28}, 14), tint(blue, 0.85)) +
           fill(ellipse({40, -190}, 22, 12), white.withAlpha(0.7)) + fill(box({-95, -14, 190, 18}, 9), tint(ink, 0.6));
}

Art beehive()
{
    Art hive;
    // The rings overlap as they rise by 55 and narrow by 22 on each side, from a half-width of 120
    // at y -40 to 54 at y -205.
    for (int ring = 0; ring < 4; ++ring)
        hive += fill(ellipse({0, -40.0 - ring * 55}, 120 - ring * 22, 40), ring % 2 ? yellow : shade(yellow, 0.12));
    return hive + fill(ellipse({0, -55}, 28, 24), shade(ink, 0.1)) +
           stroke(polyline({{0, -220}, {0, -270}}), brown, 14);
}

Art pond()
{
    // A wedge cut out of the circle makes the lily pad, and the flower stands at the pad's centre.
    return fill(ellipse({0, -50}, 150, 55), tint(blue, 0.3)) + fill(ellipse({0, -58}, 132, 44), blue) +
           fill(subtract(circle({-60, -62}, 34), polygon({{-60, -62}, {-20, -90}, {-20, -62}})), green) +
           fill(circle({55, -48}, 26), shade(green, 0.15)) + scenery::flower(pink).height(50).at(-60, -62);
}

struct Home {
    std::string animal;
    /// What the home is, as it is called.
    std::string name;
    Art place;
    /// Where the animal stands once it is home.
    Point at;
};

std::vector<Home> homes()
{
    // Targets and options are both built from this one list, so the same position means the same
    // animal in both.
    return {{"dog", "kennel", kennel(), {0, -40}},
            {"bird", "birdhouse", birdhouse(), {0, -145}},
            {"tropical-fish", "fishbowl", fishbowl(), {0, -130}},
            {"honeybee", "beehive", beehive(), {70, -200}},
            {"cow", "barn", scenery::barn().height(300), {60, -40}},
            {"frog", "pond", pond(), {40, -60}}};
}

Clip targetLook(const Home& home)
{
    // Frame 1, where the clip stops, shows the home empty. Frame 2 adds the animal at 0.8 of its
    // waiting size, 152 instead of 190.
    Clip look(2);
    look.add(widgets::groundShadow(homeSize * 0.9));
    // Whatever size it was drawn, the home is fitted to 330 by 300 with the middle of its foot on
    // the origin. The animal's spot is not scaled along with it, so it has to be given for the
    // fitted home.
    look.add(home.name, home.place.fitted(homeSize * 1.1, homeSize).anchored(0.5, 1));
    look.add(picture(home.animal, animalSize * 0.8).standing().at(home.at)).onFrame(2);
    return look.stopAt(1);
}

Clip target(const std::vector<Home>& all)
{
    std::vector<Clip> looks;
    for (const Home& home : all)
        looks.push_back(targetLook(home));
    Clip clip = kindsHolding(looks);
    // The same 330 by 300 for every kind of home. The columns are 440 apart, so neighbouring areas
    // keep a gap of 110.
    clip.add("hitMc", touchArea(box({-homeSize * 0.55, -homeSize, homeSize * 1.1, homeSize}))).deaf();
    return clip;
}

Clip option(const std::vector<Home>& all)
{
    std::vector<Clip> looks;
    for (const Home& home : all) {
        Clip look;
        look.add(home.animal,
                 Clip::looping(widgets::groundShadow(animalSize * 0.7) + picture(home.animal, animalSize).standing(),
                               48, moves::wobble(3)));
        looks.push_back(look);
    }
    return kindsHolding(looks);
}

Clip backgrounds()
{
    // One meadow to a frame, resting on the first.
    Clip clip(2);
    clip.add(aboutMiddle(scenery::meadow(1))).onFrame(1);
    clip.add(aboutMiddle(scenery::meadow(2))).onFrame(2);
    return clip.stopAt(1);
}

void cook(Studio& studio)
{
    Clip clip;
    Clip inner = screenClip();
    const std::vector<Home> all = homes();
    inner.add("bg", backgrounds());
    // A home's origin is at its foot, so it goes half a home below the middle of the row: 285 +
    // 150 = 435.
    for (std::size_t i = 0; i < across.size(); ++i)
        inner.add("o" + std::to_string(i + 1) + "Target", target(all)).at(across[i], homeRow + homeSize / 2);
    // Each option moves one column on: o1 waits at 0, o2 at 440 and o3 at -440, so none stands
    // directly above the target of its own number. Adding the options after the targets puts them
    // in front.
    for (std::size_t i = 0; i < across.size(); ++i)
        inner.add("o" + std::to_string(i + 1), option(all)).at(across[(i + 1) % across.size()], animalRow);
    inner.add("hand", widgets::stillHand()).hidden().deaf();
    inner.add("star", widgets::starBurst()).hidden().deaf();
    clip.add("mainAct", inner);
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
    addMusic(studio, clip, std::string(sortByCategory) + "Music/bg2.mp3",
             music::backing(Tune::Safari, Instrument::Clarinet, -3));
    studio.clip(std::string(sortByCategory) + "SWF/SortByCategory_Animals", clip);
}

// The recipe bears the same name as the clip file that cook() writes.
const Recipe recipe{"SortByCategory_Animals", cook};
const Cover cover{"SortbyCategory_games", "SortByCategory_Animals",
                  [] { return kennel().height(190).at(60, 100) + picture("dog", 130).at(-80, -30); }};

} // namespace
} // namespace studio::sorting
