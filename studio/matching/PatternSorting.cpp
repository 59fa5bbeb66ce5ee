// Pattern completion: six holders in a row show a pattern twice, and the child fills the two that are empty.

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"

namespace studio::matching {
namespace {

using namespace palette;

// The size passed for every picture and the height of every balloon. The shapes of the Pot scene
// are sized by hand to nearly match: its star has an outer radius of 72, so about 144 across.
constexpr double itemSize = 150;
constexpr double slotY = -150;
/// Close enough that all six, bubbles and all, fit across a 4:3 screen.
constexpr double slotSpacing = 228;
constexpr double choiceY = 290;
constexpr double choiceSpacing = 300;

// A new holder needs a case in both holderArt and track, or it draws nothing there. slot also
// treats it as standing, with a shadow, unless it is added to the floating ones.
enum class Holder { Wagon, Ribbon, Bubble, FencePost, Pot };

// One row of the table in scenes. The order of the items fixes their frames in slot, choice and
// proxy alike, so the three stay in step as long as all read this one list.
struct Scene {
    Clip (*place)(int variant);
    int variant;
    Holder holder;
    /// Each looks unlike the others at a glance, by its shape and its colour.
    std::vector<Art> items;
};

Art pictures(const char* name)
{
    return picture(name, itemSize);
}

Art shapeItem(const Path& shape, Color color)
{
    // The highlight is the same outline at half size, moved up and to the left, so it follows
    // whatever shape is passed.
    return fill(shape, color) + fill(shape, white.withAlpha(0.25)).scaled(0.5).at(-18, -18);
}

std::vector<Scene> scenes()
{
    using namespace scenery;
    // The position here decides the frame: the first scene lands on frame 1 of the board and the
    // fifth on frame 5, so reordering the rows renumbers them.
    return {
        {meadow,
         3,
         Holder::Wagon,
         {pictures("red-apple"), pictures("banana"), pictures("grapes"), pictures("pear"), pictures("tangerine")}},
        {partyRoom,
         1,
         Holder::Ribbon,
         {widgets::balloon(red).height(itemSize), widgets::balloon(blue).height(itemSize),
          widgets::balloon(yellow).height(itemSize), widgets::balloon(green).height(itemSize),
          widgets::balloon(purple).height(itemSize)}},
        {sea,
         2,
         Holder::Bubble,
         {pictures("tropical-fish"), pictures("octopus"), pictures("crab"), pictures("spouting-whale"),
          pictures("turtle")}},
        {farm,
         2,
         Holder::FencePost,
         {pictures("cow"), pictures("pig"), pictures("chicken"), pictures("ewe"), pictures("duck")}},
        {garden,
         1,
         Holder::Pot,
         {shapeItem(star({}, 72, 32, 5, 6), yellow), shapeItem(heart({}, 140), red), shapeItem(circle({}, 64), blue),
          shapeItem(box(Rect::around({}, 120, 120), 16), green),
          shapeItem(regularPolygon({0, 10}, 76, 3, 10), purple)}},
    };
}

/// What a holder looks like behind its item, which stands on the origin's middle.
Art holderArt(Holder holder, int index)
{
    // Indices 0 to 5 ask for colours 1, 3, 5, 7, 9 and 11. Only Wagon and Pot use the result.
    const Color color = nth(index * 2 + 1);
    switch (holder) {
    case Holder::Wagon:
        // The small brown bar is the coupling. It runs from x 105 to 135, while the next wagon
        // starts at 228 - 105 = 123, so the two overlap by 12 and the train shows no gaps.
        return widgets::slab(210, 90, color, 24).at(0, 105) + fill(circle({-60, 160}, 26), ink) +
               fill(circle({-60, 160}, 10), cream) + fill(circle({60, 160}, 26), ink) +
               fill(circle({60, 160}, 10), cream) + fill(box({105, 110, 30, 14}), shade(brown));
    case Holder::Ribbon:
        return stroke(polyline({{0, -150}, {0, -95}}), white, 6) + fill(circle({0, -150}, 12), yellow);
    case Holder::Bubble:
        return fill(circle({}, 105), white.withAlpha(0.3)) + stroke(circle({}, 105), white.withAlpha(0.8), 6) +
               fill(ellipse({-50, -55}, 16, 26), white.withAlpha(0.7)).rotated(30);
    case Holder::FencePost:
        // The rail is 220 wide against a spacing of 228, which leaves 8 between neighbours; the
        // lower rail from track runs unbroken behind them.
        return fill(box({-22, 60, 44, 150}, 10), wood) + fill(box({-110, 100, 220, 26}, 10), shade(wood, 0.15)) +
               fill(box({-105, 80, 210, 14}, 7), white.withAlpha(0.3));
    case Holder::Pot:
        return fill(polygon({{-80, 70}, {80, 70}, {60, 190}, {-60, 190}}, 14), color) +
               fill(box({-95, 60, 190, 36}, 14), shade(color, 0.15));
    }
    return {};
}

/// The place that waits for an item: dots in a ring.
Art emptyPlace()
{
    return fill(circle({}, 88), white.withAlpha(0.35)) + fill(beadsAlong(circle({}, 88), 26, 7), white);
}

// Frame 1 is the empty place and item n of the list, counted from 1, is on frame n + 1. In the
// meadow the banana is second, so it shows on frame 3.
Clip slot(const Scene& scene, int index)
{
    // Bubbles and balloons float; the rest stand.
    const bool floats = scene.holder == Holder::Bubble || scene.holder == Holder::Ribbon;
    // The holder is part of every look, so it stays put when the frame changes from empty to
    // filled.
    const Art holder = (floats ? Art{} : widgets::groundShadow(160).at(0, 200)) + holderArt(scene.holder, index);
    std::vector<Piece> looks{holder + emptyPlace()};
    for (const Art& item : scene.items)
        looks.push_back(holder + item);
    return Clip::ofFrames(looks);
}

Art pad()
{
    return widgets::groundShadow(190).at(0, 100) + fill(circle({}, 105), cream) + stroke(circle({}, 105), white, 10);
}

// The bare pad takes frame 1, which gives each item the same frame number here as in slot.
Clip choice(const Scene& scene)
{
    std::vector<Piece> looks{pad()};
    for (const Art& item : scene.items)
        looks.push_back(pad() + item);
    return Clip::ofFrames(looks);
}

// There is no empty look here, so item n is on frame n, one less than in slot and choice: the
// banana is on frame 2.
Clip proxy(const Scene& scene)
{
    std::vector<Piece> looks;
    for (const Art& item : scene.items)
        looks.push_back(item);
    return Clip::ofFrames(looks);
}

/// What lies behind the six, so that they read as one row.
Art track(Holder holder)
{
    // The outer holders stand at -570 and 570, so these ends are -720 and 720, the full width of a
    // 4:3 screen 1080 high.
    const double left = -2.5 * slotSpacing - 150, right = 2.5 * slotSpacing + 150;
    switch (holder) {
    case Holder::Wagon:
        // The engine's body is placed at x -850, beyond that width, so it comes into view only on
        // wider screens. The rail runs from -980 to 980 to carry it.
        return fill(box({left - 260, 200, right - left + 520, 14}), shade(brown, 0.2)) +
               widgets::slab(200, 170, red, 30).at(left - 130, 95) + fill(box({left - 110, -40, 50, 60}), ink) +
               fill(circle({left - 85, -60}, 30), white.withAlpha(0.8)) + fill(circle({left - 170, 160}, 32), ink) +
               fill(circle({left - 80, 160}, 32), ink);
    case Holder::Ribbon:
        return stroke(curve({{left, -150}, {0, -170}, {right, -150}}), shade(yellow, 0.1), 10);
    case Holder::FencePost:
        return fill(box({left, 150, right - left, 24}, 10), shade(wood, 0.25));
    case Holder::Pot:
        return widgets::slab(right - left, 40, wood, 14).at(0, 210);
    case Holder::Bubble:
        return {};
    }
    return {};
}

/// Every part of a scene is a child of the board itself, there on the scene's frame only.
void addScene(Clip& board, const Scene& scene, int frame)
{
    // Parts are added from back to front: place, track, holders, tray, choices and then the
    // dragged item, which must come last to pass over the others.
    board.add(aboutMiddle(scene.place(scene.variant))).onFrame(frame);
    board.add(track(scene.holder).at(0, slotY)).onFrame(frame);
    // The centres fall at -570, -342, -114, 114, 342 and 570. The names start again at container1
    // in each scene, and the frame tells them apart.
    for (int index = 0; index < 6; ++index)
        board.add("container" + std::to_string(index + 1), slot(scene, index))
            .at((index - 2.5) * slotSpacing, slotY)
            .onFrame(frame);
    board.add(widgets::slab(1000, 250, shade(wood, 0.1), 60).at(0, choiceY + 10)).onFrame(frame);
    // Choices stand at x -300, 0 and 300. A pad reaches 110 from its centre with its rim, so the
    // outermost edge is at 410, inside the tray's half width of 500.
    for (int number = 1; number <= 3; ++number)
        board.add("dragObj_" + std::to_string(number), choice(scene))
            .at((number - 2) * choiceSpacing, choiceY)
            .onFrame(frame);
    board.add("dragObj", proxy(scene)).hidden().onFrame(frame);
}

Clip gameClip()
{
    // The length of this list sets the number of frames in mainAct, so a scene added to the table
    // needs no other change here.
    const std::vector<Scene> all = scenes();
    Clip mainAct = screenClip(int(all.size()));
    // The list counts from 0 but clip frames count from 1, hence the added one.
    for (std::size_t frame = 0; frame < all.size(); ++frame)
        addScene(mainAct, all[frame], int(frame + 1));
    mainAct.add("star", widgets::starBurst(200, 20)).hidden().deaf().stopped();
    Clip clip;
    // Each frame is a different scene, so the board is held on the first instead of running
    // through them all.
    clip.add("mainAct", mainAct.stopAt(1));
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
    return clip;
}

Sound patternTune()
{
    // Sixteen bars of four beats at 126 a minute make a loop of about 30 seconds. Each bar must
    // add up to eight eighth notes, rests included, to keep the beat across the repeat.
    return tune(R"(M:4/4
L:1/8
Q:1/4=126
K:F
"F"A2 c2 A2 c2 | "Bb"d2 f2 d2 B2 | "C"c2 e2 G2 c2 | "F"A4 F4 |
"F"A2 c2 f2 c2 | "Bb"d2 B2 G2 B2 | "C"G2 A2 B2 e2 | "F"f4 z4 |
"Dm"f2 e2 d2 A2 | "Gm"B2 A2 G2 D2 | "C"E2 G2 c2 B2 | "F"A4 c4 |
"Bb"d2 c2 B2 G2 | "F"A2 F2 c2 A2 | "C"G2 E2 C2 E2 | "F"F6 z2 |])",
                {.lead = Instrument::Xylophone, .style = Style::Bouncy, .loop = true});
}

void cook(Studio& studio)
{
    Clip clip = gameClip();
    addMusic(studio, clip, "SWFandMusic/Sorting Games/Music/bg 3.mp3", patternTune());
    studio.clip("SWFandMusic/Sorting Games/SWF/PatternSorting", clip);
}

/// A row that reads red, blue, red and a place for the next, whose beads show on the cream of a card.
Art coverArt()
{
    constexpr double spacing = 150;
    Art art;
    const std::array colors{red, blue, red};
    // Balloons stand at x -225, -75 and 75, which leaves the fourth place, 225, for the ring of
    // beads.
    for (std::size_t i = 0; i < colors.size(); ++i)
        art += widgets::balloon(colors[i]).height(240).at((double(i) - 1.5) * spacing, 0);
    return art + fill(beadsAlong(circle({}, 70), 20, 7), shade(cream, 0.3)).at(1.5 * spacing, -30);
}

// Nothing here calls cook or coverArt directly; they are handed on only through these two objects.
const Recipe recipe{"PatternSorting", cook};
const Cover cover{"Sorting_games", "PatternSorting", coverArt};

} // namespace
} // namespace studio::matching
