// A night sky to draw on in glowing colours, while a little choir sings along.

#include "studio/coloring/Desk.h"
#include "studio/kit/Kit.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::coloring {
namespace {

using namespace palette;
using widgets::Glyph;

constexpr Color dusk = Color::rgb(0x2B2466);
constexpr Color glow = Color::rgb(0x5B3FA8);
constexpr double paletteWidth = 210;

constexpr std::array brightPaints{Color::rgb(0xFFFF00), Color::rgb(0xFF5FA2), Color::rgb(0x3DD6FF),
                                  Color::rgb(0x5CF07A), Color::rgb(0xFF922B), Color::rgb(0xFF4D4D),
                                  Color::rgb(0xB794FF), Color::rgb(0x2EF2CF), Color::rgb(0xF25CFF),
                                  Color::rgb(0x5C8DFF), Color::rgb(0xC6FF4D), Color::rgb(0xFFCFA3)};

Art quaver(Color color)
{
    return widgets::glyph(Glyph::Music, color);
}

/// Five faint lines that wave across the sky, with notes on them.
Art stave()
{
    // Gives the height for the lines and for the notes, so that both follow one wave, between 240
    // and 420.
    const auto heightAt = [](double x) { return 330 + 90 * std::sin(x / 260); };
    std::vector<Point> wave;
    for (double x = -80; x <= 2640; x += 80)
        wave.push_back({x, heightAt(x)});
    Art art;
    for (int i = -2; i <= 2; ++i)
        art += stroke(curve(wave), white.withAlpha(0.09), 5).at(0, i * 36);
    // The shift of -36, 0 or 36 matches the spacing of the lines, so each note keeps to one of the
    // middle three: i = 4 lies at x = 1050 on the centre line.
    for (int i = 0; i < 11; ++i) {
        const double x = 110 + i * 235;
        art +=
            quaver(glow.mixed(nth(i), 0.3)).scaled(1.3).rotated(i % 2 ? 10 : -8).at(x, heightAt(x) + (i % 3 - 1) * 36);
    }
    return art;
}

Clip nightSky()
{
    Art sky = fill(box(scenery::frame), linearGradient({}, dusk, {0, 1080}, glow)) + stave();
    // Fixed multiples, wrapped round, scatter the stars alike on every run: i = 3 lands at (2931
    // mod 2560, 1099 mod 860) = (371, 239).
    for (int i = 0; i < 60; ++i)
        sky += widgets::sparkle(white.withAlpha(0.2 + i % 3 * 0.12))
                   .scaled(0.25 + i % 4 * 0.1)
                   .at(std::fmod(i * 977.0, 2560), std::fmod(i * 353.0 + 40, 860));
    sky += scenery::moon().scaled(0.7).at(960, 120) + scenery::hills(shade(glow, 0.3), 940, 30) +
           scenery::hills(dusk, 1010, 16, 1);
    Clip clip;
    clip.add(sky.clippedTo(box(scenery::frame)));
    int place = 0;
    for (const cast::Member singer : {cast::Rosie, cast::Minty, cast::Mango}) {
        // Starting at frames 1, 8 and 15 puts the singers out of step. They are deaf so that they
        // don't take touches meant for the page.
        clip.add(cast::act(singer, cast::Act::Sing))
            .scaled(0.5)
            .at(720 + place * 200, 1052)
            .startingAt(1 + place * 7)
            .deaf();
        ++place;
    }
    return clip;
}

/// Half the size at which it is shown, so that the game's thin line comes out as thick as a crayon's.
Clip page()
{
    Clip clip;
    // At half size, a shift by a quarter of the full frame brings its middle to the origin: 2560
    // by 1080 would become 1280 by 540, placed at (-640, -270).
    clip.add(nightSky()).scaled(0.5).at(-scenery::frame.width / 4, -scenery::frame.height / 4);
    return clip;
}

Clip colorIcons()
{
    constexpr double step = 166;
    Clip column;
    // Twelve steps of 166 and a margin of 20 make 2012, more than the 1080 of the panel behind, so
    // the column runs past it.
    column.add(touchArea(box({0, 0, paletteWidth, step * brightPaints.size() + 20}))).deaf();
    double y = 10 + step / 2;
    for (const Color color : brightPaints) {
        const Clip dab = paintSwatch(color);
        const Art note = quaver(shade(color, 0.6)).scaled(0.66).at(-2, -2);
        // A still of each frame gets the note, which keeps the plain and the chosen frame in their
        // order. The name has to come from the same colour as the dab, since the game reads the
        // colour from it.
        column.add(swatchName(color), Clip::ofFrames({dab.still(1) + note, dab.still(2) + note}))
            .scaled(1.08)
            .at(paletteWidth / 2 + 10, y);
        y += step;
    }
    return column;
}

void cook(Studio& studio)
{
    Clip game;
    game.add("page", page());
    game.add("pallet", paletteColumn(purple, paletteWidth));
    game.add("colorIcons", colorIcons());
    game.add("clrBtn", toolButton(Glyph::Broom)).stopped();
    game.add("picBtn", toolButton(Glyph::Camera));
    game.add("savepop", widgets::savedMessage()).hidden();
    game.add("errormsg", widgets::errorMessage()).hidden();
    studio.clip("SWFandMusic/Games012_New_Purchase/SWF/MusicalColoring", game);
}

// Takes the first four of brightPaints by index, so reordering the palette recolours the cover.
Art scribbledTune()
{
    const Path card = box({-200, -170, 400, 340}, 40);
    return fill(card, linearGradient({0, -170}, dusk, {0, 170}, glow)) +
           stroke(curve({{-150, 90}, {-90, -10}, {-30, 100}, {40, 10}, {90, 90}}), brightPaints[0], 24) +
           quaver(brightPaints[1]).scaled(1.3).rotated(-12).at(-100, -90) +
           quaver(brightPaints[2]).scaled(1.1).rotated(10).at(20, -86) +
           widgets::paintbrush(brightPaints[3]).scaled(0.62).rotated(-64).at(92, 88);
}

const Recipe recipe{"MusicalColoring", cook};
const Cover cover{"Coloring_games", "MusicalColoring", scribbledTune};

} // namespace
} // namespace studio::coloring
