#include "GamesAS/feeding/FeedingGame.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Dragging.h"
#include "GamesAS/kit/Eyes.h"
#include "GamesAS/kit/NextButton.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Game.h"

namespace pipkinvale::feeding {
namespace {

constexpr Duration popInWait = 500ms;
constexpr Duration popInTime = 200ms;
/// Any further pieces are there from the start.
constexpr std::size_t mostPopIns = 4;

void standOnBottomEdge(const ClipPtr& clip, const Fit& fit)
{
    if (fit.side == Fit::Side::Height)
        Utilities::scalingHeight(clip, fit.fraction);
    else
        Utilities::scalingwidth(clip, fit.fraction);
    clip->setPosition({Global::width() / 2, Global::height() - clip->height() / 2 + fit.sunk});
}

} // namespace

FeedingGame::FeedingGame(Stage& stage, FeedingVariant variant)
    : GameModule(stage), m_variant(std::move(variant)), m_music(m_game, m_variant.musicPath)
{
}

void FeedingGame::setHome(const ClipPtr& clip, const std::string&)
{
    for (int item = 0; item < m_variant.itemCount; ++item) {
        m_foods.emplace_back(*clip->child(m_variant.containerName), item).putAway();
        m_order.push_back(item);
    }
    for (int number = 0; number < monsterCount; ++number)
        m_monsters.emplace_back(clip->child("Monsters.Monster" + std::to_string(number))).hide();
    if (m_variant.orderRule != OrderRule::fixedOrder)
        dice().shuffle(m_order);

    layOut(*clip);
    m_music.play();
    startNextItem();
    if (m_variant.hasNextButton)
        placeNextButton(m_game, [this] { startNextItem(); });
}

void FeedingGame::ReStartAfterVictory()
{
    sounds().stopAllSounds();
    m_music.play();
    startNextItem();
}

void FeedingGame::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void FeedingGame::layOut(const Clip& content) const
{
    const ClipPtr background = content.child("bg");
    Utilities::scalingHeight(background, 1.01);
    background->setPosition({(Global::width() - background->width()) / 2, 0});

    standOnBottomEdge(content.child("table"), m_variant.layout.table);
    standOnBottomEdge(content.child(m_variant.containerName), m_variant.layout.items);
    standOnBottomEdge(content.child("Monsters"), m_variant.layout.monsters);
}

void FeedingGame::startNextItem()
{
    m_item.close();
    food().putAway();
    monster().hide();

    m_itemNumber = m_order[m_nextInOrder];
    m_nextInOrder = (m_nextInOrder + 1) % m_order.size();
    if (m_nextInOrder == 0 && m_variant.orderRule == OrderRule::reshuffledPerCycle)
        dice().shuffle(m_order);

    m_piecesPlaced = 0;
    food().showInPieces();
    popPiecesIn();
    for (const Food::Piece& piece : food().pieces())
        dragToTarget(m_item, piece.clip,
                     {.target = piece.target,
                      .onArrive = [this, &piece] { place(piece); },
                      .onMiss = [this] { play(m_variant.wrongSnd); }});
}

void FeedingGame::popPiecesIn()
{
    for (std::size_t i = 0; i < std::min(food().pieces().size(), mostPopIns); ++i) {
        const Duration wait = popInWait + popInTime * i;
        m_item.tween(food().pieces()[i].clip, popInTime).scaleFrom(0).scaleTo(1).ease(Ease::QuintOut).delay(wait);
        m_item.after(wait, [this] { play(m_variant.whoopSnd); });
    }
}

void FeedingGame::place(const Food::Piece& piece)
{
    play(m_variant.rightSnd);
    piece.clip->setPosition(piece.target->position());
    if (++m_piecesPlaced < food().pieces().size())
        return;

    food().showWhole();
    play(m_variant.arrTitleSnds[std::size_t(m_itemNumber)]);
    m_item.after(m_variant.nameDelayMs, [this] { callMonster(); });
}

void FeedingGame::callMonster()
{
    play(m_variant.poppingSnd);
    watch(monster().popUp(), {}, [this] { offerFood(); });
}

void FeedingGame::offerFood()
{
    monster().waitHungrily();
    dragToTarget(m_item, food().whole(),
                 {.target = monster().hitArea(),
                  .onLift = [this] { holdFood(); },
                  .onArrive = [this] { eatFood(); },
                  .onMiss = [this] { refuseFood(); }});
}

void FeedingGame::holdFood()
{
    food().showHeld();
    watch(monster().gape(int(food().pieces().size()) - 1), {{"Sound", m_variant.slurpSnd}});
    followFingerWithEyes(m_act, monster().clip());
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
    watch(monster().eat(m_variant.eatingRule(m_itemNumber)),
          {{"Sound", m_variant.eatingSnd}, {"Sound1", m_variant.burpSnd}}, [this] { retreat(); });
}

void FeedingGame::retreat()
{
    watch(monster().retreat(), {{"Sound", m_variant.retreatSnd}, {"Sound1", m_variant.extraSnd[monsterNumber()]}},
          [this] { countFeeding(); });
}

void FeedingGame::countFeeding()
{
    if (++m_feedings != m_variant.victoryEvery)
        return startNextItem();

    m_feedings = 0;
    m_item.close();
    monster().hide();
    m_music.stop();
    m_stage.dispatch(events::VictoryAnimation);
}

void FeedingGame::watch(const ClipPtr& act, Cues cues, Action then)
{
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
        mixer().play(m_game, "CommonSounds/" + sound);
}

} // namespace pipkinvale::feeding
