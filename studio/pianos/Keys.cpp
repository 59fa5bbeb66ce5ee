/*
 * Draws the large keys that the pianos are played on and the miniature keyboard for a button. In
 * KeyRow everything follows from pitch, so changing the count moves and resizes keys, touch areas
 * and sharps together.
 */
#include "studio/pianos/Keys.h"

#include "studio/kit/widgets/Widgets.h"

namespace studio::pianos {
namespace {

using namespace palette;

constexpr double cheek = 34;
constexpr double gap = 10;
constexpr double lip = 22;
// Must stay below lip: a pressed face grows downwards by this much, leaving 22 - 16 = 6 of the
// darker front edge in view.
constexpr double travel = 16;

} // namespace

// The count must be above 0. Eight keys give (1920 - 68) / 8 = 231.5.
double KeyRow::pitch() const
{
    return (keyboardWidth - 2 * cheek) / count;
}

double KeyRow::x(int index) const
{
    // Halving with 2.0 keeps the half step of an even row: key 0 of eight lies at -3.5 pitches,
    // not -3.
    return (index - (count - 1) / 2.0) * pitch();
}

Clip KeyRow::key(Color color, const Art& emblem) const
{
    const Rect whole = Rect::around({}, pitch() - gap, height);
    const auto look = [&](Color top, double sunk) {
        const Rect face{whole.x, whole.y, whole.width, whole.height - lip + sunk};
        return fill(box(whole, 30), shade(color, 0.24)) + fill(box(face, 30), top) +
               stroke(polyline({{whole.x + 24, sunk + 10}, {whole.x + 24, face.y + face.height - 40}}),
                      white.withAlpha(0.35), 10) +
               emblem.at(0, height * 0.17 + sunk);
    };
    Clip key(2);
    key.add(touchArea(box(Rect::around({}, pitch(), height + lip))));
    key.add(look(color, 0)).onFrame(1).deaf();
    key.add(look(tint(color, 0.45), travel)).onFrame(2).deaf();
    return key;
}

// No sharp follows the third and seventh keys of an octave, as between E and F or B and C. The
// last key gets none either, so eight keys carry five.
Art KeyRow::sharps() const
{
    const Art sharp = fill(box({-40, -6, 80, height * 0.38}, 18), ink) +
                      fill(box({-30, -6, 60, height * 0.38 - 20}, 14), tint(ink, 0.16));
    Art art;
    for (int index = 0; index + 1 < count; ++index)
        if (index % 7 != 2 && index % 7 != 6)
            art += sharp.at(x(index) + pitch() / 2, 0);
    return art;
}

Art keyboardCover(const std::vector<Art>& players, Color casing, const std::vector<Color>& keys)
{
    constexpr double width = 440;
    Art art =
        widgets::musicNote(purple).rotated(-14).at(-200, -320) + widgets::musicNote(teal, 1).rotated(12).at(200, -330);
    // Players are centred in steps of 220: two stand at -110 and 110. The casing added afterwards
    // covers their feet.
    for (double place = -(double(players.size()) - 1) / 2; const Art& player : players)
        art += player.scaled(0.88).at(220 * place++, -135);
    art += widgets::slab(width + 30, 170, casing, 30).at(0, 80);
    // There must be at least one key colour, as the width is divided by their number.
    const double pitch = width / double(keys.size());
    for (double x = (pitch - width) / 2; const Color color : keys) {
        art += widgets::slab(pitch - 6, 118, color, 14).at(x, 84);
        x += pitch;
    }
    for (int gapAfter : {1, 2, 4, 5})
        art += fill(box({gapAfter * pitch - width / 2 - 17, 20, 34, 62}, 9), ink);
    return art;
}

} // namespace studio::pianos
