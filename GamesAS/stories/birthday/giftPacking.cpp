/*
 * Packs a gift in three rounds, toy, paper and ribbon, that share one option panel and one tick.
 * begin sets up a round under m_choosing, and each choice then runs under m_choice: choose clears
 * the previous choice, an animation plays, and lightTickAfter lights the tick, whose tap starts
 * the next round or finishes. A new choice before that tap starts the wait for the tick over.
 * Paper and ribbon choices are written to the shared Gift, which then shows itself on the view.
 */
#include "GamesAS/stories/birthday/giftPacking.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/kit/Tinting.h"
#include "GamesAS/stories/birthday/Sounds.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int optionCount = 4;
constexpr Duration slideTime = 1s;
/// How far the option panel comes out, as a fraction of its width.
constexpr double slideReach = 0.75;
constexpr Duration hintTime = 1s;

} // namespace

void giftPacking::loadGame(const ClipPtr& story)
{
    m_view = story->child("overallView");
    Utilities::fillScreen(m_view);
    m_view->child("box")->gotoAndStop(1);
    m_gift->showOn(*m_view);
    for (const ClipPtr& toy : m_view->clips("dragobject"))
        toy->hide();
    Utilities::placeOnStage(m_view->child("panel"), Global::at(1, 0.5));

    m_options = m_view->child("subPanel");
    m_options->gotoAndStop(1);
    m_optionsWidth = m_options->width();

    const ClipPtr tick = m_view->child("rightSign");
    tick->gotoAndStop(1);
    // True is the tick's waiting look; lightTickAfter passes false to light it.
    setMarked(*tick, true);
    Utilities::placeOnStage(tick, Global::at(0, 1));
    m_view->child("tapHand1")->hide();
    begin(Task::Toy);
}

void giftPacking::begin(Task task)
{
    m_choosing.close();
    m_task = task;
    m_chosen = nullptr;
    m_needsHint = true;
    const ClipPtr panel = m_view->child("panel");
    // The current task's marker is the one that gets false: for Task::Paper, choose2 gets false
    // and the others true.
    for (const ClipPtr& marker : panel->clips("choose"))
        setMarked(*marker, marker->name() != "choose" + std::to_string(int(task)));

    m_options->gotoAndStop(int(task));
    for (const ClipPtr& hand : m_options->clips("Hand"))
        hand->hide();
    for (int number = 1; number <= optionCount; ++number) {
        const ClipPtr option = m_options->child("o" + std::to_string(number));
        if (task == Task::Toy)
            m_choosing.onPress(option, [=, this] { liftToy(option, number); });
        else
            m_choosing.onTap(option, [=, this] { decorate(option, number); });
    }
    // The options start one width to the right of `panel` and end three quarters of a width to its
    // left: with panel x 1000 and width 200 they slide from 1200 to 850.
    m_options->setPosition(panel->position() + Point{m_optionsWidth, 0});
    m_choosing.tween(m_options, slideTime).x(panel->x() - slideReach * m_optionsWidth).then([this] { showHint(); });
}

void giftPacking::showHint()
{
    // The options listen while the panel is still sliding, so a choice may come before this call
    // and make the hint pointless.
    if (!m_needsHint)
        return;
    const ClipPtr first = m_options->child("o1");
    if (m_task == Task::Toy) {
        glideHand(m_hint, m_options->child("dragHand"), first->toStage({}), m_view->child("hitty")->toStage({}),
                  hintTime);
        return;
    }
    const ClipPtr hand = m_options->child("tapHand" + std::to_string(int(m_task)));
    pointHandAt(hand, *first);
    if (m_task == Task::Ribbon)
        hand->moveBy({0, -hand->width() / 2});
    m_hint.onClose([hand] { hand->hide(); });
}

void giftPacking::liftToy(const ClipPtr& option, int number)
{
    // A packed toy stays chosen, so pressing its option again does nothing. A miss clears
    // m_chosen, and the same toy can be lifted again.
    if (option == m_chosen)
        return;
    play(birthday::pickSound);
    // Must come before the drag, because choose closes m_choice, which is about to hold it.
    choose(option);
    m_view->child("box")->gotoAndStop(1);
    const ClipPtr toy = m_view->child("dragobject" + std::to_string(number));
    Utilities::placeOnStage(toy, option->toStage({}));
    toy->show();
    m_choice.drag(toy, [=, this] { dropToy(toy, number); });
}

void giftPacking::dropToy(const ClipPtr& toy, int number)
{
    toy->hide();
    if (!toy->hitTestObject(*m_view->child("hitty"))) {
        play(birthday::missSound);
        return choose(nullptr);
    }
    play(birthday::dropSound);
    m_view->child("box")->gotoAndStop(number + 1);
    lightTickAfter("box.packingAnimation");
}

void giftPacking::decorate(const ClipPtr& option, int number)
{
    play(birthday::pickSound);
    choose(option);
    // The gift stores one more than the option's number: option 3 stores 4.
    const bool isPaper = m_task == Task::Paper;
    (isPaper ? m_gift->giftWrapper : m_gift->giftRibbon) = number + 1;
    m_gift->showOn(*m_view);
    lightTickAfter(isPaper ? "wrapedboxes.wrappingAnimation" : "ribbons.ribbonAnimation");
}

void giftPacking::choose(const ClipPtr& option)
{
    m_needsHint = false;
    m_hint.close();
    // Closing runs the onClose set by lightTickAfter, so a lit tick goes dark before the new
    // animation.
    m_choice.close();
    if (m_chosen)
        setMarked(*m_chosen, false);
    m_chosen = option;
    if (m_chosen)
        setMarked(*m_chosen, true);
}

void giftPacking::lightTickAfter(const std::string& animation)
{
    playThrough(m_choice, m_view->child(animation), [this] {
        const ClipPtr tick = m_view->child("rightSign");
        const ClipPtr hand = m_view->child("tapHand1");
        setMarked(*tick, false);
        pointHandAt(hand, *tick);
        m_choice.onTap(tick, [this] { tickTapped(); });
        m_choice.onClose([tick, hand] {
            setMarked(*tick, true);
            hand->hide();
        });
    });
}

void giftPacking::tickTapped()
{
    play("CommonSounds/Sfx/SfxComputerError4.mp3");
    if (m_task == Task::Ribbon)
        finish();
    else
        begin(Task(int(m_task) + 1));
}

} // namespace pipkinvale::stories
