/*
 * Leads the child through the items in a cycle. `setHome` prepares the order of pairs, the music
 * and the first item; `startGame` then sets up the tracing, which reports back when the item is
 * done. From there the way goes through `celebrate` or `countTowardsVictory`, and `showNextItem`
 * closes the item's scope and calls `startGame` again. The next background is always chosen before
 * that step, because `startGame` shows what `m_nextNormalBG` holds. Work tied to `m_item` ends
 * with the item, while work tied to `m_game` lasts across items.
 */
#include "GamesAS/tracing/TracingGame.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/NextButton.h"
#include "shell/shared/Game.h"

namespace pipkinvale::tracing {
namespace {

// Item n stands on content frame 6 + n, so item 1 is on frame 7.
constexpr int framesBeforeItems = 6;
constexpr Duration clickInterval = 200ms;
constexpr double backgroundOverhang = 150;
/// On this frame of the success animation its background jumps to its own last frames, so that the next item's
/// background, which starts from its first, carries on from it.
constexpr int backgroundCueFrame = 111;
constexpr int backgroundLeadIn = 28;

void stretchOverScreen(const NodePtr& node, double overhang = 0)
{
    node->setWidth(Global::width() + overhang);
    node->setHeight(Global::height());
}

ClipPtr backgroundAnimationIn(const ClipPtr& clip)
{
    return clip->child("NormalBGContainer.selectedNormalBG.animation");
}

} // namespace

TracingGame::TracingGame(Stage& stage, TracingVariant variant)
    : GameModule(stage), m_variant(std::move(variant)), m_sounds(m_game, m_variant.soundSource),
      m_charMaskSelectedArr(m_variant.pairs), m_backgroundChoice(m_variant.lowestBackground)
{
}

void TracingGame::setHome(const ClipPtr& clip, const std::string&)
{
    m_content = clip;
    clip->gotoAndStop(1);
    if (const ClipPtr unused = clip->find("victoryAnimation"))
        hideAndRewind(unused);
    backgrounds()->gotoAndStop(1);
    fitBackground();

    // The plain order shuffles all rows together, so the same character may come twice running;
    // the interleaved one deals the characters in turn.
    if (m_variant.orderRule == OrderRule::interleaved)
        m_charMaskSelectedArr = ShuffleArray_withNegateBG2(m_charMaskSelectedArr, dice());
    else
        Utilities::ShuffleArray(m_charMaskSelectedArr);
    m_sounds.setMusic(musicOf(*clip));
    m_sounds.playMusic();

    // The choice has to precede `startGame`, which puts the background on that frame.
    select_bg();
    clip->gotoAndStop(framesBeforeItems + 1);
    startGame();
    // The timer outlives the items and looks up `m_tracing` at each tick, so it reaches the
    // present one. It is set after `startGame` because `m_tracing` is empty until then.
    m_game.every(clickInterval, [this] { m_tracing->playTracingSound(); });
    if (m_variant.hasNextButton)
        placeNextButton(m_game, [this] { moveOn(); });
}

void TracingGame::ReStartAfterVictory()
{
    // This silences everything, so the music has to be started after it.
    sounds().stopAllSounds();
    m_sounds.playMusic();
    moveOn();
}

void TracingGame::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void TracingGame::fitBackground() const
{
    if (m_variant.fitting == Fitting::itemByWidth)
        Utilities::scalingHeight(backgrounds(), 1.02);
    else if (Global::isWideScreen())
        stretchOverScreen(backgrounds(), backgroundOverhang);
    else
        Utilities::scalingHeight(backgrounds(), 1.01);
    backgrounds()->setPosition(Global::stageCenter());
}

void TracingGame::fitItem(const ClipPtr& letter) const
{
    if (m_variant.fitting == Fitting::itemByWidth)
        Utilities::scalingwidth(letter, 1.01);
    else if (m_variant.fitting == Fitting::stretchBoth && Global::isWideScreen())
        stretchOverScreen(letter);
    else
        Utilities::scalingHeight(letter, 1.01);
    letter->setPosition(Global::stageCenter());
}

void TracingGame::startGame()
{
    const ClipPtr letter = m_content->child("letter");
    fitItem(letter);
    backgrounds()->gotoAndStop(m_nextNormalBG);
    hideAndRewind(successAnim());
    successAnim()->setPosition({});
    if (m_variant.rewindsSuccessBackground)
        backgroundAnimationIn(successAnim())->gotoAndPlay(1);

    // `emplace` destroys the tracing of the item before. The label is read from the content's
    // current frame, so the content must already stand on the new item.
    m_tracing.emplace(m_item, m_variant, m_sounds,
                      ItemTracing::Setup{
                          .letter = letter,
                          .label = m_content->frameLabel(),
                          .pair = selectedCharMaskCombination(),
                          .onLastFood = [this] { playSoundOnDelay(); },
                          .onTraced = [this] { m_variant.victoryEvery > 0 ? countTowardsVictory() : celebrate(); },
                      });
    announceItem();
}

void TracingGame::announceItem()
{
    const std::string name = m_variant.nameVoice(itemNumber());
    // The name waits for the opening instruction to finish. Otherwise, with a `particularValue` of
    // 10, items 1 to 10 are named at the start and the eleventh begins in silence.
    if (m_adder == 1 && !m_variant.openingInstruction.empty())
        m_sounds.play(m_variant.openingInstruction, [this, name] { m_sounds.play(name); });
    else if (m_variant.particularValue == 0 || m_adder <= m_variant.particularValue)
        m_sounds.play(name);
}

void TracingGame::playSoundOnDelay()
{
    const auto sayName = [this] { m_sounds.play(m_variant.nameVoice(itemNumber())); };
    if (m_variant.nameDelay == 0ms)
        sayName();
    else
        m_item.after(m_variant.nameDelay, sayName);
}

void TracingGame::celebrate()
{
    const ClipPtr success = successAnim();
    showAndPlay(success);
    // The new background must be known before the next line shows it within the animation.
    select_bg();
    success->child("NormalBGContainer")->gotoAndStop(m_nextNormalBG);
    // This already shows the coming item, while the content itself moves on when the animation has
    // finished.
    success->child("zoomingLetter")->gotoAndStop(nextItemNumber());
    const ClipPtr dancer = success->child("charInSuccessAnim");
    Utilities::stopOnAnyFrame(dancer);

    // With 100 frames in the background animation, it would jump to frame 72 and play on from
    // there.
    m_item.atFrame(success, backgroundCueFrame, [success] {
        const ClipPtr animation = backgroundAnimationIn(success);
        animation->gotoAndPlay(animation->totalFrames() - backgroundLeadIn);
    });
    watchLabels(m_item, success,
                [this](const std::string& label) { m_sounds.play(soundOfLabel(label, m_variant.successLabels)); });
    whenFinished(m_item, success, [this] { showNextItem(); });
}

void TracingGame::countTowardsVictory()
{
    successAnim()->show();
    // With `victoryEvery` at 3, the first two items move straight on. The third resets the count
    // and asks for the victory clip, and the move to the next item is left to
    // `ReStartAfterVictory`.
    if (++m_mainCt < m_variant.victoryEvery)
        return moveOn();

    m_mainCt = 0;
    m_sounds.stopMusic();
    m_stage.dispatch(events::VictoryAnimation);
}

void TracingGame::showNextItem()
{
    // Closing first drops the old item's watches and delays before the clips they refer to are set
    // up anew.
    m_item.close();
    ++m_adder;
    // From the last frame `nextItemNumber` gives 1, which leads back to frame 7. `m_adder` keeps
    // counting, so a second round can bring other pairs.
    m_content->gotoAndStop(framesBeforeItems + nextItemNumber());
    startGame();
}

void TracingGame::select_bg()
{
    m_nextNormalBG =
        m_backgroundChoice.pick(backgrounds()->totalFrames(), selectedCharMaskCombination().NegateBG, dice());
}

void TracingGame::moveOn()
{
    select_bg();
    showNextItem();
}

const Pair& TracingGame::selectedCharMaskCombination() const
{
    // `m_adder` starts at 1, hence the subtraction. With 19 pairs, the twentieth item gets the
    // first pair again.
    return m_charMaskSelectedArr[std::size_t(m_adder - 1) % m_charMaskSelectedArr.size()];
}

int TracingGame::itemNumber() const
{
    return m_content->currentFrame() - framesBeforeItems;
}

} // namespace pipkinvale::tracing
