#include "GamesAS/coloring/lesson/LessonPart.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/StrokeTool.h"

namespace pipkinvale::coloring {

LessonPart::LessonPart(ClipPtr clip)
    : m_clip(std::move(clip)), m_area(m_clip->child("area")), m_outline(m_area->child("outline")),
      m_unmarked(m_clip->clips("check"))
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
    showAndPlay(m_outline);
}

void LessonPart::takePresses(bool takes)
{
    m_clip->setIgnoresPointer(!takes);
}

void LessonPart::beginStroke(bool erases)
{
    m_outline->gotoAndStop(1);
    const StrokeLayerPtr strokes = strokesOn(m_area);
    if (erases)
        m_outline->raise();
    else if (m_area->indexOf(*strokes) < m_area->indexOf(*m_outline))
        strokes->setName({}); // The stroke then starts a new layer on top, and these stay beneath the guide.
}

void LessonPart::markCheckpointsUnder(const Node& hitClip)
{
    std::erase_if(m_unmarked, [&](const ClipPtr& checkpoint) { return checkpoint->hitTestObject(hitClip); });
}

void LessonPart::showTheWay()
{
    m_outline->play();
}

void LessonPart::finish()
{
    hideAndRewind(m_outline);
    takePresses(false);
    m_visited = true;
}

} // namespace pipkinvale::coloring
