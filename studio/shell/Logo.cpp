/*
 * Builds the app's name from separate sticker letters, and draws the mascot and its sprout from
 * plain paths. Each letter is drawn at its own origin, and logoLetters works out the spot where it
 * belongs, so a caller can move letters singly or, as watermark does, put them all at their spots
 * and treat the result as one picture.
 */
#include "studio/shell/Logo.h"

namespace studio::shell {
namespace {

using namespace palette;

constexpr double fontSize = 240;

Art stickerLetter(char letter, Color color)
{
    Art glyph = lettering({letter}, fontSize).standing();
    // Standing puts the lowest point on the baseline, which for a "p" is the foot of its tail. The
    // height it has beyond an "n" is the tail, so it is lowered by that much. The capital "P" has
    // no tail and is not matched.
    if (letter == 'p')
        glyph = glyph.at(0, glyph.bounds().height - lettering("n", fontSize).bounds().height);
    const Path shape = glyph.outline();
    const auto fattened = [&shape](Color paint, double by) { return fill(shape, paint) + stroke(shape, paint, by); };
    // Painted from back to front: a lilac shadow 12 lower, the white border, a darker edge 6
    // lower, and the face. A stroke of 46 reaches 23 beyond the outline on either side.
    return fattened(Color::rgb(0xD9D2EE), 46).at(0, 12) + fattened(white, 46) + fattened(shade(color), 9).at(0, 6) +
           fattened(color, 9);
}

} // namespace

std::vector<LogoLetter> logoLetters()
{
    constexpr double overlap = 22;
    const Color colors[] = {red, orange, yellow, green, teal, blue, purple, pink};
    std::vector<LogoLetter> letters;
    double x = 0;
    for (int i = 0; char letter : std::string("Pipkinvale")) {
        const Art art = stickerLetter(letter, colors[i % 8]);
        const double width = art.bounds().width - overlap;
        // The ten letters have indices 0 to 9, so this runs from -4.5 to 4.5. The end letters tilt
        // by 8.1 either way and sit about 45 lower, while the middle two sit about 0.6 lower,
        // which bends the word into an arch. The increment must stay after the colour is picked.
        const double fromMiddle = i++ - 4.5;
        letters.push_back({art.rotated(fromMiddle * 1.8), {x + width / 2, 2.2 * fromMiddle * fromMiddle}});
        x += width;
    }
    // By now x is the width of the whole word, so taking off half of it centres the word on 0.
    for (LogoLetter& letter : letters)
        letter.spot.x -= x / 2;
    return letters;
}

Art pip()
{
    const Path body =
        svg("M0 -200 C30 -200 88 -130 88 -74 C88 -26 50 0 0 0 C-50 0 -88 -26 -88 -74 C-88 -130 -30 -200 0 -200 Z");
    const Art eye = fill(circle({}, 21), white) + fill(circle({1, 2}, 12), ink) + fill(circle({5, -3}, 4), white);
    const Art cheek = fill(ellipse({}, 14, 9), red.withAlpha(0.6));
    // The orange is shifted up and to the left but clipped to the body, which leaves a darker rim
    // at the lower right.
    return fill(body, shade(orange, 0.12)) + fill(body, orange).at(-8, -8).clippedTo(body) + eye.at(-29, -96) +
           eye.at(29, -96) + cheek.at(-55, -64) + cheek.at(55, -64) +
           fill(svg("M-24 -62 H24 C24 -28 -24 -28 -24 -62 Z"), ink) + fill(ellipse({0, -43}, 11, 6), red);
}

Art sprout()
{
    const Path leaf = svg("M0 0 C4 -44 44 -60 84 -52 C82 -12 44 10 0 0 Z");
    return stroke(polyline({{0, 6}, {0, -36}}), emerald, 12) + fill(leaf, green).at(0, -32) +
           fill(leaf, emerald).flipped().scaled(0.78).at(0, -28);
}

Art watermark()
{
    Art name;
    for (const LogoLetter& letter : logoLetters())
        name += letter.art.at(letter.spot);
    return name.centred().height(86);
}

} // namespace studio::shell
