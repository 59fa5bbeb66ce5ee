/*
 * Hands out the rocks one set at a time. loadGame() counts and hides the sets, then readyNextSet()
 * shows one and offers each of its rocks for dragging to the cart that shares its name. lift()
 * moves a rock from its set into the play area; from there it ends in arrive(), or in putBack()
 * after a miss. m_toDrop counts the rocks still to be carried, and the arrival that brings it to
 * zero readies the next set or, after the last, the confetti.
 */
#include "GamesAS/stories/moon/DragDrop_Sets.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Dragging.h"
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

bool isRock(const ClipPtr& clip)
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

    const ClipPtr first = m_panel->child("set1.o1");
    glideHand(m_hint, m_play->child("dragHand"), first->toStage({}), m_play->child("o1target")->toStage({}), hintTime)
        .ease(Ease::QuintInOut);
    readyNextSet();
}

void DragDrop_Sets::placePanel()
{
    const bool standsUp = m_panel->height() > m_panel->width();
    const Point edge = standsUp ? Global::at(1, 0.5) : Global::at(0.5, 1);
    m_panel->setPosition(m_panel->parent()->fromStage(edge));
}

void DragDrop_Sets::readyNextSet()
{
    // Sets have to be numbered from 1 without gaps. With three sets, the fourth call finds 4 > 3
    // and ends the game.
    if (++m_set > m_sets)
        return finishWithConfetti(m_confity, {cheerSound});
    const ClipPtr set = m_panel->child("set" + std::to_string(m_set));
    set->show();
    for (const ClipPtr& rock : set->clips()) {
        if (!isRock(rock))
            continue;
        // A set needs at least one rock, since only an arrival leads on to the next set.
        ++m_toDrop;
        rock->gotoAndStop(atRest);
        // The rock is offered before its zoom begins because offer() notes the scale to go back to
        // after a miss, and that has to be the full one.
        offer(rock, set);
        const double scale = rock->scaleX();
        m_step.tween(rock, zoomTime).scaleFrom(0).scaleTo(scale).ease(Ease::Linear);
    }
}

void DragDrop_Sets::offer(const ClipPtr& rock, const ClipPtr& set)
{
    const ClipPtr cart = m_play->child(rock->name() + "target");
    const InSet place{set->indexOf(*rock), rock->position(), rock->scaleX()};
    dragToTarget(m_step, rock,
                 {.target = cart,
                  .onLift = [this, rock, cart] { lift(rock, *cart); },
                  .onArrive = [this, rock, cart] { arrive(rock, cart); },
                  .onMiss = [this, rock, set, place] { putBack(rock, set, place); },
                  .letGoOnLeaving = storyClip()});
}

void DragDrop_Sets::lift(const ClipPtr& rock, const Clip& cart)
{
    m_hint.close();
    rock->gotoAndStop(held);
    // The rock changes parent here, so its scale and place are set afterwards, in the play area's
    // terms.
    m_play->add(rock);
    rock->setScale(cart.scaleX());
    rock->setPosition(m_play->fromStage(Input::current().pointer()));
}

void DragDrop_Sets::arrive(const ClipPtr& rock, const ClipPtr& cart)
{
    play(arriveSound);
    rock->hide();
    cart->nextFrame();
    if (m_countStar)
        m_countStar->nextFrame();
    // Called after the cart has moved on, so the label is that of its new frame.
    hideWhatTheFrameSays(*cart);

    m_stars->setPosition(cart->position());
    m_stars->gotoAndPlay(1);
    m_step.atFrame(m_stars, m_stars->totalFrames(), [this] { m_stars->gotoAndStop(1); });
    if (--m_toDrop == 0)
        readyNextSet();
}

void DragDrop_Sets::putBack(const ClipPtr& rock, const ClipPtr& set, const InSet& place)
{
    set->addAt(rock, place.depth);
    rock->setPosition(place.position);
    rock->setScale(place.scale);
    rock->gotoAndStop(atRest);
    play(missSound);
}

void DragDrop_Sets::hideWhatTheFrameSays(const Clip& cart)
{
    // A label such as "visible_glow1" hides the play area's "glow1".
    const std::string& label = cart.frameLabel();
    if (label.find("visible") == std::string::npos)
        return;
    const auto first = label.find('_');
    const auto second = label.find('_', first + 1);
    if (first == std::string::npos)
        return;
    // For "visible_glow1", first is 7 and second is npos; the count is then huge and substr()
    // stops at the end, giving "glow1". "visible_glow1_x" gives "glow1" too: second is 13 and the
    // count 13 - 7 - 1 = 5.
    if (const ClipPtr named = m_play->find(label.substr(first + 1, second - first - 1)))
        named->hide();
}

} // namespace pipkinvale::stories
