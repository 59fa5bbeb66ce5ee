// The memory cards: six cards on a table of light, one back design for all, and seven sets of pictures.

#include "studio/kit/Kit.h"

namespace studio::matching {
namespace {

using namespace palette;

constexpr double cardWidth = 300;
constexpr double cardHeight = 380;
constexpr double pictureSize = 230;
/// A card played from frame 1 shows its face here; played on, it lies face down again on its last frame.
constexpr int faceUp = 30;
constexpr int turnFrames = 7;
constexpr int cardFrames = faceUp + 2 * turnFrames + 1;
constexpr int starFrames = 60;

const std::string music = "SWFandMusic/Memory Games/Music/Memory game background.mp3";

/// Where the cards rest: three in a row, two rows, within the middle of a 4:3 screen.
Point restingPlace(int number)
{
    return {((number - 1) % 3 - 1) * 370.0, number <= 3 ? -215.0 : 215.0};
}

/// A back design: a bright colour with a pattern of its own, and an emblem in the middle.
struct Back {
    Color color;
    Path motif;
};

std::vector<Back> backs()
{
    return {{blue, star({}, 26, 11, 5, 3)},
            {pink, heart({}, 48)},
            {emerald, circle({}, 18)},
            {purple, regularPolygon({}, 22, 3, 4)},
            {orange, star({}, 24, 14, 8, 2)}};
}

Art cover(const Back& back)
{
    Art pattern;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column)
            pattern += fill(back.motif, tint(back.color, 0.45))
                           .rotated((row + column) * 20)
                           .at(-105 + column * 70 + (row % 2) * 35, -150 + row * 60);
    const Rect face{-cardWidth / 2 + 22, -cardHeight / 2 + 22, cardWidth - 44, cardHeight - 58};
    return widgets::slab(cardWidth, cardHeight, back.color, 34) + pattern.clippedTo(box(face, 22)) +
           stroke(box(face, 22), white, 8) + fill(circle({0, -14}, 74), white) +
           fill(back.motif, back.color).scaled(2.6).at(0, -14);
}

Art faceOf(const Back& back)
{
    return widgets::card(cardWidth, cardHeight, tint(back.color, 0.15));
}

Clip layers(const std::vector<Piece>& looks)
{
    return Clip::ofFrames(looks);
}

/// Turns about its upright middle: the back narrows away, the face widens into view, and back again.
Clip card(const std::vector<Piece>& pictures)
{
    std::vector<Piece> covers, faces;
    for (const Back& back : backs()) {
        covers.push_back(cover(back));
        faces.push_back(faceOf(back));
    }
    // Edge on, a side is hidden altogether, so that no sliver of it shows across the other.
    const Pose edgeOn{.scaleX = 0.02}, gone{.scaleX = 0.02, .alpha = 0};
    const int backTurning = faceUp + turnFrames + 1;
    const auto turning = [&](Placement& face) -> Placement& {
        return face.key(1, gone)
            .key(turnFrames, gone)
            .key(turnFrames + 1, edgeOn)
            .key(2 * turnFrames, {}, Ease::QuadOut)
            .key(faceUp, {})
            .key(faceUp + turnFrames, edgeOn, Ease::QuadIn)
            .key(backTurning, gone);
    };

    Clip clip(cardFrames);
    clip.add(widgets::groundShadow(cardWidth).at(0, cardHeight / 2 + 6)).deaf();
    turning(clip.add("cardbg", layers(faces)));
    turning(clip.add("actualobject", layers(pictures)));
    clip.add("cardcover", layers(covers))
        .key(1, {})
        .key(turnFrames, edgeOn, Ease::QuadIn)
        .key(turnFrames + 1, gone)
        .key(backTurning - 1, gone)
        .key(backTurning, edgeOn)
        .key(cardFrames, {}, Ease::QuadOut);
    return clip.stopAt(1);
}

Art restingSpot()
{
    return fill(box(Rect::around({}, cardWidth + 24, cardHeight + 24), 44), white.withAlpha(0.35));
}

Clip board(const std::vector<Piece>& pictures)
{
    Clip clip = screenClip();
    for (int number = 1; number <= 6; ++number)
        clip.add("pos" + std::to_string(number), restingSpot()).at(restingPlace(number));
    const Clip oneCard = card(pictures);
    for (int number = 1; number <= 6; ++number)
        clip.add("card" + std::to_string(number), oneCard).at(restingPlace(number));
    for (const char* name : {"starInPlace1", "starInPlace2"})
        clip.add(name, widgets::starBurst(260, 24)).deaf().hidden().stopped();
    return clip;
}

/// Stars fly out of the middle and rain down with the confetti; the last frame is empty again.
Clip starShower()
{
    Clip clip = screenClip(starFrames);
    clip.add(widgets::confettiBurst(900, starFrames)).deaf();
    for (int star = 0; star < 28; ++star) {
        const double angle = star * 360.0 / 28 + (star % 3) * 7;
        const Point away = polar({}, 520 + (star % 4) * 140, angle);
        const double size = 90 + (star % 5) * 22;
        clip.add(widgets::goldStar(size))
            .deaf()
            .key(1, {.scale = 0})
            .key(16 + star % 6, {.x = away.x * 0.8, .y = away.y * 0.8, .scale = 1, .rotation = 90}, Ease::BackOut)
            .key(starFrames - 6, {.x = away.x, .y = away.y + 260, .scale = 0.9, .rotation = 200})
            .key(starFrames - 1, {.x = away.x, .y = away.y + 320, .scale = 0, .alpha = 0});
    }
    clip.add(widgets::goldStar(420))
        .deaf()
        .key(1, {.scale = 0})
        .key(14, {.scale = 1.15}, Ease::BackOut)
        .key(22, {.scale = 1})
        .key(starFrames - 10, {.scale = 1.05, .rotation = 20})
        .key(starFrames - 1, {.scale = 0, .alpha = 0}, Ease::QuadIn);
    return clip;
}

struct Set {
    std::string name;
    std::vector<std::string> pictures;
    std::function<std::vector<Clip>()> places;
};

std::vector<Piece> picturesOf(const Set& set)
{
    std::vector<Piece> pieces;
    for (const std::string& name : set.pictures)
        pieces.push_back(picture(name, pictureSize));
    return pieces;
}

Art monster(int member)
{
    return cast::portrait(cast::nth(member), {.mouth = cast::Mouth::Grin, .eyes = cast::Eyes::Happy})
        .fitted(pictureSize, pictureSize)
        .centred();
}

std::vector<Piece> monsters()
{
    std::vector<Piece> pieces;
    for (int member = 0; member < cast::memberCount; ++member)
        pieces.push_back(monster(member));
    return pieces;
}

Clip memoryClip(const Set& set, const std::vector<Piece>& pictures)
{
    // The game runs at sixty frames a second. What moves in its place changes on every third, twenty times a second,
    // so that a game waiting for a touch paints only those frames.
    constexpr int beat = 3;
    std::vector<Piece> places;
    for (Clip place : set.places())
        places.push_back(aboutMiddle(place.onBeat(beat)));
    Clip clip;
    clip.add("mainbg", Clip::ofFrames(places));
    clip.add("maincards", board(pictures));
    clip.add("starAnim", starShower()).hidden().stopped();
    return clip;
}

void cook(Studio& studio, const Set& set)
{
    const std::vector<Piece> pictures = set.name == "Monster" ? monsters() : picturesOf(set);
    Clip clip = memoryClip(set, pictures);
    nameMusic(clip, music);
    studio.clip("SWFandMusic/MemoryGames/SWF/MemoryGames_" + set.name, clip);
}

/// Three cards of the set, the middle one turned face up; each set has a back of its own.
Art coverOf(const Set& set, std::size_t index)
{
    const std::vector<Back> designs = backs();
    const Back design = designs[index % designs.size()];
    const Art face = faceOf(design) + (set.pictures.empty() ? monster(0) : picture(set.pictures.front(), pictureSize));
    const Art back = cover(design);
    return back.rotated(-12).at(-230, 20) + back.rotated(12).at(230, 20) + face.at(0, -10);
}

struct Listing {
    Listing(const Set& set, std::size_t index)
        : recipe("memory: " + set.name, [set](Studio& studio) { cook(studio, set); }),
          cover("Memory_games", "MemoryGames_" + set.name, [set, index] { return coverOf(set, index); })
    {
    }

    Recipe recipe;
    Cover cover;
};

using namespace scenery;

const std::vector<Set> sets{
    {"Animal",
     {"lion", "elephant", "giraffe", "zebra", "monkey", "panda", "koala", "fox", "rabbit", "cow", "pig", "frog"},
     [] {
         return std::vector{meadow(2), farm(1), jungle(0)};
     }},
    {"Birds",
     {"parrot", "owl", "duck", "penguin", "baby-chick", "flamingo", "peacock", "eagle", "swan", "dove", "rooster",
      "turkey"},
     [] {
         return std::vector{forest(1), garden(2), pond(0)};
     }},
    {"Fish",
     {"tropical-fish", "fish", "blowfish", "octopus", "crab", "dolphin", "whale", "shark", "jellyfish",
      "spouting-whale"},
     [] {
         return std::vector{sea(0), sea(1), beach(1)};
     }},
    {"Flower",
     {"sunflower", "tulip", "rose", "hibiscus", "cherry-blossom", "blossom", "lotus", "white-flower"},
     [] {
         return std::vector{garden(0), meadow(1), park(2)};
     }},
    {"Food",
     {"pizza", "hamburger", "doughnut", "cupcake", "taco", "red-apple", "banana", "watermelon", "strawberry",
      "cheese-wedge", "carrot", "grapes"},
     [] {
         return std::vector{kitchen(0), bakery(0), kitchen(2)};
     }},
    {"Monster",
     {},
     [] {
         return std::vector{partyRoom(0), candyLand(1), fairground(0)};
     }},
    {"Toys",
     {"teddy-bear", "kite", "robot", "yo-yo", "nesting-dolls", "drum", "rocket", "puzzle-piece", "balloon",
      "soccer-ball", "game-die", "carousel-horse"},
     [] {
         return std::vector{room(0), bedroom(1), room(2)};
     }},
};

const Listing listings[]{{sets[0], 0}, {sets[1], 1}, {sets[2], 2}, {sets[3], 3},
                         {sets[4], 4}, {sets[5], 5}, {sets[6], 6}};

Sound memoryTune()
{
    return tune(R"(M:4/4
L:1/8
Q:1/4=116
K:G
"G"B2 d2 g2 d2 | "C"e2 c2 e2 g2 | "G"d2 B2 G2 B2 | "D"A4 A2 z2 |
"G"B2 d2 g2 b2 | "C"a2 g2 e2 c2 | "D"d2 ^c2 d2 A2 | "G"G4 G2 z2 |
"Em"e2 g2 b2 g2 | "C"e2 c2 E2 G2 | "Am"A2 c2 e2 c2 | "D"d4 d2 z2 |
"G"g2 f2 e2 d2 | "C"c2 e2 g2 e2 | "D"d2 A2 F2 A2 | "G"G6 z2 |])",
                {.lead = Instrument::Celesta, .style = Style::Gentle, .loop = true});
}

const Recipe sounds{"memory-sounds", [](Studio& studio) { studio.sound(music, memoryTune()); }};

} // namespace
} // namespace studio::matching
