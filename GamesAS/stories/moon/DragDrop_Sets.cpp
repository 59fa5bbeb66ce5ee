#include "GamesAS/stories/moon/DragDrop_Sets.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "platform/input/Input.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int atRest = 1;
constexpr int held = 2;
constexpr Duration hintTime = 1500ms;
constexpr Duration zoomTime = 200ms;

constexpr const char* missSound = "CommonSounds/y_activities/Wrong.mp3";
constexpr const char* arriveSound = "CommonSounds/Sfx/SfxWindChime2.mp3";

bool isThing(const ClipPtr& clip)
{
    return clip->name().starts_with("o");
}

} // namespace

void DragDrop_Sets::loadGame(const ClipPtr& story)
{
    m_play = story->child("mainMovieClip");
    m_confity = story->child("confity");
    hideAndRewind(m_confity);
    Utilities::fillScreen(m_play);
    Utilities::fillScreen(m_confity);

    m_panel = m_play->child("panel");
    placePanel();
    m_stars = m_play->child("stars");
    m_stars->gotoAndStop(1);
    for (const ClipPtr& set : m_panel->clips("set")) {
        ++m_sets;
        set->hide();
    }
    m_countStar = m_play->find("CountStar");
    if (m_countStar)
        m_countStar->gotoAndStop(1);
    for (const ClipPtr& target : m_play->clips("target"))
        target->gotoAndStop(1);

    m_hand = m_play->child("dragHand");
    m_hand->setIgnoresPointer(true);
    const ClipPtr first = m_panel->child("set1.o1");
    loopHint(m_play->fromStage(first->toStage({})), m_play->child("o1target")->position());
    readyNextSet();
}

void DragDrop_Sets::placePanel()
{
    const bool standsUp = m_panel->height() > m_panel->width();
    const Point edge = standsUp ? Global::at(1, 0.5) : Global::at(0.5, 1);
    m_panel->setPosition(m_panel->parent()->fromStage(edge));
}

void DragDrop_Sets::loopHint(Point home, Point target)
{
    m_hand->setPosition(home);
    m_hint.tween(m_hand, hintTime).moveTo(target).ease(Ease::QuintInOut).onBeat(hintBeat).then([this, home, target] {
        loopHint(home, target);
    });
}

void DragDrop_Sets::readyNextSet()
{
    if (++m_set > m_sets)
        return finishWithConfetti(m_confity, {cheerSound});
    const ClipPtr set = m_panel->child("set" + std::to_string(m_set));
    set->show();
    for (const ClipPtr& thing : set->clips()) {
        if (!isThing(thing))
            continue;
        ++m_toDrop;
        const double scale = thing->scaleX();
        thing->setScale(0);
        m_step.tween(thing, zoomTime).scaleTo(scale).ease(Ease::Linear);
        thing->gotoAndStop(atRest);
        arm(thing);
    }
}

void DragDrop_Sets::arm(const ClipPtr& thing)
{
    m_step.onPress(thing, m_step.once<>([this, thing] { lift(thing); }));
}

void DragDrop_Sets::lift(const ClipPtr& thing)
{
    m_hint.close();
    m_hand->hide();

    const ClipPtr set = thing->parent()->asClip();
    m_held = {thing, set, set->indexOf(*thing), thing->position(), thing->scaleX()};
    thing->gotoAndStop(held);
    m_play->add(thing);
    thing->setScale(m_play->child(thing->name() + "target")->scaleX());
    thing->setPosition(m_play->fromStage(Input::current().pointer()));
    m_dragging.drag(thing, [this] { drop(); });
    m_dragging.on(storyClip(), Touch::Out, [this] { drop(); });
}

void DragDrop_Sets::drop()
{
    m_dragging.close();
    const ClipPtr target = m_play->child(m_held.thing->name() + "target");
    if (m_held.thing->hitTestObject(*target))
        arrive(target);
    else
        putBack();
}

void DragDrop_Sets::arrive(const ClipPtr& target)
{
    play(arriveSound);
    m_held.thing->hide();
    target->nextFrame();
    if (m_countStar)
        m_countStar->nextFrame();
    hideWhatTheFrameSays(*target);

    m_stars->setPosition(target->position());
    m_stars->gotoAndPlay(1);
    m_step.atFrame(m_stars, m_stars->totalFrames(), [this] { m_stars->gotoAndStop(1); });
    m_held = {};
    if (--m_toDrop == 0)
        readyNextSet();
}

void DragDrop_Sets::putBack()
{
    const Held held = std::exchange(m_held, {});
    held.set->addAt(held.thing, held.depth);
    held.thing->setPosition(held.position);
    held.thing->setScale(held.scale);
    held.thing->gotoAndStop(atRest);
    arm(held.thing);
    play(missSound);
}

void DragDrop_Sets::hideWhatTheFrameSays(const Clip& target)
{
    // A label such as "visible_glow1" hides the play area's "glow1".
    const std::string& label = target.frameLabel();
    if (label.find("visible") == std::string::npos)
        return;
    const auto first = label.find('_');
    const auto second = label.find('_', first + 1);
    if (first == std::string::npos)
        return;
    if (const ClipPtr named = m_play->find(label.substr(first + 1, second - first - 1)))
        named->hide();
}

} // namespace pipkinvale::stories
