#include "studio/adventure/Belt.h"

#include <algorithm>

namespace studio::adventure {
namespace {

using namespace palette;

constexpr int celebrationFrames = 40;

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
    panel.add("incompletePiece", jigsaw.unfinished.isEmpty() ? silhouette(whole, tint(ink, 0.85)) : jigsaw.unfinished)
        .at(jigsaw.at)
        .deaf();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PuzzlePiece& piece = pieces[i];
        const Path outline = piece.outline.transformed(Matrix::translation(-piece.centre));
        panel
            .add("o" + std::to_string(i + 1) + "Target",
                 fill(outline, white.withAlpha(0.45)) + stroke(outline, tint(ink, 0.72), 5))
            .at(jigsaw.at + piece.centre)
            .deaf();
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PuzzlePiece& piece = pieces[i];
        const Art art = piece.art.at(-piece.centre);
        const Art look = rimmed(art, 8).at(0, 6).tinted(ink, 0.35).faded(0.3) + rimmed(art, 8);
        Point home = i < jigsaw.homes.size() ? jigsaw.homes[i] : Point{1200, 300 + 200.0 * double(i)};
        home.x = std::min(home.x, jigsaw.rightmost - look.bounds().right());
        panel.add("o" + std::to_string(i + 1), look).at(home);
    }
    panel.add("finalAnimation", jigsaw.finale).at(jigsaw.at).hidden().deaf();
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
