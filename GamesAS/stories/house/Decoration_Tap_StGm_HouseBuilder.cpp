/*
 * Changes the parts of a house by taps and keeps each choice in an object shared with whoever made
 * this step. Loading puts the stored choices on the house and marks them in the picker, and
 * picked() later updates the same three places. While firstTime holds, the hand points at a
 * category and then at a suggested option; the first pick removes it and lights the tick.
 */
#include "GamesAS/stories/house/Decoration_Tap_StGm_HouseBuilder.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/stories/Tick.h"
#include "GamesAS/stories/house/Panels.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {

void Decoration_Tap_StGm_HouseBuilder::loadGame(const ClipPtr& story)
{
    m_view = story->child("mainMovieClip");
    const ClipPtr tick = setUpPanels(m_view);
    dimTick(tick);
    // Builds m_picker, which the loop below needs for its marks.
    offerParts();

    for (int category = 1; category <= int(categoryButtons(*m_view).size()); ++category) {
        // A stored 3 for category 1 puts "mainTarget.o1target" on frame 3 and marks option 3.
        partOf(category)->gotoAndStop((*selectedArr)[category]);
        m_picker->markOption(category, (*selectedArr)[category]);
    }
    m_hand = m_view->child("tapHand");
    pointHandAt(m_hand, *m_view->child("panel.o1"));
}

ClipPtr Decoration_Tap_StGm_HouseBuilder::partOf(int category) const
{
    return m_view->child("mainTarget.o" + std::to_string(category) + "target");
}

void Decoration_Tap_StGm_HouseBuilder::offerParts()
{
    m_picker.emplace(m_step,
                     pickerFor(m_view, {.onOpen = [this](int) { opened(); },
                                        .onShow = [this](int category) { shown(category); },
                                        .onPick = [this](int category, int number) { picked(category, number); }}));
}

void Decoration_Tap_StGm_HouseBuilder::opened()
{
    play(openPanelSound);
    if (firstTime)
        hideAndRewind(m_hand);
}

void Decoration_Tap_StGm_HouseBuilder::shown(int category)
{
    play(optionsPopSound);
    if (firstTime)
        pointHandAt(m_hand, *m_picker->option(category, suggestedOption));
}

void Decoration_Tap_StGm_HouseBuilder::picked(int category, int number)
{
    play(pickUpSound);
    // The tick is lit once, by the first pick; choices restored from before do not light it.
    if (firstTime) {
        firstTime = false;
        hideAndRewind(m_hand);
        lightTick(m_step, m_view->child("rightSign"), [this] { finishWithVictory(); });
    }
    // The mark, the house and the stored number must stay equal, since the next load rebuilds the
    // first two from the third.
    m_picker->markOption(category, number);
    partOf(category)->gotoAndStop(number);
    (*selectedArr)[category] = number;
}

} // namespace pipkinvale::stories
