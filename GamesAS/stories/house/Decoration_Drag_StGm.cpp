/*
 * Lets the child move copies of things between a stock and the scene. An option that is taken
 * hands over a copy, which is dragged and then either given back or left in place; a placed copy
 * has its own press, through which it can be moved again or binned. firstTime steers the hint hand
 * and turns false when the first copy is taken, which ends the hints for good.
 */
#include "GamesAS/stories/house/Decoration_Drag_StGm.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/stories/Tick.h"
#include "GamesAS/stories/house/Panels.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr const char* stickSound = "CommonSounds/Sfx/Sfx stick.mp3";
constexpr const char* backSound = "CommonSounds/Sfx/Sfx downnew.mp3";
constexpr const char* binSound = "CommonSounds/house/dustbin.mp3";
/// The bin's lid is open on this frame of its timeline.
constexpr int binOpen = 14;
constexpr Duration handGlide = 1500ms;

} // namespace

void Decoration_Drag_StGm::loadGame(const ClipPtr& story)
{
    m_view = story->child("mainMovieClip");
    // The tick stays dim until placed() lights it, so the game cannot be finished by it before
    // something has been set down.
    dimTick(setUpPanels(m_view));
    m_picker.emplace(m_step, pickerFor(m_view, {.onOpen = [this](int) { opened(); },
                                                .onShow = [this](int category) { shown(category); }}));
    stockOptions();

    m_hand = m_view->child("tapHand");
    pointHandAt(m_hand, *m_view->child("panel.o1"));
    const ClipPtr bin = m_view->child("dustbin");
    bin->raise();
    // It waits out of sight to the left of its corner.
    const Point corner = Global::at(0, 1);
    m_dustbin.emplace(m_step, bin, binOpen, binOpen + 1,
                      Dustbin::Places{.out = corner, .parked = corner - Point{2 * Global::width(), 0}});
}

void Decoration_Drag_StGm::stockOptions()
{
    // The pool has to exist before the loop adds kinds to it.
    m_stock.emplace([this](const ClipPtr& copy, const ClipPtr& option, Point) { takeOut(copy, option); });
    // The underscore in the prefix keeps category 1 apart from a category 10: "o1_" does not occur
    // in "o10_2".
    for (int category = 1; category <= int(categoryButtons(*m_view).size()); ++category)
        for (const ClipPtr& option : m_view->child("subPanel")->clips("o" + std::to_string(category) + "_")) {
            // Copies are found by name: with `copies` at 3, option "o1_2" looks for "o1_2_1" to
            // "o1_2_3". Names that are not found are skipped, so a kind may hold fewer.
            std::vector<ClipPtr> stock;
            for (int k = 1; k <= copies; ++k)
                if (const ClipPtr copy = m_view->find(option->name() + "_" + std::to_string(k)))
                    stock.push_back(copy);
            m_stock->addKind(m_step, option, stock);
        }
}

void Decoration_Drag_StGm::opened()
{
    play(openPanelSound);
    if (firstTime)
        hideAndRewind(m_hand);
}

void Decoration_Drag_StGm::shown(int category)
{
    play(optionsPopSound);
    if (!firstTime)
        return;
    // Several categories may be shown before anything is taken, so the glide for the one before
    // has to end first.
    m_hint.close();
    m_hand->gotoAndStop(1);
    // The glide runs from the suggested option to a point a quarter across the screen and halfway
    // down, to show a drag and not a tap.
    glideHand(m_hint, m_hand, m_picker->option(category, suggestedOption)->toStage({}), Global::at(0.25, 0.5),
              handGlide)
        .ease(Ease::QuintInOut);
}

void Decoration_Drag_StGm::takeOut(const ClipPtr& copy, const ClipPtr& option)
{
    play(pickUpSound);
    if (firstTime) {
        firstTime = false;
        m_hint.close();
        hideAndRewind(m_hand);
    }
    // The copy takes the option's exact place on the stage, so the option itself seems to be
    // lifted. dropTaken() shows it again.
    option->hide();
    Utilities::placeOnStage(copy, option->toStage({}));
    m_step.drag(copy, [this, copy, option] { dropTaken(copy, option); });
}

void Decoration_Drag_StGm::dropTaken(const ClipPtr& copy, const ClipPtr& option)
{
    // Nothing new may stay on the tick either, which it would hide.
    if (isOverColumns(*copy) || copy->hitTestObject(*m_view->child("rightSign"))) {
        play(backSound);
        m_stock->giveBack(copy);
    } else {
        placed(copy);
    }
    // Shown whichever way the drop went, so that the option can be used again.
    option->show();
}

void Decoration_Drag_StGm::placed(const ClipPtr& copy)
{
    play(stickSound);
    m_step.onPress(copy, [this, copy] { moveAgain(copy); });
    lightTick(m_step, m_view->child("rightSign"), m_step.once<>([this] { finishWithVictory(); }));
}

void Decoration_Drag_StGm::moveAgain(const ClipPtr& copy)
{
    play(pickUpSound);
    // The bin comes out for copies that were already placed; a fresh one is returned by dropping
    // it over the columns.
    m_dustbin->open();
    copy->raise();
    m_step.drag(copy, [this, copy] { dropMoved(copy); });
}

void Decoration_Drag_StGm::dropMoved(const ClipPtr& copy)
{
    // Asked before the bin is closed below. Where a copy touches both the bin and a column, the
    // bin's sound wins, and the copy goes back to the stock either way.
    const bool binned = m_dustbin->catches(*copy);
    if (binned || isOverColumns(*copy)) {
        play(binned ? binSound : backSound);
        m_stock->giveBack(copy);
    } else {
        play(stickSound);
    }
    m_dustbin->close();
}

bool Decoration_Drag_StGm::isOverColumns(const Node& copy) const
{
    // Touching either column is enough; the copy need not lie wholly inside.
    for (const char* part : {"panel", "subPanel"})
        if (copy.hitTestObject(*m_view->child(part)))
            return true;
    return false;
}

} // namespace pipkinvale::stories
