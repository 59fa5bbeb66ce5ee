/*
 * Runs one drawing from setup to finale. Setup measures a framing for each part; after that a part
 * is zoomed in on, strokes are taken, and a lifted finger starts a count of frames that ends in a
 * judgement: on to the next part, or the way is shown and more strokes are awaited. The current
 * index picks the part that these steps work on. What belongs to one part hangs on the step scope,
 * which is closed when a part starts; what must outlast it hangs on the game scope.
 */
#include "GamesAS/coloring/lesson/Step_By_Step_Coloring.h"

#include "GamesAS/coloring/lesson/LessonTutorial.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

constexpr Duration framingTime = 1s;
/// For how many frames the finger stays lifted before a part is judged, and before one seen earlier is left again.
constexpr int restFrames = 210;
constexpr int revisitRestFrames = 192;
constexpr double musicVolume = 0.6;
constexpr double encoreVolume = 0.05;

} // namespace

void Step_By_Step_Coloring::setHome(Lesson lesson)
{
    m_lesson = std::move(lesson);
    takeOverScreen();
    m_tools.emplace(m_game, m_lesson.tools, m_desk);
    bringCrayon();
    collectParts();
    // Measures the parts around the tools' center clip, so both have to be there already.
    planFramings();
    if (m_lesson.entry.hasMusic())
        playMusic();

    const auto begin = [this] {
        startPart(1);
        m_tools->slidePaletteIn();
    };
    if (m_lesson.showsTutorial)
        showTutorial(m_tutorial, *m_tools, m_overlay, begin);
    else
        begin();
}

void Step_By_Step_Coloring::takeOverScreen()
{
    mainScript().AddBackButton();
    const ClipPtr backButton = mainScript().homeButton();
    m_game.onTap(backButton, [this] { m_stage.dispatch(events::OnClickGameBackBtn); });

    // The shell puts its button beneath a transition that is still running, and so the lesson lies there too.
    m_stage.addAt(m_desk, m_stage.indexOf(*backButton));
    // Putting the desk in has moved the back button up by one, so its index is asked for afresh.
    m_stage.addAt(m_overlay, m_stage.indexOf(*backButton) + 1);
    m_game.onClose([desk = m_desk, overlay = m_overlay] {
        desk->removeFromParent();
        overlay->removeFromParent();
        mainScript().RemoveBackButton();
    });
    m_tableTop = m_lesson.tools->child("tableTop");
    Utilities::layOut(m_tableTop, 1.01, Global::at(0.4, 0.5));
    m_desk->add(m_tableTop);
    m_desk->add(m_lesson.drawing);
}

void Step_By_Step_Coloring::bringCrayon()
{
    const auto pen = [this](const ClipPtr&) { return Pen{m_tools->selectedColor(), m_brush_size}; };
    m_crayon.emplace(m_step, StrokeTool::Setup{.pen = pen,
                                               .onBegin = [this](const ClipPtr&, Point finger) { beginStroke(finger); },
                                               .onMove = [this](Point finger) { followFinger(finger); },
                                               .onEnd = [this](const ClipPtr&, const Stroke&) { awaitRest(); }});
}

void Step_By_Step_Coloring::playMusic()
{
    const std::string track = lessonSound("LearnToDraw_BgMusic");
    // The encore names no onEnd, so nothing starts the track a third time.
    const auto encore = [this, track] { mixer().play(m_game, track, {.volume = encoreVolume}); };
    mixer().play(m_game, track, {.volume = musicVolume, .onEnd = encore});
}

void Step_By_Step_Coloring::collectParts()
{
    const ClipPtr& drawing = m_lesson.drawing;
    drawing->gotoAndStop(1);
    for (const ClipPtr& child : drawing->clips()) {
        child->gotoAndStop(1);
        child->hide();
        if (!child->nameContains("part")) {
            child->setIgnoresPointer(true);
            m_face_parts.push_back(child);
        }
    }
    // The count sets the last number, so the names have to run from part_1 without a gap.
    for (std::size_t number = 1, count = drawing->clips("part").size(); number <= count; ++number)
        m_parts.emplace_back(drawing->child("part_" + std::to_string(number)),
                             drawing->child("hint_" + std::to_string(number)));
}

void Step_By_Step_Coloring::planFramings()
{
    const ClipPtr& drawing = m_lesson.drawing;
    Utilities::scalingHeight(drawing, 0.8);
    m_finaleFraming = {Global::at(0.5, 0.55) - Point{drawing->width(), drawing->height()} / 2, drawing->scaleX()};

    const Point center = m_tools->center->position();
    for (int number = 0; LessonPart & part : m_parts) {
        Utilities::layOut(drawing, m_lesson.entry.zoom(++number), center);
        // With the centre at x 500 and the part's origin at 700 the offset is 200, and the drawing
        // is to go to x 300.
        const Point offset = part.clip()->toStage({}) - center;
        part.framing = {{center.x - std::abs(offset.x), Global::height() / 1.8 - std::abs(offset.y)},
                        drawing->scaleX()};
    }

    // Measuring has left the drawing at the last part's zoom, so it is put where the first zoom is
    // to start.
    Utilities::scalingHeight(drawing, 1);
    Utilities::placing(drawing, 0.45 * Global::width() - drawing->width() / 2, 0);
}

void Step_By_Step_Coloring::startPart(int number)
{
    // Has to come first, as the new prompt and zoom are hung on the same scope and would be cut
    // off too.
    m_step.close();
    m_currentIndex = number;
    LessonPart& part = currentPart();
    part.offer();
    if (number == 1) {
        m_tools->previous->hide();
        m_tools->next->show();
    }
    if (const std::string prompt = m_lesson.entry.prompt(number); !prompt.empty())
        mixer().play(m_step, lessonSound(prompt));
    m_step.tween(m_lesson.drawing, framingTime).moveTo(part.framing.position).scaleTo(part.framing.scale).then([this] {
        awaitStrokes();
    });
}

void Step_By_Step_Coloring::awaitStrokes()
{
    m_tools->previous->setVisible(m_currentIndex > 1);
    armButtons();
    currentPart().takePresses(true);
    m_crayon->drawOn(m_step, currentPart().area());
}

void Step_By_Step_Coloring::armButtons()
{
    m_buttons.onTap(m_tools->next, [this] { moveOn(); });
    m_buttons.onTap(m_tools->previous, [this] { goBack(); });
}

void Step_By_Step_Coloring::beginStroke(Point finger)
{
    // A new stroke cancels the running count, and the buttons stay dead until awaitRest arms them
    // again, so that a tap can't change the part under the finger.
    m_rest.close();
    m_buttons.close();
    currentPart().beginStroke(m_tools->eraser_used());
    m_tools->hitCheck->setPosition(finger);
}

void Step_By_Step_Coloring::followFinger(Point finger)
{
    m_tools->hitCheck->setPosition(finger);
    currentPart().markCheckpointsUnder(*m_tools->hitCheck);
}

void Step_By_Step_Coloring::awaitRest()
{
    armButtons();
    m_mouseTime = 0;
    m_rest.everyFrame([this] {
        // The count is compared before it goes up, so a new part is judged on the 211th frame
        // after the lift, about 3.5 seconds at 60 frames a second.
        if (m_mouseTime++ == (currentPart().isVisited() ? revisitRestFrames : restFrames))
            judgePart();
    });
}

void Step_By_Step_Coloring::judgePart()
{
    // One judgement for each lift: if the way has to be shown, no count runs until the next stroke
    // ends.
    m_rest.close();
    LessonPart& part = currentPart();
    if (part.isVisited() || isOnLastPart())
        return moveOn();
    if (!part.isTraced())
        return part.showTheWay();

    // moveOn finishes the part once more, so finish has to bear a second call.
    part.finish();
    const std::string praise = m_lesson.entry.praise(m_currentIndex);
    if (praise.empty())
        return moveOn();
    // By the clock, since a sound that is missing, or that the shell stops, reports no end.
    m_step.after(mixer().play(m_step, lessonSound(praise)).length(), [this] { moveOn(); });
}

void Step_By_Step_Coloring::moveOn()
{
    currentPart().finish();
    if (isOnLastPart())
        beginFinale();
    else
        startPart(m_currentIndex + 1);
}

void Step_By_Step_Coloring::goBack()
{
    // The previous button is hidden on the first part, so the number does not fall below 1.
    currentPart().putAway();
    startPart(m_currentIndex - 1);
}

void Step_By_Step_Coloring::beginFinale()
{
    m_step.close();
    m_tools->next->hide();
    m_tools->previous->hide();
    for (const ClipPtr& facePart : m_face_parts)
        facePart->show();
    m_finale.emplace(m_game, *m_tools,
                     LessonFinale::Setup{m_lesson.drawing, m_finaleFraming, m_overlay, m_lesson.onFinished});
}

} // namespace pipkinvale::coloring
