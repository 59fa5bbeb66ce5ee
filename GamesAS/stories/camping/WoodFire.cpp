/*
 * Fills a fire pit with logs on top of PlacingStep and then lights it. Each placed log is hidden
 * and the pit moves on a frame in its stead, so the pile is drawn by the pit alone; once
 * PlacingStep calls allPlaced, a flame flies over and gives way to the burning frame.
 */
#include "GamesAS/stories/camping/WoodFire.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int logCount = 7;
constexpr int atRest = 1;
constexpr int held = 2;
/// The pit is empty on its first frame, and has one more log on each of the next.
constexpr int burning = logCount + 2;
constexpr Duration flightTime = 400ms;
constexpr double landedFlameScale = 0.9;

} // namespace

WoodFire::WoodFire() : PlacingStep({.pickSound = pickUpSound, .wrongSound = wrongDropSound, .dropsOnLeaving = true}) {}

void WoodFire::loadGame(const ClipPtr& story)
{
    m_camp = story->child("activity_mc");
    m_pit = m_camp->child("targetFire");
    m_hand = m_camp->child("dragHand");
    m_pit->gotoAndStop(1);
    m_camp->child("fire")->hide();
    Utilities::fillScreen(m_camp, 1.02);
    hideAndRewind(m_camp->child("Confity"));

    for (int number = 1; number <= logCount; ++number) {
        const ClipPtr log = m_camp->child("o" + std::to_string(number));
        log->gotoAndStop(atRest);
        offer({.clip = log,
               .places = {m_pit},
               .onLift = [this, log] { onDown(log); },
               .onPlaced = [this, log](std::size_t) { stack(log); },
               .onMiss = [this, log] { putBack(log); }});
    }
}

void WoodFire::onDown(const ClipPtr& log)
{
    hideAndRewind(m_hand);
    log->gotoAndStop(held);
}

void WoodFire::stack(const ClipPtr& log)
{
    hideAndRewind(log);
    // Relies on placedCount() already including this log: the third log shows frame 4 and the
    // seventh frame 8, which leaves 9 for `burning`.
    m_pit->gotoAndStop(1 + placedCount());
}

void WoodFire::putBack(const ClipPtr& log)
{
    log->gotoAndStop(atRest);
    // The hint returns after a miss only while the pit is still empty.
    if (placedCount() > 0)
        return;
    m_hand->raise();
    showAndPlay(m_hand);
}

void WoodFire::allPlaced()
{
    play("CommonSounds/other sounds/FireIgnition1.mp3");
    const ClipPtr flame = m_camp->child("fire");
    flame->show();
    // Both clips are children of m_camp, so the pit's position can serve as the flame's target
    // unconverted.
    m_step.tween(flame, flightTime).moveTo(m_pit->position()).scaleTo(landedFlameScale).then([this, flame] {
        flame->hide();
        m_pit->gotoAndStop(burning);
        finishWithConfetti(m_camp->child("Confity"));
    });
}

} // namespace pipkinvale::stories
