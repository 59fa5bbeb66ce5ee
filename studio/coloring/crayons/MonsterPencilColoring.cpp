// Ten pictures to colour with a pencil that talks.

#include "studio/coloring/Desk.h"
#include "studio/coloring/crayons/Pictures.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::coloring::crayons {
namespace {

using namespace palette;
using widgets::Glyph;

const std::string folder = "SWFandMusic/Games110_New_Purchase/";

/// The game's line is 18 wide in the units of what it is drawn on. Smaller units make it as broad as a crayon's.
constexpr double unit = 0.56;
constexpr double lineWidth = 7;

constexpr std::array pictures{giraffeAtNoon, hedgehogWithApples, circusSeal, mouseAndCheese, crabAndSandcastle,
                              friendlyRobot, fireEngine,         digger,     windmill,       teaParty};
/// Of the first of the paints; more would crowd the eraser.
constexpr std::array colorNames{"Red", "Yellow", "Blue", "Green", "Orange", "Pink", "Purple", "Brown"};

struct Line {
    std::string file;
    std::string words;
};

/// One for each way of talking. The first names the colour.
std::vector<Line> linesOf(const std::string& color)
{
    return {{color, color + "! I love this color!"},
            {"tickles", "Hee hee! That tickles!"},
            {"round", "Round and round we go!"},
            {"pretty", "What a pretty picture!"},
            {"artist", "You are an artist!"}};
}

Clip pictureClip(const Sketch& scene)
{
    const Path paper = grow(sheet(), 14);
    Clip clip(2);
    // The sheet is lower than the box that the game measures, which keeps it clear of the buttons.
    clip.add(touchArea(box(Rect::around({}, 100, 1090 * unit)))).deaf();
    clip.add((fill(paper, ink.withAlpha(0.14)).at(0, 7) + fill(paper, white)).scaled(unit)).deaf();
    centred(scene).at(0, 0, unit).addTo(clip, sheet().transformed(Matrix::scaling(unit, unit)), lineWidth * unit);
    return clip;
}

/// Upright on its tip, without the tip itself, and without a mouth.
Art pencilBody(Color color)
{
    const Art barrel = fill(box({-46, -320, 92, 70}, 24), tint(pink, 0.3)) + fill(box({-48, -264, 96, 178}, 6), color) +
                       fill(box({24, -264, 24, 178}), shade(color, 0.16)) +
                       fill(box({-51, -282, 102, 28}, 9), tint(ink, 0.78));
    const Art eye =
        fill(circle({23, -212}, 22), white) + fill(circle({21, -207}, 12), ink) + fill(circle({25, -212}, 4), white);
    return rimmed(barrel, 4, ink) + withMirrorImage(eye);
}

Art pencilTip(Color color)
{
    const Path cone = polygon({{-48, -92}, {48, -92}, {0, 4}}, 5);
    return rimmed(fill(cone, Color::rgb(0xFFE0B2)) + fill(intersect(cone, circle({}, 42)), color), 4, ink);
}

/// The pencil in one colour, at rest or talking. Its drawings are shared by all its animations.
class Pencil {
public:
    explicit Pencil(Color color) : m_tip(pencilTip(color)), m_body(pencilBody(color)) {}

    Clip resting() const { return acting(72, moves::wobble(3), 0); }
    Clip talking(int way, const Line& line) const
    {
        Clip clip = acting(56, moves::wobble(4 + 2 * way, 6 - way), 42);
        return clip.label(3, "PS_" + line.file);
    }

private:
    Clip acting(int frames, const Move& move, int talkFrames) const
    {
        constexpr double lean = 28;
        constexpr std::array shapes{cast::Mouth::Grin, cast::Mouth::Oh, cast::Mouth::Ah};
        Clip clip(frames);
        const auto add = [&](const Piece& piece) -> Placement& { return clip.add(piece).rotated(lean).loop(move); };
        const auto mouth = [](cast::Mouth shape) { return cast::mouthOf(cast::Sunny, shape).scaled(0.6).at(0, -152); };
        // A finger that lands where it has just lifted must reach the picture.
        add(m_tip).deaf();
        add(m_body);
        Clip face(frames);
        for (int frame = 1; frame <= talkFrames; frame += 3)
            face.add(mouth(shapes[std::size_t(frame / 3) % shapes.size()])).during(frame, frame + 2);
        face.add(mouth(cast::Mouth::Smile)).from(talkFrames + 1);
        add(face);
        return clip;
    }

    Piece m_tip;
    Piece m_body;
};

Clip talkingPencil()
{
    Clip clip(1 + int(linesOf({}).size()));
    clip.add(touchArea(box({-300, -10, 620, 20}))).deaf();
    for (std::size_t i = 0; i < colorNames.size(); ++i) {
        const Pencil pencil(paints[i]);
        clip.add(swatchName(paints[i]), pencil.resting()).onFrame(1);
        for (int way = 0; const Line& line : linesOf(colorNames[i])) {
            clip.add(swatchName(paints[i]), pencil.talking(way, line)).onFrame(way + 2);
            ++way;
        }
    }
    return clip;
}

Clip game()
{
    Clip desk, hint;
    desk.add(board(tint(teal, 0.35)).still().scaled(unit));
    // To the left of the pencil, which starts on the same spot.
    hint.add(scribbleHint()).at(-260, 90);

    Clip clip(3);
    clip.add("colourBoard", desk);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        clip.add("o" + std::to_string(i + 1), pictureClip(pictures[i]())).stopped().hidden();
    clip.add("pallet", paletteColumn(teal));
    for (std::size_t i = 0; i < colorNames.size(); ++i)
        clip.add(swatchName(paints[i]), wigglingTool(widgets::crayon(paints[i]), 100)).stopped();
    clip.add("eraser", eraserButton());
    clip.add("saveBtn", toolButton(Glyph::Camera, {0, 1}));
    clip.add("clrBtn", toolButton(Glyph::Broom, {0, 1}));
    clip.add("directionArrow", hint).deaf();
    clip.add("pencil", talkingPencil()).stopped();
    clip.add("eraserPointer", eraserPointer()).hidden();
    widgets::addPhotoParts(clip);
    return clip;
}

Sound music()
{
    return tune(R"(M:6/8
L:1/8
Q:3/8=76
K:F
"F"F2 A c2 A | "Bb"B2 d "F"c3 | "Gm"B2 G "F"A2 F | "C"G3 C3 | "F"F2 A c2 f | "Bb"d2 B "F"c3 | "C"B2 G E2 G | "F"F6 |
"Bb"d2 d dcB | "F"c2 A F3 | "Gm"G2 A B2 d | "C"c6 | "F"f2 c A2 c | "Bb"d2 B "F"A3 | "C"GAB c2 E | "F"F6 |])",
                {.lead = Instrument::Clarinet, .style = Style::Gentle, .loop = true});
}

void cook(Studio& studio)
{
    Clip clip = game();
    addMusic(studio, clip, folder + "Music/MonsterPencilColoring.mp3", music());
    studio.clip(folder + "SWF/MonsterPencilColoring", clip);
    studio.sound(folder + "Music/clear.mp3", effect(Effect::Swish, 2).with(effect(Effect::Sparkle, 3), 0.1));
    studio.sound(folder + "Music/eraser.mp3", effect(Effect::Rub, 1));
    std::map<std::string, std::string> lines;
    for (const char* color : colorNames)
        for (const Line& line : linesOf(color))
            lines[line.file] = line.words;
    for (const auto& [file, words] : lines)
        studio.sound(folder + "Music/" + file + ".mp3", voice(words, Speaker::Child));
}

Art coverArt()
{
    return centred(giraffeAtNoon()).blank(sheet(), 1.5 * lineWidth) +
           Pencil(paints[4]).resting().still().scaled(2.3).at(170, 330);
}

const Recipe recipe{"MonsterPencilColoring", cook};
const Cover cover{"Coloring_games", "MonsterPencilColoring", coverArt};

} // namespace
} // namespace studio::coloring::crayons
