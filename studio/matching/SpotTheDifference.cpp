// Spot the difference: twenty pairs of pictures, each a place with a monster and seven things, five of which differ.

#include "studio/kit/Kit.h"

#include <algorithm>

namespace studio::matching {
namespace {

using namespace palette;

constexpr int puzzleCount = 20;
constexpr int differenceCount = 5;
constexpr Rect pictureBox{-430, -340, 860, 680};
constexpr double thingSize = 150;
/// Wide enough for a small finger on a phone.
constexpr double touchRadius = 88;
/// A bigger thing on a shelf of the top row still ends below the frame.
constexpr double biggerScale = 1.35;
constexpr Point referenceSpot{-470, -40};
constexpr Point changedSpot{470, -40};
constexpr int curtainFrames = 96;
constexpr int sparkleFrames = 20;

/// Where the things stand in a picture; the monster has the bottom left corner.
constexpr std::array<Point, 8> spots{
    {{-290, -190}, {-20, -200}, {260, -190}, {-100, 10}, {160, 10}, {340, 50}, {40, 215}, {290, 220}}};
constexpr Point monsterFoot{-310, 315};
/// The spots before this one lie above the floor.
constexpr std::size_t firstOnFloor = 6;
/// Between the monster and the inner edge of the frame.
constexpr double monsterMargin = 20;
/// How much closer a field is seen than the whole place, about the middle of its bottom edge.
constexpr double fieldZoom = 1.8;

enum class Change { Missing, Extra, Recoloured, Swapped, Bigger };
constexpr std::array changes{Change::Missing, Change::Recoloured, Change::Extra, Change::Swapped, Change::Bigger};

/// What the things of a picture stand on.
enum class Setting {
    /// The ground: the place is seen close up, so that its ground reaches up behind the top row.
    Field,
    /// The things above the floor stand on shelves on the wall.
    Indoors,
    /// Nothing: in space and under the sea things float.
    Afloat,
};

struct Puzzle {
    Clip (*place)(int variant);
    int variant;
    cast::Member monster;
    /// One for each spot.
    std::array<const char*, 8> things;
    /// What a swapped thing becomes.
    const char* stranger;
    Setting setting = Setting::Field;
};

// clang-format off
const std::array<Puzzle, puzzleCount> puzzles{{
    {scenery::meadow, 0, cast::Plum, {"butterfly", "sunflower", "lady-beetle", "mushroom", "snail", "tulip", "honeybee", "red-apple"}, "frog"},
    {scenery::farm, 0, cast::Mango, {"cow", "pig", "chicken", "tractor", "ewe", "duck", "carrot", "basket"}, "horse"},
    {scenery::beach, 0, cast::Minty, {"tropical-fish", "sailboat", "dolphin", "umbrella", "bucket", "crab", "thong-sandal", "watermelon"}, "octopus"},
    {scenery::snow, 0, cast::Frosty, {"snowman", "penguin", "evergreen-tree", "gloves", "snowflake", "hot-beverage", "scarf", "christmas-tree"}, "polar-bear"},
    {scenery::space, 0, cast::Berry, {"rocket", "ringed-planet", "alien", "glowing-star", "crescent-moon", "satellite", "comet", "flying-saucer"}, "astronaut", Setting::Afloat},
    {scenery::partyRoom, 0, cast::Rosie, {"birthday-cake", "wrapped-gift", "balloon", "party-popper", "cupcake", "lollipop", "candy", "teddy-bear"}, "crown", Setting::Indoors},
    {scenery::kitchen, 0, cast::Cocoa, {"teapot", "bread", "croissant", "cheese-wedge", "pear", "banana", "cooking", "green-apple"}, "pizza", Setting::Indoors},
    {scenery::park, 0, cast::Sunny, {"kite", "bicycle", "deciduous-tree", "soccer-ball", "dog", "balloon", "ice-cream", "duck"}, "cat"},
    {scenery::forest, 0, cast::Pickle, {"owl", "fox", "brown-mushroom", "evergreen-tree", "hedgehog", "chipmunk", "chestnut", "maple-leaf"}, "rabbit"},
    {scenery::jungle, 0, cast::Spike, {"monkey", "parrot", "banana", "lion", "snake", "elephant", "pineapple", "giraffe"}, "zebra"},
    {scenery::sea, 0, cast::Minty, {"tropical-fish", "octopus", "crab", "dolphin", "jellyfish", "blowfish", "spiral-shell", "shark"}, "whale", Setting::Afloat},
    {scenery::desert, 0, cast::Cherry, {"cactus", "camel", "scorpion", "amphora", "lizard", "palm-tree", "cowboy-hat-face", "rock"}, "snake"},
    {scenery::garden, 0, cast::Pixie, {"butterfly", "honeybee", "lady-beetle", "snail", "hibiscus", "seedling", "rose", "tulip"}, "sunflower"},
    {scenery::road, 0, cast::Mango, {"bus", "taxi", "bicycle", "vertical-traffic-light", "police-car", "fire-engine", "ambulance", "motor-scooter"}, "tractor"},
    {scenery::room, 0, cast::Berry, {"teddy-bear", "robot", "yo-yo", "drum", "kite", "nesting-dolls", "game-die", "rocket"}, "guitar", Setting::Indoors},
    {scenery::bedroom, 0, cast::Frosty, {"teddy-bear", "alarm-clock", "crescent-moon", "books", "diya-lamp", "bed", "kite", "glowing-star"}, "candle", Setting::Indoors},
    {scenery::fairground, 0, cast::Rosie, {"carousel-horse", "ferris-wheel", "balloon", "popcorn", "circus-tent", "ticket", "ice-cream", "lollipop"}, "roller-coaster"},
    {scenery::pond, 0, cast::Pickle, {"frog", "duck", "lotus", "swan", "fish", "lady-beetle", "snail", "turtle"}, "crocodile"},
    {scenery::candyLand, 0, cast::Pixie, {"lollipop", "doughnut", "candy", "cupcake", "ice-cream", "chocolate-bar", "shortcake", "honey-pot"}, "custard"},
    {scenery::campsite, 0, cast::Cocoa, {"tent", "fire", "flashlight", "compass", "evergreen-tree", "owl", "canoe", "backpack"}, "bear"},
}};
// clang-format on

/// Which spots change, in the order of their difference numbers: each puzzle picks its own five.
std::array<int, differenceCount> changingSpots(int number)
{
    std::array<int, differenceCount> chosen{};
    for (int i = 0; i < differenceCount; ++i)
        chosen[std::size_t(i)] = (number * 3 + i * 5) % int(spots.size());
    return chosen;
}

Art thing(const char* name)
{
    return picture(name, thingSize);
}

/// The rainbow colour that lies farthest from the thing's own, so that the change shows.
Color otherColor(const Art& art)
{
    const Color own = mainColor(art);
    Color best = rainbow[0];
    double farthest = -1;
    for (Color color : rainbow) {
        const double distance =
            std::abs(color.red - own.red) + std::abs(color.green - own.green) + std::abs(color.blue - own.blue);
        if (distance > farthest) {
            farthest = distance;
            best = color;
        }
    }
    return best;
}

Art changedThing(const Puzzle& puzzle, int spot, Change change)
{
    const Art plain = thing(puzzle.things[std::size_t(spot)]);
    switch (change) {
    case Change::Missing:
        return {};
    case Change::Extra:
        return plain;
    case Change::Recoloured:
        return recolouredTwin(plain, otherColor(plain));
    case Change::Swapped:
        return thing(puzzle.stranger);
    case Change::Bigger:
        return plain.scaled(biggerScale);
    }
    return plain;
}

/// What the reference picture and the changed picture's found state show.
Art plainThing(const Puzzle& puzzle, int spot, Change change)
{
    return change == Change::Extra ? Art{} : thing(puzzle.things[std::size_t(spot)]);
}

Art reach()
{
    return touchArea(circle({}, touchRadius));
}

/// A wooden shelf on brackets, its top at the origin.
Art shelf()
{
    const Art bracket = fill(polygon({{0, 0}, {26, 0}, {0, 34}}, 4), shade(wood, 0.3));
    return fill(box({-104, 8, 208, 26}, 10), ink.withAlpha(0.12)) + bracket.at(-70, 14) + bracket.flipped().at(70, 14) +
           fill(box({-100, 0, 200, 20}, 8), shade(wood, 0.12)) + fill(box({-96, 0, 192, 7}, 4), tint(wood, 0.3));
}

bool onShelf(const Puzzle& puzzle, int spot)
{
    return puzzle.setting == Setting::Indoors && std::size_t(spot) < firstOnFloor;
}

/// Where a shelf hangs: under the bottom of its spot, and wholly inside the frame.
Point shelfTop(int spot)
{
    const Point under = spots[std::size_t(spot)] + Point{0, thingSize / 2};
    return {std::min(under.x, pictureBox.right() - 120), under.y};
}

/// A thing at its spot; on a shelf it stands on the shelf's top, and a bigger twin grows upwards from there.
Art placed(const Puzzle& puzzle, int spot, const Art& art)
{
    if (!onShelf(puzzle, spot) || art.isEmpty())
        return art;
    return art.standing().at(0, thingSize / 2);
}

Art scene(const Puzzle& puzzle)
{
    const Path frame = box(pictureBox, 36);
    const double zoom = puzzle.setting == Setting::Field ? fieldZoom : 1;
    const Art place = puzzle.place(puzzle.variant)
                          .still()
                          .at(-1280, -1080)
                          .scaled(zoom * pictureBox.height / 1080)
                          .at(0, pictureBox.bottom());
    const Art monster = cast::portrait(puzzle.monster, {.mouth = cast::Mouth::Grin}).height(300).standing();
    // However wide its arms, the monster stands wholly inside the frame.
    const double inside = pictureBox.x + monsterMargin - monster.bounds().x;
    Art shelves;
    for (int spot = 0; spot < int(spots.size()); ++spot)
        if (onShelf(puzzle, spot))
            shelves += shelf().at(shelfTop(spot));
    return widgets::groundShadow(pictureBox.width).at(0, pictureBox.height / 2 + 12) + fill(frame, white) +
           place.clippedTo(frame) + shelves +
           (widgets::groundShadow(200) + monster).at(std::max(monsterFoot.x, inside), monsterFoot.y) +
           stroke(frame, white, 16);
}

/// Either picture of a puzzle: the things that differ are the clips "diff1" to "diff5".
Clip picturePair(int number, bool isChanged)
{
    const Puzzle& puzzle = puzzles[std::size_t(number - 1)];
    const auto chosen = changingSpots(number);
    Clip clip;
    clip.add(scene(puzzle));
    for (int spot = 0; spot < int(spots.size()); ++spot) {
        const auto found = std::ranges::find(chosen, spot);
        if (found == chosen.end()) {
            clip.add(placed(puzzle, spot, thing(puzzle.things[std::size_t(spot)]))).at(spots[std::size_t(spot)]);
            continue;
        }
        const auto index = std::size_t(found - chosen.begin());
        const Change change = changes[(index + std::size_t(number)) % changes.size()];
        const Art plain = placed(puzzle, spot, plainThing(puzzle, spot, change)) + reach();
        const Art changed = placed(puzzle, spot, changedThing(puzzle, spot, change)) + reach();
        const Piece difference = isChanged ? Piece(Clip::ofFrames({plain, changed})) : Piece(plain);
        clip.add("diff" + std::to_string(index + 1), difference).at(spots[std::size_t(spot)]);
    }
    return clip;
}

Art ring()
{
    return stroke(circle({}, 100), shade(yellow, 0.1), 20) + stroke(circle({}, 100), white, 8);
}

Clip marks(int number)
{
    const auto chosen = changingSpots(number);
    Clip clip;
    for (int index = 0; index < differenceCount; ++index)
        clip.add("diff" + std::to_string(index + 1), ring()).at(spots[std::size_t(chosen[std::size_t(index)])]).deaf();
    return clip;
}

Clip puzzleClip(int number)
{
    Clip clip;
    clip.add("og" + std::to_string(number), picturePair(number, false)).at(referenceSpot);
    clip.add("diff" + std::to_string(number), picturePair(number, true)).at(changedSpot);
    clip.add("_main", marks(number)).at(referenceSpot);
    clip.add("_main2", marks(number)).at(changedSpot);
    return clip.pinBounds({-960, -540, 1920, 1080});
}

Clip backgrounds()
{
    using enum scenery::Pattern;
    std::vector<Piece> looks;
    for (int number = 0; number < puzzleCount; ++number)
        looks.push_back(aboutMiddle(scenery::backdrop(nth(number), number % 2 ? Dots : Bubbles)));
    return Clip::ofFrames(looks);
}

Clip starPanel()
{
    Clip stars;
    for (int number = 1; number <= differenceCount; ++number)
        stars
            .add("star_" + std::to_string(number),
                 Clip::ofFrames({widgets::goldStar(96), silhouette(widgets::goldStar(96), white.withAlpha(0.6))}))
            .at((number - 3) * 110, 0);
    Clip panel;
    panel.add(widgets::slab(620, 140, purple, 70));
    panel.add("starpannel", stars).at(0, -6);
    return panel;
}

Clip hintButton()
{
    Clip clip(30);
    clip.add(widgets::roundButton(picture("magnifying-glass-tilted-left", 84), yellow))
        .key(1, {})
        .key(6, {.scale = 1.15, .rotation = -14}, Ease::QuadOut)
        .key(12, {.scale = 1.15, .rotation = 14})
        .key(18, {.scale = 1.1, .rotation = -10})
        .key(24, {.scale = 1.05, .rotation = 6})
        .key(30, {});
    return clip.stopAt(30);
}

/// Shows nothing on its first and last frames, and measures a small box on its first, by which the game sizes it.
Clip sparkleBurst()
{
    Clip clip(sparkleFrames);
    clip.add(touchArea(box(Rect::around({}, 20, 20)))).deaf();
    for (int ray = 0; ray < 10; ++ray) {
        const Point away = polar({}, ray % 2 ? 150 : 190, ray * 36);
        clip.add(widgets::sparkle(nth(ray)).scaled(ray % 2 ? 1.2 : 1.6))
            .deaf()
            .key(1, {.scale = 0})
            .key(8, {.x = away.x * 0.7, .y = away.y * 0.7, .scale = 1}, Ease::BackOut)
            .key(sparkleFrames - 1, {.x = away.x, .y = away.y, .scale = 0, .alpha = 0});
    }
    return clip;
}

Art curtainHalf()
{
    Art art = fill(box({0, -600, 1300, 1200}), shade(red, 0.1));
    for (int fold = 0; fold < 9; ++fold)
        art += fill(box({30.0 + fold * 145, -600, 70, 1200}, 35), shade(red, 0.25));
    return art + fill(box({0, -600, 1300, 1200}),
                      linearGradient({0, -600}, white.withAlpha(0.12), {0, 600}, ink.withAlpha(0.12)));
}

/// Closes by frame 36, stays shut while a monster cheers, and opens again on the next puzzle.
Clip curtain()
{
    Clip clip = screenClip(curtainFrames);
    const Art half = curtainHalf();
    // The halves slide by whole pixels, so that each is painted once and then only copied.
    for (const auto& [art, away] : {std::pair{half.flipped(), Point{-1300, 0}}, {half, {1300, 0}}})
        clip.add(art)
            .deaf()
            .move(1, 36, moves::rounded(moves::slide(away, {}, Ease::BounceOut)))
            .move(62, curtainFrames - 2, moves::rounded(moves::slide({}, away, Ease::QuadIn)));
    clip.add(cast::act(cast::Plum, cast::Act::Cheer))
        .deaf()
        .at(0, 330)
        .during(38, 62)
        .key(38, {.scale = 0})
        .key(44, {.scale = 1.3}, Ease::BackOut);
    for (int star = 0; star < 5; ++star)
        clip.add(widgets::goldStar(150))
            .deaf()
            .at((star - 2) * 230.0, -330 + std::abs(star - 2) * 40.0)
            .during(40 + star, 62)
            .key(40 + star, {.scale = 0})
            .key(46 + star, {.scale = 1}, Ease::BackOut);
    return clip;
}

Clip gameClip()
{
    Clip clip(puzzleCount);
    clip.add("bg", backgrounds());
    for (int number = 1; number <= puzzleCount; ++number)
        clip.add("_mc", puzzleClip(number)).onFrame(number);
    clip.add("starpannel", starPanel());
    clip.add("hintButton", hintButton());
    clip.add("hint", widgets::tappingHand()).deaf().hidden();
    clip.add("stars", sparkleBurst()).deaf().hidden().stopped();
    clip.add("stars1", sparkleBurst()).deaf().hidden().stopped();
    clip.add("midAnim", curtain()).hidden().stopped();
    clip.add("nextBtn", widgets::button(widgets::Glyph::Next)).hidden();
    clip.add("backBtn", widgets::button(widgets::Glyph::Previous)).hidden();
    return clip.stopAt(1);
}

Sound spotTune()
{
    return tune(R"(M:6/8
L:1/8
Q:3/8=72
K:Am
"Am"A2 c e2 c | "Am"A2 c e3 | "Dm"d2 f a2 f | "E"e3 E3 |
"Am"A2 c e2 a | "G"g2 e d2 B | "F"c2 A "E"B2 ^G | "Am"A3 z3 |
"C"c2 e g2 e | "G"d2 B G3 | "Dm"f2 d "Am"e2 c | "E"B3 ^G3 |
"Am"A2 c e2 c | "Dm"d2 f a2 f | "E"e2 d B2 ^G | "Am"A6 |])",
                {.lead = Instrument::Pizzicato, .style = Style::Sneaky, .loop = true});
}

void cook(Studio& studio)
{
    const std::string folder = "com.brightmoorlabs.download/Games100_NX_Purchase/Music/";
    Clip clip = gameClip();
    addMusic(studio, clip, folder + "SpotTheDifferenceBG.mp3", spotTune());
    studio.clip("SWFandMusic/Games100_NX_Purchase/SWF/SpotTheDifferenceGrubblingMonsters", clip);
    studio.sound(folder + "closescurtain.mp3", effect(Effect::Whoosh, 1).then(effect(Effect::Swish, 2), -0.1));
    studio.sound(folder + "spot the diff1.mp3",
                 voice("You found them all!").with(effect(Effect::Cheer).quieter(6), 0.9));
}

/// The two pictures of the puzzle, the changed one a little in front.
Art coverOf(const std::string& button)
{
    const int number = std::stoi(button.substr(button.find('_') + 1));
    return picturePair(number, false).still().rotated(-4).at(-300, -30) +
           picturePair(number, true).still(1).rotated(4).at(300, 30);
}

const Recipe recipe{"SpotTheDifferenceGrubblingMonsters", cook};
const Cover cover{"FindTheDifference_games", coverOf};

} // namespace
} // namespace studio::matching
