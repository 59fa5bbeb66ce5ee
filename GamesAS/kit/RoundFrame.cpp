/*
 * Stages the end of a won round. Winning drops any finale still open, counts the round and lays
 * the scaled confetti on the stage, with the sound if there is one. Once the confetti has played
 * through, it leaves the stage, the game's own hook runs, and the shell gets the next round to go
 * on with.
 */
#include "GamesAS/kit/RoundFrame.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Game.h"

namespace pipkinvale {
namespace {

constexpr double confettiCover = 1.01;

void spread(const ClipPtr& confetti, ConfettiSpread spread)
{
    if (spread == ConfettiSpread::AcrossWidth)
        confetti->scaleToWidth(confettiCover * Global::width());
    else
        confetti->scaleToHeight(confettiCover * Global::height());
    confetti->setPosition(Global::stageCenter());
}

} // namespace

Handle playConfettiThrough(Scope& scope, const ClipPtr& confetti, Action then)
{
    confetti->setIgnoresPointer(true);
    return playThrough(scope, confetti, [confetti, then = std::move(then)] {
        hideAndRewind(confetti);
        then();
    });
}

void RoundFrame::win(const Finale& finale, Action nextRound)
{
    m_finale.close();
    ++m_roundsWon;
    const ClipPtr& confetti = finale.confetti;
    const ClipPtr stage = platform::stage().handle();
    m_finale.attach(confetti, stage);
    // Attaching has already put the confetti on the stage; adding it again moves it under the
    // topmost child.
    if (finale.spread == ConfettiSpread::AcrossHeight)
        stage->addBelowTop(confetti);
    spread(confetti, finale.spread);
    if (!finale.sound.empty())
        sounds().playSound(m_game, finale.sound);
    playConfettiThrough(m_finale, confetti, [this, confetti, finale, nextRound = std::move(nextRound)] {
        confetti->removeFromParent();
        if (finale.confettiEnded)
            finale.confettiEnded();
        // Passes the count as it stands when the confetti ends.
        mainScript().adsForGames(m_game, nextRound, m_roundsWon);
    });
}

} // namespace pipkinvale
