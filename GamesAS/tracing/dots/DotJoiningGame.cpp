/*
 * Runs the joining of numbered dots, one picture at a time. `playGame` arms the first dot;
 * pressing it starts a drag, `drawLine` stretches a line to the finger, and `join` plays the
 * segment, counts on and arms the next dot. Meanwhile `mcEnterFrame` watches for the closing
 * segment to finish the picture.
 */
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
        m_mcArray.emplace_back(clip);
    Utilities::ShuffleArray(m_mcArray);
}

void DotJoiningGame::playGame()
{
    picture().showUnjoined();
    m_shapeDot = StrokeLayer::make();
    // The line runs right up to the finger, and it must not become the touch target in place of
    // the dot that `drawLine` looks for.
    m_shapeDot->setIgnoresPointer(true);
    m_picture.attach(m_shapeDot, picture().clip());
    picture().clip()->addAt(m_shapeDot, 0);

    // `armDots` reads the counter, so it has to be reset first.
    m_ptCounter = 1;
    armDots();
    m_picture.everyFrame([this] { mcEnterFrame(); });
}

void DotJoiningGame::leavePicture()
{
    m_picture.close();
    picture().putAway();
    // After the last picture the first comes round again: of 5, index 4 is followed by 0.
    m_mcCounter = (m_mcCounter + 1) % m_mcArray.size();
}

void DotJoiningGame::armDots()
{
    // Closing before the test leaves no dot armed once the last one is joined.
    m_armedDots.close();
    if (!dotsRemain())
        return;
    m_armedDots.onPress(picture().dot(m_ptCounter), [this] { mcDown(); });
    if (m_rules.joinsByTap)
        m_armedDots.onTap(currentDotMC(), [this] { join(Join::ByTap); });
}

void DotJoiningGame::mcDown()
{
    onPress();
    // `join` speaks the number it arrives at, so the first dot has to be spoken here.
    if (m_ptCounter == 1)
        speak(1);
    m_drag.onMove([this](const TouchEvent& event) { drawLine(event); });
    m_drag.onRelease([this] { removeLine(); });
}

void DotJoiningGame::drawLine(const TouchEvent& event)
{
    // A join does not end the drag, so one stroke of the finger can join several dots and may
    // still be moving after the last.
    if (!dotsRemain())
        return;
    onDrag();
    m_shapeDot->clear();
    if (event.target == currentDotMC())
        return join(Join::ByDrag);
    m_shapeDot->begin(picture().dot(m_ptCounter)->position(), lineColor, lineWidth);
    m_shapeDot->lineTo(m_shapeDot->fromStage(event.position));
}

void DotJoiningGame::removeLine()
{
    m_drag.close();
    m_shapeDot->clear();
}

void DotJoiningGame::join(Join how)
{
    showAndPlay(picture().segment(m_ptCounter));
    // Joining from dot 9 speaks 10; joining from dot 10 is silent.
    if (++m_ptCounter <= highestSpokenNumber)
        speak(m_ptCounter);
    armDots();
    onJoin(how);
}

void DotJoiningGame::mcEnterFrame()
{
    picture().holdDrawnSegments();
    const Clip& closing = *picture().secondLast();
    // With 40 frames and `framesEarly` at 5, the picture comes alive when the segment stands on
    // frame 35.
    if (closing.currentFrame() != closing.totalFrames() - m_rules.framesEarly)
        return;
    picture().comeAlive();
    onComplete();
}

} // namespace pipkinvale::tracing
