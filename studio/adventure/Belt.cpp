#include "studio/adventure/Belt.h"

#include <algorithm>

namespace studio::adventure {
namespace {

using namespace palette;

constexpr int celebrationFrames = 40;

/// A loose piece has a white rim and a soft shadow below it.
constexpr double pieceRim = 8;
constexpr double pieceShadow = 6;
/// How far apart the loose pieces and the picture lie.
constexpr double pieceGap = 24;
constexpr double shrinkStep = 0.95;
constexpr double smallestPicture = 0.4;

} // namespace

Clip panel()
{
    return Clip();
}

Clip finished(Clip panel)
{
    panel.add("stars", widgets::starBurst(260, 20)).deaf().stopped();
    panel.add("frameBorder", stroke(box({2, 2, panelBox.width - 4, panelBox.height - 4}), tint(ink, 0.5), 4)).deaf();
    // Every panel measures the same, so that the belt lays them edge to edge.
    panel.pinBounds(panelBox);
    return panel;
}

void addJigsaw(Clip& panel, const Jigsaw& jigsaw)
{
    const Art whole = jigsaw.picture.height(jigsaw.height).centred();
    const std::vector<PuzzlePiece> pieces = puzzlePieces(whole, jigsaw.pieces, Cut::Jigsaw, jigsaw.variant);
    const auto looseLook = [](const Art& art) {
        return rimmed(art, pieceRim).at(0, pieceShadow).tinted(ink, 0.35).faded(0.3) + rimmed(art, pieceRim);
    };
    // The picture shrinks until it and its pieces all find room; the pieces' boxes grow by their rim and shadow.
    for (double scale = 1; scale >= smallestPicture; scale *= shrinkStep) {
        const Rect picture = Matrix::scaling(scale, scale).map(whole.bounds());
        std::vector<Rect> boxes;
        for (const PuzzlePiece& piece : pieces) {
            const Rect box = Matrix::scaling(scale, scale).map(piece.art.at(-piece.centre).bounds()).grown(pieceRim);
            boxes.push_back({box.x, box.y, box.width, box.height + pieceShadow});
        }
        const auto layout = layOutPuzzle(jigsaw.tray, picture, boxes, pieceGap);
        if (!layout)
            continue;
        const std::vector<Point>& homes = layout->pieces;
        const Point middle = layout->picture;
        const Art unfinished = jigsaw.unfinished.isEmpty() ? silhouette(whole, tint(ink, 0.85)) : jigsaw.unfinished;
        panel.add("incompletePiece", unfinished.scaled(scale)).at(middle).deaf();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const PuzzlePiece& piece = pieces[i];
            const Path outline =
                piece.outline.transformed(Matrix::scaling(scale, scale) * Matrix::translation(-piece.centre));
            panel
                .add("o" + std::to_string(i + 1) + "Target",
                     fill(outline, white.withAlpha(0.45)) + stroke(outline, tint(ink, 0.72), 5))
                .at(middle + piece.centre * scale)
                .deaf();
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const PuzzlePiece& piece = pieces[i];
            panel.add("o" + std::to_string(i + 1), looseLook(piece.art.at(-piece.centre).scaled(scale))).at(homes[i]);
        }
        panel.add("finalAnimation", jigsaw.finale).at(middle).scaled(scale).hidden().deaf();
        return;
    }
    throw std::runtime_error("The pieces of a jigsaw find no room on their board");
}

Clip cheering(const Art& art, int frames)
{
    Clip clip(frames);
    clip.add(art)
        .key(1, {.scale = 1})
        .key(8, {.scale = 1.15}, Ease::QuadOut)
        .key(16, {.scale = 1}, Ease::BackOut)
        .key(frames, {.scale = 1.04});
    return clip;
}

Clip skipButton()
{
    return Clip::holding(
        Clip::looping(widgets::button(widgets::Glyph::SkipForward), 36, moves::pulse(0.05)).onBeat(gameBeat.frames));
}

Clip beltCharacter(cast::Member member, const cast::Costume& costume, cast::Act moving, double feetAt)
{
    const Point feet{200, feetAt};
    Clip clip(2 + celebrationFrames);
    // It keeps the beat of what waits on the panels, so that a panel waiting for a touch paints only on that beat.
    clip.add(cast::actAt(gameBeat, member, moving, costume)).at(feet).onFrame(1);
    clip.add(cast::actAt(gameBeat, member, cast::Act::Idle, costume)).at(feet).onFrame(2);
    clip.add(cast::actAt(gameBeat, member, cast::Act::Cheer, costume)).at(feet).from(3);
    clip.add(touchArea(box({0, feetAt - 420, 400, 440}))).deaf();
    return clip.stopAt(1);
}

} // namespace studio::adventure
