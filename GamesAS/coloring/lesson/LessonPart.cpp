/*
 * Takes one step of a drawing from its offer, through the strokes that pass its checkpoints, to
 * its finish. A part ignores presses from the start and offer does not change that; takePresses is
 * a call of its own. The order of the area's children decides whether ink covers the guide, and
 * beginStroke settles it before each stroke.
 */
#include "GamesAS/coloring/lesson/LessonPart.h"

#include "GamesAS/coloring/lesson/DriedInk.h"
#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/StrokeTool.h"

namespace pipkinvale::coloring {

LessonPart::LessonPart(ClipPtr clip, ClipPtr hint)
    : m_clip(std::move(clip)), m_area(m_clip->child("area")), m_outline(m_area->child("outline")),
      m_hint(std::move(hint)), m_unmarked(m_clip->clips("check"))
{
    takePresses(false);
    // A press on a checkpoint is meant for the area beneath it.
    for (const ClipPtr& checkpoint : m_unmarked)
        checkpoint->setIgnoresPointer(true);
}

void LessonPart::offer()
{
    m_clip->show();
    m_outline->raise();
    m_outline->show();
    showTheWay();
}

void LessonPart::takePresses(bool takes)
{
    m_clip->setIgnoresPointer(!takes);
}

void LessonPart::beginStroke(bool erases)
{
    hideAndRewind(m_hint);
    const StrokeLayerPtr strokes = strokesOn(m_area);
    if (erases)
        m_outline->raise();
    else if (m_area->indexOf(*strokes) < m_area->indexOf(*m_outline))
        strokes->setName({}); // The stroke then starts a new layer on top, and these stay beneath the guide.
}

void LessonPart::markCheckpointsUnder(const Node& hitClip)
{
    // A checkpoint once touched is gone for good, so erasing does not bring it back. A part
    // without any counts as traced from the start.
    std::erase_if(m_unmarked, [&](const ClipPtr& checkpoint) { return checkpoint->hitTestObject(hitClip); });
}

void LessonPart::showTheWay()
{
    showAndPlay(m_hint);
}

void LessonPart::finish()
{
    m_outline->hide();
    hideAndRewind(m_hint);
    takePresses(false);
    dryInkOn(m_area);
    m_visited = true;
}

void LessonPart::putAway()
{
    hideAndRewind(m_hint);
    takePresses(false);
    m_clip->hide();
}

} // namespace pipkinvale::coloring
