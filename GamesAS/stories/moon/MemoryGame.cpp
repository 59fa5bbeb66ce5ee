/*
 * Runs two rounds of copying lights. startRound() clears up after the round before, showLight()
 * lights the round's lights one by one on a timer, and awaitTap() then takes taps in the same
 * order, setting a handler only on the light that is due. tapped() leads to the next light, the
 * second round or the confetti. The hand glides to the due light in a scope of its own, m_slide,
 * so that a glide can be cut short.
 */
#include "GamesAS/stories/moon/MemoryGame.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int dark = 1;
constexpr int lit = 2;
constexpr Duration beat = 1000ms;
constexpr Duration betweenRounds = 2000ms;
constexpr Duration slideTime = 500ms;
constexpr double handHeight = 0.05;

constexpr const char* demonstrationSound = "CommonSounds/Sfx/Sfx wrong.mp3";
constexpr const char* rightSound = "CommonSounds/Sfx/SfxWindChime4.mp3";

} // namespace

void MemoryGame::loadGame(const ClipPtr& story)
{
    m_play = story->child("AllObject");
    m_confity = story->child("confity");
    Utilities::fillScreen(m_play);
    Utilities::fillScreen(m_confity);
    hideAndRewind(m_confity);

    m_starPanel = m_play->child("starPanel");
    m_starPanel->gotoAndStop(1);
    if (Global::isAdsSupported())
        m_starPanel->setPosition(m_play->fromStage(Global::at(1, 0)));
    m_tapHand = m_play->child("tapHand");
    Utilities::scalingHeight(m_tapHand, handHeight);
    m_tapHand->setIgnoresPointer(true);
    hideAndRewind(m_tapHand);

    m_rounds = {firstThree("o"), firstThree("nxt")};
    for (const Lights& lights : m_rounds)
        darken(lights);
    m_step.after(beat, [this] { startRound(0); });
}

MemoryGame::Lights MemoryGame::firstThree(std::string_view fragment) const
{
    Lights lights;
    // The order of the children is the order in which the lights are shown and tapped. "o" fits
    // any name with that letter, so a new child placed before the lights could be taken for one.
    std::size_t found = 0;
    for (const ClipPtr& child : m_play->clips())
        if (found < lights.size() && child != m_starPanel && child != m_tapHand &&
            child->name().find(fragment) != std::string::npos)
            lights[found++] = child;
    // Too few matches would leave null entries, which the later steps use without a test.
    if (found < lights.size())
        throw MissingPart(m_play->sourcePath() + " holds fewer than three lights named with " + std::string(fragment));
    return lights;
}

void MemoryGame::startRound(int round)
{
    if (round > 0) {
        darken(m_rounds[round - 1]);
        m_starPanel->gotoAndStop(1);
    }
    showLight(round, 0);
}

void MemoryGame::showLight(int round, int shown)
{
    // Lights stay lit as the next ones come on: with three in a round, they light at 0, 1 and 2
    // seconds and all go dark at 3, when the taps begin.
    if (shown == lightsPerRound) {
        darken(m_rounds[round]);
        return awaitTap(round, 0);
    }
    m_rounds[round][shown]->gotoAndStop(lit);
    play(demonstrationSound);
    m_step.after(beat, [this, round, shown] { showLight(round, shown + 1); });
}

void MemoryGame::awaitTap(int round, int index)
{
    const ClipPtr light = m_rounds[round][index];
    m_step.onTap(light, m_step.once<>([this, round, index] { tapped(round, index); }));
    // The hand comes out of hiding at the first light of a round, and then moves on in sight.
    slideHandTo(light, index == 0);
}

void MemoryGame::slideHandTo(const ClipPtr& light, bool showsOnArrival)
{
    m_slide.close();
    m_slide.tween(m_tapHand, slideTime).moveTo(light->position()).ease(Ease::Linear).then([this] {
        showAndPlay(m_tapHand);
    });
    if (showsOnArrival)
        m_tapHand->hide();
}

void MemoryGame::tapped(int round, int index)
{
    // The panel starts each round on frame 1, so the first tap shows frame 2.
    m_starPanel->gotoAndStop(index + 2);
    play(rightSound);
    m_rounds[round][index]->gotoAndStop(lit);
    m_tapHand->gotoAndStop(1);

    if (index + 1 < lightsPerRound)
        return awaitTap(round, index + 1);
    // A quick tap can come before the hand arrives; without this, the end of the glide would show
    // the hand again.
    m_slide.close();
    m_tapHand->hide();
    if (round == 0)
        m_step.after(betweenRounds, [this] { startRound(1); });
    else
        finishWithConfetti(m_confity, {cheerSound});
}

void MemoryGame::darken(const Lights& lights)
{
    for (const ClipPtr& light : lights)
        light->gotoAndStop(dark);
}

} // namespace pipkinvale::stories
