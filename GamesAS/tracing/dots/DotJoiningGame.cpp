#include "GamesAS/tracing/dots/DotJoiningGame.h"

#include "GamesAS/kit/ClipWatch.h"
#include "platform/display/StrokeLayer.h"
#include "shell/shared/Game.h"

namespace pipkinvale::tracing {
namespace {

constexpr Color lineColor = Color::rgb(0x000000);
constexpr double lineWidth = 5;
constexpr int highestSpokenNumber = 10;

} // namespace

void DotJoiningGame::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void DotJoiningGame::shufflePictures(const std::vector<ClipPtr>& clips)
{
    for (const ClipPtr& clip : clips)
        m_pictures.emplace_back(clip);
    dice().shuffle(m_pictures);
}

void DotJoiningGame::offerPicture()
{
    picture().showUnjoined();
    m_line = StrokeLayer::make();
    m_line->setIgnoresPointer(true);
    m_picture.attach(m_line, picture().clip());
    picture().clip()->addAt(m_line, 0);

    m_currentDot = 1;
    armDots();
    m_picture.everyFrame([this] { watchSegments(); });
}

void DotJoiningGame::leavePicture()
{
    m_picture.close();
    picture().putAway();
    m_turn = (m_turn + 1) % m_pictures.size();
}

void DotJoiningGame::armDots()
{
    m_armedDots.close();
    if (!dotsRemain())
        return;
    m_armedDots.onPress(picture().dot(m_currentDot), [this] { startDrag(); });
    if (m_rules.joinsByTap)
        m_armedDots.onTap(nextDot(), [this] { join(Join::ByTap); });
}

void DotJoiningGame::startDrag()
{
    onPress();
    if (m_currentDot == 1)
        speak(1);
    m_drag.onMove([this](const TouchEvent& event) { stretchLine(event); });
    m_drag.onRelease([this] { endDrag(); });
}

void DotJoiningGame::stretchLine(const TouchEvent& event)
{
    if (!dotsRemain())
        return;
    onDrag();
    m_line->clear();
    if (event.target == nextDot())
        return join(Join::ByDrag);
    m_line->begin(picture().dot(m_currentDot)->position(), lineColor, lineWidth);
    m_line->lineTo(m_line->fromStage(event.position));
}

void DotJoiningGame::endDrag()
{
    m_drag.close();
    m_line->clear();
}

void DotJoiningGame::join(Join how)
{
    showAndPlay(picture().segment(m_currentDot));
    if (++m_currentDot <= highestSpokenNumber)
        speak(m_currentDot);
    armDots();
    onJoin(how);
}

void DotJoiningGame::watchSegments()
{
    picture().holdDrawnSegments();
    const Clip& closing = *picture().closingSegment();
    if (closing.currentFrame() != closing.totalFrames() - m_rules.framesEarly)
        return;
    picture().comeAlive();
    onComplete();
}

} // namespace pipkinvale::tracing
