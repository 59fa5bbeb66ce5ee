/*
 * Keeps the pencils and the eraser as one choice: no chosen swatch in m_pencils means that the
 * child is erasing. The swatches and the eraser's tap both lead to picked(), and the stroke tool
 * asks penFor() for its pen. Strokes pass through this class first, which handles the rubbing
 * sound and the eraser's pointer, and then go on to the callbacks in the setup.
 */
#include "GamesAS/coloring/PencilCase.h"

#include "GamesAS/kit/PageStore.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

constexpr int startingPencils = 4;
constexpr Pen eraserPen{Color::rgb(0xFFFFFF), PartStroke::eraserWidth};

} // namespace

std::vector<ClipPtr> makeColorAreaArray(const ClipPtr& page)
{
    std::vector<ClipPtr> areas;
    for (const ClipPtr& part : page->clips("part"))
        areas.push_back(part->child("area"));
    return areas;
}

void openIris(Scope& scope, const NodePtr& node)
{
    const Rect box = node->bounds();
    const StrokeLayerPtr iris = StrokeLayer::make();
    // A stroke of a single point makes a round dot. Its width is the box's diagonal, so that the
    // full circle reaches the corners: a box of 300 by 400 gets a dot 500 across.
    iris->begin({}, {}, Point{box.width, box.height}.length());
    iris->setPosition(box.centre());
    node->show();
    node->setMask(iris);
    // Takes the mask off if the scope closes while the circle is still opening.
    const Handle masked = scope.onClose([node] { node->setMask(nullptr); });
    scope.tween(iris, 500ms).scaleFrom(0.01).then([masked] { masked.cancel(); });
}

// The setup is moved into m_setup first, and the later members read it from there. The callbacks
// hold this object's address, so it must stay where it was built.
PencilCase::PencilCase(Scope& owner, Setup setup)
    : m_setup(std::move(setup)), m_eraser(m_setup.clip->child("eraser")),
      m_eraserPointer(m_setup.clip->child("eraserPointer")), m_case(owner),
      m_pencils(m_case, {.swatches = m_setup.pencils,
                         .onPick = [this](const ClipPtr&) { picked(); },
                         .picksAgain = false,
                         .look = [this](const ClipPtr& pencil, bool chosen) { showPencil(pencil, chosen); }}),
      m_tool(m_case, {.pen = [this](const ClipPtr& surface) { return penFor(surface); },
                      .onBegin = [this](const ClipPtr& surface, Point finger) { beginStroke(surface, finger); },
                      .onMove = [this](Point finger) { followFinger(finger); },
                      .onEnd = [this](const ClipPtr& surface, const Stroke& stroke) { endStroke(surface, stroke); }})
{
    m_eraser->gotoAndStop(1);
    m_eraser->setAnswersForChildren(true);
    Utilities::scalingHeight(m_eraser, 0.1);
    Utilities::scalingHeight(m_eraserPointer, 0.06);
    // The pointer lies under the finger and must not catch the touches itself.
    m_eraserPointer->setIgnoresPointer(true);
    m_eraserPointer->hide();
    m_case.onTap(m_eraser, [this] {
        // Comes before picked(), which asks isErasing() to learn what was taken.
        m_pencils.choose(nullptr);
        picked();
    });
    takeAnyPencil();
}

void PencilCase::takeAnyPencil()
{
    // Draws an index from 0 to 3, and at() throws if the setup has fewer than four pencils.
    m_pencil = m_setup.pencils.at(std::size_t(dice().range(0, startingPencils - 1)));
    m_pencils.choose(m_pencil);
    m_eraser->gotoAndStop(1);
}

void PencilCase::showPencil(const ClipPtr& pencil, bool chosen)
{
    if (chosen)
        pencil->play();
    else
        pencil->gotoAndStop(1);
    m_case.tween(pencil, 200ms).x(chosen ? m_setup.chosenX : m_setup.restX);
}

void PencilCase::picked()
{
    // While erasing, m_pencil keeps the earlier pencil. It is updated before onPick, whose
    // receiver may ask for pencil().
    if (!isErasing())
        m_pencil = m_pencils.chosen();
    m_eraser->gotoAndStop(isErasing() ? 2 : 1);
    if (m_setup.onPick)
        m_setup.onPick();
}

Pen PencilCase::penFor(const ClipPtr& surface) const
{
    if (isErasing())
        return eraserPen;
    // Zero width keeps a pencil from marking the pencil-proof surface. The eraser has already
    // returned above, so it still works there.
    return {m_pencils.color(), surface == m_setup.pencilProof ? 0 : m_setup.pencilWidth};
}

void PencilCase::beginStroke(const ClipPtr& surface, Point finger)
{
    if (isErasing()) {
        // Loops until endStroke() closes m_rubbing.
        mixer().play(m_rubbing, m_setup.rubbingSound, {.times = Playback::forever});
        m_eraserPointer->setPosition(finger);
        m_eraserPointer->raise();
        m_eraserPointer->show();
    }
    if (m_setup.onBegin)
        m_setup.onBegin(surface, finger);
}

void PencilCase::followFinger(Point finger)
{
    m_eraserPointer->setPosition(finger);
    if (m_setup.onMove)
        m_setup.onMove(finger);
}

void PencilCase::endStroke(const ClipPtr& surface, const Stroke& stroke)
{
    // Needs no check for the eraser: after a pencil's stroke there is no sound to stop and the
    // pointer is already hidden.
    m_rubbing.close();
    m_eraserPointer->hide();
    if (m_setup.onEnd)
        m_setup.onEnd(surface, stroke);
}

} // namespace pipkinvale::coloring
