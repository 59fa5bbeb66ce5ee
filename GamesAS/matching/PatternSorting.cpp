/*
 * Plays rounds of pattern completion, one scene frame after another. `setGame` shows the drawn
 * pattern, empties two slots and opens the choices. A press goes through `pickUp` and the drag to
 * `drop`, which ends in `fill` or `sendBack`, and both open the choices again when their tweens
 * are done. The choices themselves never move: one proxy clip, `dragObj`, travels for the pressed
 * one. `m_choices` stays closed from the press until those tweens end, so one piece at most is
 * under way.
 */
#include "GamesAS/matching/PatternSorting.h"

#include "GamesAS/kit/ClipWatch.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <numeric>

namespace pipkinvale::matching {
namespace {

constexpr int choiceCount = 3;
constexpr double pulseScale = 1.3;
constexpr Duration pulseTime = 500ms;
constexpr Duration returnTime = 500ms;

const std::string folder = "SWFandMusic/Sorting Games/Music/";
const std::string pickSound = folder + "pick.mp3";
const std::string rightSound = folder + "right.mp3";
const std::string wrongSound = "CommonSounds/emotions/UhohLady1.mp3";
const std::string victorySound = folder + "victory.mp3";

} // namespace

void PatternSorting::setHome(const ClipPtr& clip, const std::string&)
{
    m_mainAct = clip->child("mainAct");
    Utilities::fillScreen(m_mainAct);
    m_confetti = clip->child("confety");
    Utilities::fillScreen(m_confetti);
    m_confetti->gotoAndStop(1);
    hideAndRewind(part("star"));
    const ClipPtr proxy = part("dragObj");
    proxy->gotoAndStop(1);
    proxy->hide();
    proxy->setPosition({-Global::width(), -Global::height()});

    // Shuffled here and not again: `m_cntArr` walks the scenes in this order and wraps to 0 after
    // the last.
    m_arr.resize(std::size_t(m_mainAct->totalFrames()));
    std::iota(m_arr.begin(), m_arr.end(), 1);
    dice().shuffle(m_arr);
    sounds().playBG(m_game, musicOf(*clip));
    setGame();
}

void PatternSorting::removeAllStuff()
{
    sounds().stopBG();
    sounds().stopAllSounds();
    m_game.close();
}

std::vector<ClipPtr> PatternSorting::choices() const
{
    std::vector<ClipPtr> all;
    for (int number = 1; number <= choiceCount; ++number)
        all.push_back(part("dragObj_" + std::to_string(number)));
    return all;
}

void PatternSorting::setGame()
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_filled = 0;
    m_mainAct->gotoAndStop(m_arr[m_cntArr]);
    const ClipPtr proxy = part("dragObj");
    proxy->gotoAndStop(1);
    proxy->hide();
    // Read before a drag can change it, for `sendBack` tweens the proxy to the choice's scale and
    // `putProxyAway` sets this one again.
    m_proxyScale = proxy->scaleX();

    const PatternRound round = drawPattern(dice(), slot(0)->totalFrames(), m_countLevel);
    for (int index = 0; index < slotCount; ++index)
        slot(index)->gotoAndStop(round.slots[std::size_t(index)]);
    const std::vector<ClipPtr> all = choices();
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->gotoAndStop(round.choices[i]);
        all[i]->show();
    }
    for (std::size_t i = 0; i < m_gaps.size(); ++i) {
        const int index = round.gaps[i];
        // The new `Gap` also clears `filled` from the round before.
        m_gaps[i] = {.slot = index, .answer = round.slots[std::size_t(index)]};
        slot(index)->gotoAndStop(1);
    }
    offerChoices();
}

void PatternSorting::offerChoices()
{
    m_choices.close();
    for (const ClipPtr& choice : choices())
        m_choices.onPress(choice, [this, choice] { pickUp(choice); });
}

void PatternSorting::pickUp(const ClipPtr& choice)
{
    m_choices.close();
    choice->hide();
    const ClipPtr proxy = part("dragObj");
    // The proxy's frames lie one behind those of the choices: item 4 is frame 3 here, and `fits`
    // adds the 1 back.
    proxy->gotoAndStop(choice->currentFrame() - 1);
    proxy->setPosition(choice->position());
    proxy->raise();
    proxy->show();
    sounds().playSound(m_game, pickSound);
    m_drag.drag(proxy, [this, choice] { drop(choice); });
}

bool PatternSorting::fits(const Gap& gap) const
{
    const ClipPtr proxy = part("dragObj");
    return !gap.filled && proxy->hitTestObject(*slot(gap.slot)) && proxy->currentFrame() + 1 == gap.answer;
}

void PatternSorting::drop(const ClipPtr& choice)
{
    // Both gaps may want the same item, as in AAB with the first two slots empty. The first one
    // still open under the proxy takes it, and the choice is shown again for the other.
    for (Gap& gap : m_gaps)
        if (fits(gap))
            return fill(gap, choice);
    sendBack(choice);
}

void PatternSorting::fill(Gap& gap, const ClipPtr& choice)
{
    const ClipPtr filled = slot(gap.slot);
    filled->gotoAndStop(gap.answer);
    gap.filled = true;
    sounds().playSound(m_game, rightSound);
    putProxyAway(choice);
    ++m_filled;

    const ClipPtr star = part("star");
    star->setPosition(filled->position());
    star->raise();
    showAndPlay(star);
    m_drag.atFrame(star, star->totalFrames(), [star] { hideAndRewind(star); });

    const double ownScale = filled->scaleX();
    // Growing to 1.3 and going back to the slot's own scale takes 1 second in all, and only then
    // can the next press or the win come.
    m_drag.tween(filled, pulseTime).scaleTo(pulseScale).then([this, filled, ownScale] {
        m_drag.tween(filled, pulseTime).scaleTo(ownScale).then([this] {
            // This opens the choices even when the last gap is filled; `gameOver` closes them
            // again at once.
            offerChoices();
            if (m_filled == int(m_gaps.size()))
                gameOver();
        });
    });
}

void PatternSorting::sendBack(const ClipPtr& choice)
{
    sounds().playSound(m_game, wrongSound);
    m_drag.tween(part("dragObj"), returnTime).moveTo(choice->position()).scaleTo(choice->scaleX()).then([this, choice] {
        putProxyAway(choice);
        offerChoices();
    });
}

void PatternSorting::putProxyAway(const ClipPtr& choice)
{
    const ClipPtr proxy = part("dragObj");
    proxy->hide();
    proxy->setScale(m_proxyScale);
    proxy->setPosition({-Global::width(), -Global::height()});
    choice->show();
}

void PatternSorting::gameOver()
{
    AdsHandler::hideBannerAd_forTop();
    m_choices.close();
    // `drawPattern` gets this count for the next round, so the sixth round, with 5 won, is the
    // first whose gaps may lie apart.
    ++m_countLevel;
    m_rounds.win({.confetti = m_confetti,
                  .sound = victorySound,
                  .spread = ConfettiSpread::AcrossHeight,
                  .confettiEnded = [this] { m_cntArr = (m_cntArr + 1) % m_arr.size(); }},
                 [this] { setGame(); });
}

} // namespace pipkinvale::matching
