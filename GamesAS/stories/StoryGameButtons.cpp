/*
 * Puts up and takes down the two buttons of a story's steps, each held by a scope of its own.
 * Adding a button first removes the one before it, so a repeated call leaves no second button or
 * old tap handler.
 */
#include "GamesAS/stories/StoryGameButtons.h"

#include "GamesAS/kit/NextButton.h"
#include "shell/shared/Game.h"

namespace pipkinvale::stories {
namespace {

constexpr double buttonHeight = 0.09;

} // namespace

void StoryGameButtons::addNextButton(Action onTap, double across)
{
    removeNextButton();
    mc_Next = placeNextButton(m_next, std::move(onTap), buttonHeight);
    mc_Next->setPosition(Global::at(across, 1));
}

void StoryGameButtons::addPreviousButton(Action onTap)
{
    removePreviousButton();
    mc_prev = Library::create("prevBtn");
    mc_prev->setName("prevBtn");
    Utilities::layOut(mc_prev, buttonHeight, Global::at(0, 1));
    m_previous.attach(mc_prev, stage().handle());
    m_previous.onTap(mc_prev, std::move(onTap));
}

void StoryGameButtons::removeNextButton()
{
    // Also runs when there is no button, as on the first add.
    m_next.close();
    mc_Next = nullptr;
}

void StoryGameButtons::removePreviousButton()
{
    m_previous.close();
    mc_prev = nullptr;
}

} // namespace pipkinvale::stories
