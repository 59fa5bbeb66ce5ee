// The sea journey: a diving bear swims past fifty jigsaws of sea creatures and sea things.

#include "studio/adventure/Belt.h"
#include "studio/kit/things/Vehicles.h"

namespace studio::adventure {
namespace {

using namespace palette;

// Builds the clip of a sea game in which each of fifty activities is a jigsaw. seaPictures fixes
// the pictures, their order and their board colours; journey turns each entry into a panel, sets
// the panels between the scrolling sea and the diver, and lays the title screen over everything.
// The diver and the skip button come first, since their bounds go into the tray that the jigsaws
// share. One costume and one bubble animation serve several scenes, so a change to either shows in
// more than one place.
constexpr double stripWidth = 1280;
constexpr Color sand = Color::rgb(0xF6D9A0);
constexpr Color deepWater = Color::rgb(0x1E88C8);
constexpr Color shallowWater = Color::rgb(0x7FD8F5);

// The fifty pictures: what the picture set has, two boats of our own, and twins in other colours.

struct SeaPicture {
    // May have any size, as jigsawPanel scales it to pictureHeight and centres it.
    Art art;
    Color board;
};

// The position in the list decides the activity: entry 0 becomes activity1. There are 36 named
// pictures, two boats and twelve twins, which makes the fifty that journey asks for.
std::vector<SeaPicture> seaPictures()
{
    const std::vector<std::string> names{"tropical-fish",
                                         "fish",
                                         "blowfish",
                                         "shark",
                                         "octopus",
                                         "crab",
                                         "lobster",
                                         "shrimp",
                                         "squid",
                                         "whale",
                                         "spouting-whale",
                                         "dolphin",
                                         "seal",
                                         "turtle",
                                         "jellyfish",
                                         "spiral-shell",
                                         "coral",
                                         "otter",
                                         "penguin",
                                         "oyster",
                                         "diving-mask",
                                         "desert-island",
                                         "beach-with-umbrella",
                                         "fishing-pole",
                                         "canoe",
                                         "motor-boat",
                                         "sailboat",
                                         "ship",
                                         "passenger-ship",
                                         "anchor",
                                         "water-wave",
                                         "ring-buoy",
                                         "flamingo",
                                         "duck",
                                         "frog",
                                         "swan"};
    std::vector<SeaPicture> all;
    for (std::size_t i = 0; i < names.size(); ++i)
        all.push_back({picture(names[i], 400), nth(int(i))});
    all.push_back({things::sailingBoat().scaled(2), teal});
    all.push_back({things::steamship().scaled(2), orange});
    // Each twin repeats a creature or thing from the names above in another colour. They come
    // last, from activity 39 on, so that a twin stays well away from its first appearance.
    const std::vector<std::pair<std::string, Color>> twins{
        {"tropical-fish", pink}, {"jellyfish", purple},  {"octopus", teal}, {"crab", blue},
        {"turtle", orange},      {"spiral-shell", pink}, {"whale", teal},   {"dolphin", purple},
        {"blowfish", green},     {"squid", yellow},      {"coral", blue},   {"seal", pink}};
    // Starts the board colours five further on than the main list does.
    for (std::size_t i = 0; i < twins.size(); ++i)
        all.push_back({recolouredTwin(picture(twins[i].first, 400), twins[i].second), nth(int(i) + 5)});
    return all;
}

// The panels

/// The diver is wide, so the board keeps further to the right than on the other belt.
constexpr Rect boardFace{540, 120, 870, 780};
/// What the child moves keeps this far inside the board's edge.
constexpr double boardInset = 36;
// Used both to scale the picture and to tell addJigsaw its height, which keeps the two equal.
constexpr double pictureHeight = 440;

void addBoard(Clip& panel, Color color)
{
    // The rocks stand at 1050 while the board ends at 900. They are added first, so that the board
    // covers whatever of them reaches higher.
    panel.add(scenery::rock().scaled(2.2).standing().at(560, 1050) +
              scenery::rock().scaled(1.6).standing().at(1280, 1050));
    panel.add("board", widgets::card(boardFace.width, boardFace.height, color)).at(boardFace.centre()).deaf();
    Art bubbles;
    // The bubbles run leftwards from the board's upper right corner in steps of 22, in turn at y
    // 80 and 20, above its top edge at 120.
    for (int i = 0; i < 5; ++i)
        bubbles +=
            widgets::bubble(18 + 6 * (i % 3)).at(boardFace.right() - 40 - 22 * i, boardFace.y - 40 - 60 * (i % 2));
    panel.add(bubbles);
}

/// Bubbles that rise from a row about the origin, `apart` from one another.
Clip bubblesRising(int count = 8, double apart = 68)
{
    // One round takes 36 frames, in which a bubble climbs 520 units, from 260 below the origin to
    // 260 above it, and drifts 20 to one side.
    Clip clip(36);
    // Bubbles start at evenly spread points of the round, so they are at different heights at any
    // moment; with eight, they are an eighth apart. The division must be in double, as whole
    // numbers would give zero for each of them. Eight at 68 apart spread from -238 to 238.
    for (int i = 0; i < count; ++i)
        clip.add(widgets::bubble(16 + 5 * (i % 3)))
            .at((i - (count - 1) / 2.0) * apart, 260)
            .loop(moves::recurring(moves::slide({0, 0}, {20.0 * ((i % 2) ? 1 : -1), -520}), 1, i / double(count)));
    return clip;
}

// Cuts one sea picture into a jigsaw on its own board. The scaled picture is used three times, as
// the puzzle, as the faint guide and in the finale, so the three line up.
Clip jigsawPanel(const SeaPicture& sea, int number, const Tray& tray)
{
    Clip panel = studio::adventure::panel();
    addBoard(panel, sea.board);
    // From here on the name picture means this drawing and hides the function of that name.
    const Art picture = sea.art.height(pictureHeight).centred();
    Clip finale = cheering(picture);
    finale.add(bubblesRising());
    // Two panels get a fifth piece: number 8 is the shrimp and number 12 the dolphin. The test
    // goes by position, so a picture inserted before them in the list would move the extra piece
    // to other pictures. The variant takes the values 0 to 2 in turn.
    addJigsaw(panel, {.picture = picture,
                      .pieces = number == 8 || number == 12 ? 5 : 4,
                      .height = pictureHeight,
                      .tray = tray,
                      .unfinished = seeThrough(picture, 0.3),
                      .finale = finale,
                      .variant = number % 3});
    return finished(std::move(panel));
}

// Has no board and no tray, only two floating animals above plants that stand on the sea floor.
Clip startPanel()
{
    Clip panel = studio::adventure::panel();
    panel.add(Clip::floating(picture("tropical-fish", 220).flipped(), 48)).at(700, 300);
    panel.add(Clip::floating(picture("jellyfish", 200), 60, 1)).at(1100, 250);
    panel.add(scenery::coral(pink).scaled(2).standing().at(900, 1040));
    panel.add(scenery::seaweed().scaled(1.6).standing().at(1250, 1050));
    return finished(std::move(panel));
}

// The sea that the belt scrolls over

Art water()
{
    constexpr double width = 3 * stripWidth;
    Art art = fill(box({0, 0, width, 1080}), linearGradient({0, 0}, shallowWater, {0, 1080}, deepWater));
    // Nine slanting rays of light, 130 wide at the top and 70 at the sand, one every 430 units.
    // The last ends at 3770 and so stays within the 3840 of the three strips.
    for (int ray = 0; ray < 9; ++ray)
        art += fill(
            polygon(
                {{200.0 + 430 * ray, 0}, {330.0 + 430 * ray, 0}, {130.0 + 430 * ray, 900}, {60.0 + 430 * ray, 900}}),
            white.withAlpha(0.12));
    // The sand comes last and covers the water from 900 down, where the rays end.
    return art + fill(box({0, 900, width, 180}), sand);
}

// The layer furthest back among the moving ones. Its plants and fish are tinted towards the
// water's colour, which makes them look distant.
Clip weedStrip(int variant)
{
    Clip strip;
    strip.add(touchArea(box({0, 0, stripWidth, 1080})));
    // Large and small plants take turns, and the variant shifts them by 60. The last stands at
    // 1200 at most, inside the strip. Their feet are at 930, where the floor strip begins.
    for (int i = 0; i < 4; ++i)
        strip
            .add(scenery::seaweed(i % 2 ? teal : Color::rgb(0x2FB38E))
                     .scaled(0.8 + 0.2 * (i % 2))
                     .standing()
                     .tinted(shallowWater, 0.35))
            .at(120 + 320 * i + 60 * variant, 930);
    strip
        .add(Clip::floating(picture("fish", 90).flipped().tinted(shallowWater, 0.3), 72, variant)
                 .onBeat(gameBeat.frames))
        .at(700 - 200 * variant, 360);
    return strip;
}

// A moving band of sand in a slightly darker shade than the still sand behind it, with flat
// patches that make the motion visible.
Clip floorStrip(int variant)
{
    Clip strip;
    strip.add(fill(box({0, 930, stripWidth, 150}), shade(sand, 0.04)));
    // The variant moves the patches by 40, so the middle of the last one lies at 1250 at most and
    // does not cross into the next strip.
    for (int i = 0; i < 5; ++i)
        strip.add(fill(ellipse({130.0 + 260 * i + 40 * variant, 990.0 + 30 * (i % 2)}, 26, 9), shade(sand, 0.12)));
    strip.add(picture("spiral-shell", 60).at(400 + 300 * variant, 1010));
    return strip;
}

// The front layer. Its things stand at 1085 to 1090, just below the strip's lower edge at 1080, so
// that their feet are out of sight.
Clip stoneStrip(int variant)
{
    Clip strip;
    strip.add(touchArea(box({0, 0, stripWidth, 1080})));
    strip.add(scenery::rock(Color::rgb(0x9AA7C7)).scaled(1.2).standing().at(200 + 300 * variant, 1090));
    strip.add(scenery::coral(variant % 2 ? orange : pink).standing().at(900 - 200 * variant, 1085));
    strip.add(scenery::seaweed().scaled(0.7).standing().at(1150, 1090));
    return strip;
}

// Goes from back to front: still water, weeds, floor, stones. The floor has to follow the weeds to
// cover their feet. Each layer has three strips side by side, named from 1 while the variants
// count from 0.
Clip background()
{
    Clip bg;
    bg.add(water());
    for (int i = 0; i < 3; ++i)
        bg.add("weed" + std::to_string(i + 1), weedStrip(i)).at(stripWidth * i, 0);
    for (int i = 0; i < 3; ++i)
        bg.add("floor" + std::to_string(i + 1), floorStrip(i)).at(stripWidth * i, 0);
    for (int i = 0; i < 3; ++i)
        bg.add("stone" + std::to_string(i + 1), stoneStrip(i)).at(stripWidth * i, 0);
    return bg;
}

// The belt character, the title and the cover all take this costume, so the bear looks the same in
// the three. On its back is a yellow tank with a narrower top part that overlaps it by 10.
cast::Costume diver()
{
    return {.glasses = picture("diving-mask", 170),
            .back = fill(box({-60, -120, 120, 200}, 50), yellow) + fill(box({-30, -150, 60, 40}, 12), tint(ink, 0.4))};
}

/// Frame 1 swims, frame 2 waits, and the frames from 3 on celebrate. The bear floats in the left of a tall box whose
/// origin is the middle of its left edge, and its bubbles rise in the right.
Clip diverCharacter()
{
    constexpr int celebration = 40;
    constexpr Point at{150, 130};
    constexpr double size = 0.62;
    // Two single frames and 40 for the celebration make 42 in all.
    Clip clip(2 + celebration);
    // The order matters: the loop below gives the first act to frame 1, the second to frame 2 and
    // the third to the rest.
    const std::array acts{cast::Act::Flap, cast::Act::Idle, cast::Act::Cheer};
    for (int i = 0; i < 3; ++i) {
        Placement& act =
            clip.add(cast::actAt(gameBeat, cast::Cocoa, acts[std::size_t(i)], diver())).at(at).scaled(size);
        if (i < 2)
            act.onFrame(i + 1);
        else
            act.from(3);
    }
    // They rise in a column of their own beside the bear's head, where they cover no piece on the board.
    clip.add(bubblesRising(4, 34).onBeat(gameBeat.frames)).at(280, -60).deaf();
    clip.add(touchArea(box({0, -220, 320, 440}))).deaf();
    // Holds the clip on the swimming frame, so it does not run on into waiting and cheering by
    // itself.
    return clip.stopAt(1);
}

// Positions are counted from the middle of the screen, so the bear at -380 is on the left and the
// play button on the right.
Clip titleScreen()
{
    // All that moves on the title, which waits for the first touch, keeps the beat of a game that waits, and the
    // frames between paint nothing.
    constexpr Beat beat = gameBeat;
    Clip sea = scenery::sea(1);
    Clip title = screenClip(sea.onBeat(beat.frames));
    title.add(cast::actAt(beat, cast::Cocoa, cast::Act::Wave, diver())).at(-380, 330);
    title
        .add(Clip::looping(widgets::button(widgets::Glyph::Play).scaled(2.2), 36, moves::pulse(0.06))
                 .onBeat(beat.frames))
        .at(260, 40);
    title.add(Clip::floating(picture("tropical-fish", 200).flipped(), 60).onBeat(beat.frames)).at(560, -260);
    // Shares the bear's x, so that the bubbles rise around the diver.
    title.add(bubblesRising().onBeat(beat.frames)).at(-380, -80);
    // Spans the whole screen, so a touch beside the play button counts as well.
    title.add(touchArea(box(wholeScreen)));
    return title;
}

Clip journey()
{
    const Clip character = diverCharacter();
    const Clip skip = skipButton();
    // Frames 1 and 2 are the swimming and the waiting diver, and both are measured. The tray must
    // exist before the panels, which all lay their pieces by it.
    const Tray tray = trayOn(boardFace.grown(-boardInset), {.panelHeight = 1,
                                                            .characterHeight = 0.6,
                                                            .characterInset = 1.0 / 3,
                                                            .characterBounds = character.bounds(1),
                                                            .characterWaiting = character.bounds(2),
                                                            .skipBounds = skip.bounds()});
    Clip clip;
    clip.add("bg", background());
    clip.add("homepg", startPanel());
    const std::vector<SeaPicture> all = seaPictures();
    // Activities count from 1 and the list from 0. The index is not checked, so the list must hold
    // at least fifty entries.
    for (int number = 1; number <= 50; ++number)
        clip.add("activity" + std::to_string(number), jigsawPanel(all[std::size_t(number - 1)], number, tray));
    clip.add("character", character);
    clip.add("btnMove", skip);
    // Added last, so that it covers the belt and its panels.
    clip.add("homeScreen", titleScreen()).solid();
    return clip;
}

void cook(Studio& studio)
{
    studio.clip("SWFandMusic/ScubaBear/SWF/ScubaBear", journey());
}

// Pairs the game's name with cook; nothing else here calls cook.
const Recipe recipe{"ScubaBear", cook};
const Cover cover{"Puzzle_games", "ScubaBear", [] {
                      return cast::portrait(cast::Cocoa, {.leftArm = 120, .mouth = cast::Mouth::Grin}, diver())
                                 .height(320)
                                 .at(-70, 10) +
                             picture("tropical-fish", 130).flipped().at(170, -90) +
                             picture("octopus", 110).at(175, 80) + widgets::bubble(18).at(60, -170) +
                             widgets::bubble(12).at(90, -210);
                  }};

} // namespace
} // namespace studio::adventure
