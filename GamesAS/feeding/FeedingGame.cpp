/*
 * Plays items one after another: pieces are dragged onto their outlines, the finished food is
 * named, a monster pops up and the child feeds it. Each step starts the next from a callback.
 * m_randomNumber decides which item, food and monster the steps act on. The callbacks of an item
 * live in m_item, and those of the monster's present act in m_act inside it, so closing m_item
 * drops both.
 */
#include "GamesAS/feeding/FeedingGame.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Dragging.h"
#include "GamesAS/kit/Eyes.h"
#include "GamesAS/kit/NextButton.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

namespace pipkinvale::feeding {
namespace {

constexpr Duration popInWait = 500ms;
constexpr Duration popInTime = 200ms;

} // namespace

// The sounds read m_variant, not the argument, which has been moved from by then; m_variant must
// stay declared before m_sounds.
FeedingGame::FeedingGame(Stage& stage, FeedingVariant variant)
    : GameModule(stage), m_variant(std::move(variant)), m_sounds(m_game, m_variant.soundSource)
{
}

void FeedingGame::setHome(const ClipPtr& clip, const std::string&)
{
    m_totalObjs = itemNumbers(clip, m_variant);
    for (std::size_t index = 0; index < m_totalObjs.size(); ++index)
        m_items.emplace(m_totalObjs[index], findItem(clip, m_variant, m_totalObjs[index], index))
            .first->second.putAway();
    // Gives item() a number that is in the map even before startGame has picked one, since
    // resetDragDrop puts item() away first.
    m_randomNumber = m_totalObjs.front();
    if (!m_variant.ownOrder.empty())
        m_totalObjs = m_variant.ownOrder;
    if (m_variant.orderRule != OrderRule::fixedOrder)
        Utilities::ShuffleArray(m_totalObjs);

    chooseBackground(*clip);
    m_variant.layout(*clip);
    m_sounds.setMusic(musicOf(*clip));
    m_sounds.playMusic();
    if (m_variant.startScreen)
        waitForTapOn(clip->child("HomeScreen"));
    else
        startGame();
    if (m_variant.hasNextButton)
        placeNextButton(m_game, [this] { resetDragDrop(); });
}

void FeedingGame::ReStartAfterVictory()
{
    sounds().stopAllSounds();
    m_sounds.playMusic();
    resetDragDrop();
}

void FeedingGame::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void FeedingGame::chooseBackground(const Clip& content) const
{
    const BackgroundRule& rule = m_variant.bgFrameRule;
    const int frame = Utilities::randomRange(1, rule.lastFrame.value_or(content.child("bg")->totalFrames()));
    for (const std::string& name : rule.clips)
        content.child(name)->gotoAndStop(frame);
}

void FeedingGame::waitForTapOn(const ClipPtr& startScreen)
{
    m_item.onTap(startScreen, [this, startScreen] {
        startScreen->hide();
        startGame();
    });
}

void FeedingGame::resetDragDrop()
{
    // The item is put away while m_randomNumber still names it; startGame then moves on to
    // another.
    m_item.close();
    item().putAway();
    startGame();
}

void FeedingGame::startGame()
{
    if (m_variant.topBanner)
        AdsHandler::check_n_showBannerAd_forTop();

    m_randomNumber = m_totalObjs[m_objIndex];
    // With three items the place runs 0, 1, 2 and wraps to 0. The number is read before the
    // reshuffle, so that the last item of a round is still played.
    m_objIndex = (m_objIndex + 1) % m_totalObjs.size();
    if (m_objIndex == 0 && m_variant.orderRule == OrderRule::reshuffledPerCycle)
        Utilities::ShuffleArray(m_totalObjs);
    dragAndDrop();
}

void FeedingGame::dragAndDrop()
{
    m_correctDragDrop = 0;
    item().show();
    popPiecesIn();
    // The handlers keep a reference to the piece, which holds because m_items is filled in setHome
    // and not changed afterwards.
    for (const Food::Piece& piece : food().pieces())
        dragToTarget(m_item, piece.clip,
                     {.target = piece.target,
                      .onArrive = [this, &piece] { place(piece); },
                      .onMiss = [this] { play(m_variant.wrongSnd); }});
}

void FeedingGame::popPiecesIn()
{
    for (std::size_t i = 0; i < std::min(food().pieces().size(), m_variant.mostPopIns); ++i) {
        // The first piece grows from 500 ms and the fourth from 500 + 3 * 200 = 1100 ms, each with
        // its sound; with the default of four, a fifth is not animated.
        const Duration wait = popInWait + popInTime * i;
        m_item.tween(food().pieces()[i].clip, popInTime).scaleFrom(0).scaleTo(1).ease(Ease::QuintOut).delay(wait);
        m_item.after(wait, [this] { play(m_variant.whoopSnd); });
    }
}

void FeedingGame::place(const Food::Piece& piece)
{
    play(m_variant.rightSnd);
    piece.clip->setPosition(piece.target->position());
    if (++m_correctDragDrop < food().pieces().size())
        return;

    food().showWhole();
    play(item().sndTitle);
    m_item.after(m_variant.nameDelayMs, [this] { fn_delay(); });
}

void FeedingGame::fn_delay()
{
    if (m_variant.topBanner)
        AdsHandler::hideBannerAd_forTop();
    play(m_variant.poppingSnd);
    watch(monster().popUp(), {}, [this] { offerFood(); });
}

void FeedingGame::offerFood()
{
    monster().waitHungrily();
    dragToTarget(m_item, food().whole(),
                 {.target = monster().hitArea(),
                  .onLift = [this] { onDownFeed(); },
                  .onArrive = [this] { eatFood(); },
                  .onMiss = [this] { refuseFood(); }});
}

void FeedingGame::onDownFeed()
{
    food().showHeld();
    watch(monster().gape(int(food().pieces().size()) - 1), {{"Sound", m_variant.slurpSnd}});
    // Comes after watch, which closes m_act and would end the eyes' movement at once.
    rotateEyes(m_act, monster().clip());
}

void FeedingGame::refuseFood()
{
    m_act.close();
    food().showWhole();
    monster().waitHungrily();
}

void FeedingGame::eatFood()
{
    food().putAway();
    watch(monster().eat(item().eatingFrame), {{"Sound", m_variant.eatingSnd}, {"Sound1", m_variant.burpSnd}},
          [this] { retreat(); });
}

void FeedingGame::retreat()
{
    watch(monster().retreat(), item().retreatCues, [this] { countFeeding(); });
}

void FeedingGame::countFeeding()
{
    // With victoryEvery at 3, feedings 1 and 2 lead to the next item and the third to the victory.
    // Without a value the two are always unequal, so play goes on.
    if (++m_mainCt != m_variant.victoryEvery)
        return resetDragDrop();

    m_mainCt = 0;
    m_item.close();
    monster().rest();
    m_sounds.stopMusic();
    m_stage.dispatch(events::VictoryAnimation);
}

void FeedingGame::watch(const ClipPtr& act, Cues cues, Action then)
{
    // Ends the earlier act's listeners, so that neither its labels nor its ending can act late.
    m_act.close();
    watchLabels(m_act, act, [this, cues = std::move(cues)](const std::string& label) {
        if (cues.contains(label))
            play(cues.at(label));
    });
    if (then)
        whenFinished(m_act, act, std::move(then));
}

void FeedingGame::play(const std::string& sound)
{
    if (!sound.empty())
        m_sounds.play("CommonSounds/" + sound);
}

} // namespace pipkinvale::feeding
