// Wipes that hide a change of screen. All that is large only slides, which is cheap to paint.

#include "studio/kit/Recipe.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/shell/Logo.h"

namespace studio::shell {
namespace {

using namespace palette;

/// The shell changes the screen just after frame `frames` / 2.2, and the next one needs a moment to load.
struct Timing {
    int frames;
    int closed;
    int opening;
};

constexpr Timing toContent{33, 14, 20};
// The lists run at 60 frames a second and the category screens at 24, so one half of these plays faster.
constexpr Timing toCategory{42, 19, 26};
constexpr Timing toList{40, 17, 28};

/// The shell stretches a wipe to the screen, on most screens, as it measures it on its first frame. At this aspect a
/// 16:9 screen squeezes it by a tenth and a 19.5:9 one widens it by a tenth, which leaves the medallion round enough.
constexpr Rect stretchedBounds{-1060, -540, 2120, 1080};

class Wipe {
public:
    explicit Wipe(Timing timing = toContent) : m_timing(timing), m_clip(timing.frames)
    {
        // The pieces come in after the first frame, and may reach past these bounds to cover a wider screen.
        m_clip.add(touchArea(box(stretchedBounds))).deaf();
    }

    /// A piece that slides to its spot from one offset, and away to another. `lag` runs from 0 to 1.
    void pass(const Piece& piece, Point spot, Point from, Point to, double lag = 0)
    {
        const int closingSpread = m_timing.closed / 3;
        const int openingSpread = (m_timing.frames - m_timing.opening) / 3;
        const int in = int(std::lround(lag * closingSpread));
        const int out = int(std::lround(lag * openingSpread));
        m_clip.add(piece)
            .from(2)
            .at(spot)
            .move(1 + in, m_timing.closed - closingSpread + in, moves::slide(from, {}, Ease::SineOut))
            .move(m_timing.opening + out, m_timing.frames - openingSpread + out, moves::slide({}, to, Ease::SineIn));
    }

    /// The finished wipe, with a medallion that pops up in its middle.
    Clip showing(const Art& subject)
    {
        const Art medallion = fill(circle({0, 12}, 230), ink.withAlpha(0.15)) + fill(circle({}, 230), white) +
                              fill(circle({}, 208), cream) + subject.fitted(290, 290).centred();
        const int first = m_timing.closed / 2;
        const int last = (m_timing.opening + m_timing.frames) / 2;
        m_clip.add(medallion)
            .during(first, last)
            .move(first, m_timing.closed + 1, moves::popIn())
            .move(m_timing.opening - 1, last, moves::popOut());
        return m_clip;
    }

private:
    Timing m_timing;
    Clip m_clip;
};

/// Two halves close from the sides; `half` is the left one and reaches a little past x = 0.
Wipe closing(const Art& half, Timing timing = toContent)
{
    const Point away{wholeScreen.x - half.bounds().right(), 0};
    Wipe wipe(timing);
    wipe.pass(half, {}, away, away);
    wipe.pass(half.flipped(), {}, -away, -away);
    return wipe;
}

/// The left half of the screen, with an edge of round puffs.
Art puffyHalf(Color color, double edge)
{
    Art half = fill(box({wholeScreen.x - 20, -560, edge - wholeScreen.x + 20, 1120}), color);
    for (int puff = 0; puff < 6; ++puff)
        half += fill(circle({edge - 20, -500.0 + 200 * puff}, puff % 2 ? 135 : 170), color);
    return half;
}

Wipe cloudBanks(Timing timing)
{
    Art half = puffyHalf(white, 10) + puffyHalf(tint(blue, 0.78), -330) + puffyHalf(tint(blue, 0.55), -680);
    for (Point spot : {Point{-1050, -280}, {-820, 330}, {-430, -380}})
        half += scenery::cloud().scaled(0.8).at(spot);
    return closing(half, timing);
}

Wipe curtains(Color cloth)
{
    Art half = fill(box({-1300, -560, 1304, 1120}), cloth);
    for (double x = -1200; x < 0; x += 160)
        half += fill(box({x, -560, 60, 1120}), shade(cloth, 0.1));
    half += fill(box({-1300, 450, 1304, 26}), yellow);
    for (int i = 0; i < 8; ++i)
        half += fill(star({-1170.0 + 160 * i, -380.0 + i * 3 % 5 * 170}, 34, 17, 5, 4), tint(yellow, 0.3));
    return closing(half);
}

/// Giant crayons, or pencils with their wooden tips, race across.
Wipe sticks(bool pencils)
{
    constexpr int count = 6;
    constexpr double half = wholeScreen.height / count / 2 + 2;
    constexpr double end = 1290;
    const Path tip = polygon({{end - 4, -half}, {end + 260, -14}, {end + 260, 14}, {end - 4, half}}, 6);
    Wipe wipe;
    for (int i = 0; i < count; ++i) {
        const Color color = nth(i < 4 ? i : i + 1);
        Art stick = fill(tip, pencils ? tint(wood, 0.4) : color) +
                    fill(tip, color).clippedTo(box({end + 160, -half, 120, 2 * half})) +
                    fill(box({-end, -half, 2 * end, 2 * half}), color) +
                    fill(box({-end, half - 34, 2 * end, 34}), shade(color, 0.12)) +
                    fill(box({-1000, 30 - half, 2000, 22}, 11), tint(color, 0.45));
        if (!pencils)
            stick += fill(box({end - 150, -half, 44, 2 * half}), shade(color, 0.25));
        wipe.pass(stick, {0, wholeScreen.y + (i + 0.5) * wholeScreen.height / count}, {-2850, 0}, {2600, 0},
                  (i * 2 % 5) / 4.0);
    }
    return wipe;
}

/// Paint runs down the screen.
Wipe drips(const std::vector<Color>& colors)
{
    constexpr int count = 12;
    constexpr double width = wholeScreen.width / count;
    Wipe wipe;
    for (int i = 0; i < count; ++i) {
        const Color color = colors[std::size_t(i) % colors.size()];
        const Art drip = fill(box(Rect::around({}, width + 4, 1320), width / 2), color) +
                         stroke(polyline({{-56, 300}, {-56, 440}}), tint(color, 0.45), 20);
        wipe.pass(drip, {wholeScreen.x + (i + 0.5) * width, 0}, {0, -1210}, {0, 1210}, (i * 3 % 5) / 4.0);
    }
    return wipe;
}

/// Columns of picture cards slide in from above and below by turns. Each column is a strip of a darker colour than
/// the cards' faces, so that what shows between their round corners is the strip they lie on.
Wipe tiles(const std::vector<Art>& faces)
{
    constexpr int columns = 8;
    constexpr double width = wholeScreen.width / columns;
    constexpr double height = wholeScreen.height / 3;
    Wipe wipe;
    for (int i = 0; i < columns; ++i) {
        Art column = fill(box(Rect::around({}, width + 4, wholeScreen.height + 8)), tint(purple, 0.35));
        for (int row = 0; row < 3; ++row) {
            const Art& face = faces[std::size_t(i + row * 2) % faces.size()];
            column += widgets::card(width - 16, height - 16, nth(i + row * 3), face).at(0, (row - 1) * height);
        }
        const Point away{0, i % 2 ? 1090.0 : -1090.0};
        wipe.pass(column, {wholeScreen.x + (i + 0.5) * width, 0}, away, -away, i / (columns - 1.0));
    }
    return wipe;
}

/// A sheet with wavy edges, strewn with things, rises through the screen.
Wipe flood(Color color, const std::vector<Art>& things)
{
    Art sheet = fill(box(wholeScreen.grown(10)), color);
    for (double x = wholeScreen.x; x <= wholeScreen.right(); x += 256)
        sheet += fill(circle({x, -490}, 150), color) + fill(circle({x, 490}, 150), color);
    for (int i = 0; i < 27; ++i) {
        const Point spot{-1180.0 + i / 3 * 280 + i % 3 % 2 * 140, -360.0 + i % 3 * 360};
        sheet += things[std::size_t(i / 3 + i % 3) % things.size()]
                     .fitted(150, 150)
                     .centred()
                     .rotated(i * 17 % 40 - 20)
                     .at(spot);
    }
    Wipe wipe;
    wipe.pass(sheet, {}, {0, 1190}, {0, -1190});
    return wipe;
}

std::vector<Art> pictures(const std::vector<std::string>& names)
{
    std::vector<Art> all;
    for (const std::string& name : names)
        all.push_back(picture(name));
    return all;
}

std::vector<Art> digits()
{
    std::vector<Art> all;
    for (int digit = 1; digit <= 7; ++digit)
        all.push_back(lettering(std::to_string(digit), 200, shade(nth(digit), 0.1)));
    return all;
}

std::vector<Art> numberedDots()
{
    std::vector<Art> all;
    for (int digit = 1; digit <= 9; ++digit)
        all.push_back(fill(circle({}, 60), white) + fill(circle({}, 50), nth(digit)) +
                      lettering(std::to_string(digit), 76, white));
    return all;
}

Art cheering(cast::Member member, const cast::Costume& costume = {})
{
    return cast::portrait(member, cast::cheering, costume);
}

void cook(Studio& studio)
{
    const Art mascot = sprout().at(0, -196) + pip();
    const std::pair<const char*, Clip> transitions[] = {
        {"transition2", cloudBanks(toList).showing(mascot)},
        {"transition3", cloudBanks(toCategory).showing(mascot)},
        {"Transition_NR", curtains(purple).showing(picture("musical-notes").tinted(pink, 1))},
        {"Transition_StoryGames", curtains(red).showing(picture("open-book"))},
        {"Transition_ColoringPages", sticks(false).showing(picture("artist-palette"))},
        {"Transition_LTD", sticks(true).showing(picture("pencil"))},
        {"Transition_ColorTheMonster", drips({rainbow.begin(), rainbow.end()}).showing(cheering(cast::Minty))},
        {"Transition_SurpriseColoring", drips({purple, pink, blue}).showing(picture("magic-wand"))},
        {"Transition_MonsterDecoration",
         drips({teal, yellow, orange}).showing(cheering(cast::Berry, {.hat = cast::partyHat()}))},
        {"Transition_ColorByNumber", tiles(digits()).showing(picture("paintbrush"))},
        {"Transition_PuzzleGames",
         tiles(pictures({"red-apple", "star", "watermelon", "cupcake", "banana"})).showing(cheering(cast::Plum))},
        {"Transition_MemoryGames",
         tiles(pictures({"cat-face", "frog", "panda", "lion", "pig-face"})).showing(picture("red-question-mark"))},
        {"Transition_ConnectTheDots", flood(tint(purple, 0.3), numberedDots()).showing(widgets::goldStar())},
        {"Transition_AdventureColoring",
         flood(tint(blue, 0.4), pictures({"automobile", "sailboat", "helicopter", "tractor"})).showing(picture("bus"))},
        {"Transition_TravelAndCollect",
         flood(tint(teal, 0.4), pictures({"coin", "gem-stone", "compass"})).showing(picture("small-airplane"))},
        {"Transition_FindTheDifference",
         flood(tint(yellow, 0.3), pictures({"red-apple", "green-apple"})).showing(picture("eyes"))},
        {"Transition_HiddenObejct", flood(tint(green, 0.4), pictures({"lady-beetle", "key", "mushroom", "snail"}))
                                        .showing(picture("magnifying-glass-tilted-left"))},
    };
    for (const auto& [name, clip] : transitions)
        studio.clip(std::string("MainFla/") + name, Clip::holding("mc", clip));
}

const Recipe recipe{"transitions", cook};

} // namespace
} // namespace studio::shell
