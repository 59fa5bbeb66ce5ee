/*
 * Runs a level as a chain of callbacks: the fruits pop up one by one with their numbers, then the
 * monster appears, waits for a touch, eats, burps and leaves. m_level holds the timers and tweens
 * of one level, and m_act, inside it, what belongs to the monster's current act. Every level
 * starts with settable, which closes m_level and so drops whatever step was pending; that is how
 * the next button can skip ahead. The garland, the instruction and the button live in m_game and
 * outlast a level.
 */
#include "GamesAS/feeding/counting/DodorIzoRuva.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/NextButton.h"
#include "GamesAS/kit/Voices.h"
#include "shell/shared/Game.h"

namespace pipkinvale::feeding {
namespace {

constexpr int monsters = 4;
// The art has to keep up with these limits: the table and each eating clip need fruit1 to fruit10,
// and each fruit a frame for each kind.
constexpr int mostFruits = 10;
constexpr int fruitKinds = 5;
constexpr int numberLooks = 5;
constexpr int victoryEvery = 3;
constexpr double homeButtonHeight = 0.12;

constexpr Duration beat = 500ms;
constexpr Duration popTime = 200ms;
constexpr Duration instructionDelay = 1s;
constexpr Duration garlandRise = 2s;

void hideFruits(const Clip& holder)
{
    for (const ClipPtr& fruit : holder.clips("fruit"))
        fruit->hide();
}

} // namespace

DodorIzoRuva::DodorIzoRuva(Stage& stage) : GameModule(stage), m_sounds(m_game, SoundSource::ownChannels) {}

void DodorIzoRuva::setHome(const ClipPtr& clip, const std::string&)
{
    m_myClip = clip;
    m_sounds.setMusic(musicOf(*clip));
    m_sounds.playMusic();
    layOut();
    for (const ClipPtr& act : part("bg")->clips("monster"))
        hideAndRewind(act);
    for (const char* name : {"bg.confity", "bg.fruittable", "bg.tableup"})
        hideAndRewind(part(name));
    // Placed before settable, which shows the button.
    m_nextButton = placeNextButton(m_game, [this] { levelOver(); });

    m_monster_num = dice().range(1, monsters);
    settable();
    // The garland comes even when the first level is skipped.
    m_game.after(beat, [this] { part("displayfruit")->show(); });
    // Scheduled after settable, which would cancel it by closing the level. A skip within this
    // beat cancels it too, and levelOver then brings the table itself.
    m_level.after(beat, [this] {
        raiseTable();
        startCount();
    });
}

void DodorIzoRuva::setHome(const ClipPtr& clip, const ClipPtr& btn)
{
    // Stored first, as startCount shows the button at each count and accepts that there is none.
    m_btn = btn;
    if (m_btn)
        Utilities::layOut(m_btn, homeButtonHeight, Global::at(0.02, 0.01));
    setHome(clip, "");
}

void DodorIzoRuva::ReStartAfterVictory()
{
    sounds().stopAllSounds();
    m_sounds.playMusic();
    levelOver();
}

void DodorIzoRuva::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void DodorIzoRuva::layOut() const
{
    Utilities::fillScreen(part("bg"));
    const ClipPtr feedButton = part("feed_btn");
    Utilities::scalingwidth(feedButton, 1.01);
    // The shift is a tenth of the button's height, read after the scaling.
    feedButton->setPosition(Global::stageCenter() + Point{0, 0.1 * feedButton->height()});
}

void DodorIzoRuva::raiseTable()
{
    playThrough(m_level, part("bg.tableup"), [this] {
        hideAndRewind(part("bg.tableup"));
        part("bg.fruittable")->show();
    });
}

void DodorIzoRuva::settable()
{
    m_level.close();
    // Closing the level has dropped the watch that would have moved this act on, so it is hidden
    // here. Before the first monster there is none.
    if (m_performing)
        hideAndRewind(m_performing);
    part("bg.dragHand")->hide();
    hideFruits(*part("bg.fruittable"));
    m_nextButton->show();
    m_fruitmcTotNum = dice().range(1, mostFruits);
    m_finalfruitType = dice().range(1, fruitKinds);
}

void DodorIzoRuva::levelOver()
{
    // Goes round from 1 to 4: after 3 comes 4, and after 4 comes 1.
    m_monster_num = m_monster_num % monsters + 1;
    settable();
    // A skip may have cut off the rising table and its callback, so the end state is set directly.
    hideAndRewind(part("bg.tableup"));
    part("bg.fruittable")->show();
    startCount();
}

void DodorIzoRuva::startCount()
{
    if (m_btn)
        m_btn->show();
    // The pop on the wheel comes before the first fruit and is not counted. With three fruits,
    // checkNum runs four times: it brings fruits 1, 2 and 3, then finds 4 above the total and
    // calls the monster.
    m_fruitmcNum = 1;
    popIn(part("bg.wheel.circle.fruit1"));
}

void DodorIzoRuva::popIn(const ClipPtr& clip)
{
    m_level.tween(clip, popTime).scaleFrom(0).scaleTo(1).ease(Ease::QuintOut).delay(beat).then([this] { checkNum(); });
}

void DodorIzoRuva::checkNum()
{
    if (m_fruitmcNum <= m_fruitmcTotNum)
        nextFruit();
    else
        callMonster();
}

void DodorIzoRuva::nextFruit()
{
    const ClipPtr fruit = part("bg.fruittable.fruit" + std::to_string(m_fruitmcNum));
    showFruit(fruit);
    // The counter moves on before the pop ends, so checkNum already sees the next number. The
    // voice starts a beat ahead of the pop, which popIn delays.
    m_sounds.play(numberByMorwin(m_fruitmcNum++));
    popIn(fruit);
}

void DodorIzoRuva::callMonster()
{
    perform("_appear", [this] { feed_monster(); });
    const ClipPtr garland = part("displayfruit");
    garland->play();
    whenFinished(m_game, garland, [garland] { garland->gotoAndStop(1); });
    // The timer is in m_game, so a skip does not cancel it. Cancelling the old one here keeps at
    // most one instruction pending.
    m_instruction.cancel();
    m_instruction = m_game.after(instructionDelay, [this] { playInstr(); });
}

void DodorIzoRuva::playInstr()
{
    m_sounds.play(ownSounds + "feed the monster_Morwin.mp3");
}

void DodorIzoRuva::feed_monster()
{
    listenTo(perform("_beforefeeding"), Cued::Waiting);
    showAndPlay(part("bg.dragHand"));
    // Feeding takes a press on the button and then a release. Both listeners belong to the waiting
    // act, and the next perform removes them.
    m_act.onPress(part("feed_btn"), [this] { m_act.onRelease([this] { monster_eating(); }); });
}

void DodorIzoRuva::monster_eating()
{
    m_sounds.play(commonSounds + "Sfx/Sfx pick.mp3");
    m_nextButton->hide();
    part("bg.fruittable")->hide();
    part("bg.dragHand")->hide();
    const ClipPtr garland = part("displayfruit");
    m_game.tween(garland, garlandRise).y(-garland->height()).ease(Ease::QuintOut).delay(beat);

    // The empty act names the clip without a suffix, such as bg.monster2. The listeners must
    // follow this call, since perform closes m_act.
    const ClipPtr eating = perform("", [this] { burp(); });
    listenTo(eating, Cued::Eating);
    hideFruits(*eating);
    for (int number = 1; number <= m_fruitmcTotNum; ++number)
        showFruit(eating->child("fruit" + std::to_string(number)));
    const ClipPtr chewing = eating->child(monsterName() + "_inner");
    showAndPlay(chewing);
    chewing->child("juice")->gotoAndPlay(1);
    listenTo(chewing, Cued::Chewing);
}

void DodorIzoRuva::burp()
{
    const ClipPtr number = perform("_burp", [this] { leave(); })->child("numFrame");
    // The number picks the frame first, then its child, frm7 for seven fruits, gets one of five
    // looks at random.
    number->gotoAndStop(m_fruitmcTotNum);
    number->child("frm" + std::to_string(m_fruitmcTotNum))->gotoAndStop(dice().range(1, numberLooks));
    m_sounds.play(commonSounds + "eating/Burp2.mp3");
    m_sounds.play(numberByMorwin(m_fruitmcTotNum));
}

void DodorIzoRuva::leave()
{
    listenTo(perform("_retreatAnimation", [this] { endLevel(); }), Cued::Leaving);
}

void DodorIzoRuva::endLevel()
{
    // Only fed monsters count, not skipped levels. The first and second feeding lead straight to
    // the next level; the third resets the count and announces the victory, after which
    // ReStartAfterVictory goes on.
    if (++m_mainCt < victoryEvery)
        return ReStartAfterVictory();

    m_mainCt = 0;
    m_level.close();
    hideAndRewind(m_performing);
    m_nextButton->show();
    sounds().stopAllSounds();
    m_stage.dispatch(events::VictoryAnimation);
}

ClipPtr DodorIzoRuva::perform(const std::string& act, Action then)
{
    // Drops the watches, label sounds and touches of the act before, so that none of them can fire
    // during the new one.
    m_act.close();
    if (m_performing)
        hideAndRewind(m_performing);
    m_performing = part("bg." + monsterName() + act);
    showAndPlay(m_performing);
    if (then)
        whenFinished(m_act, m_performing, std::move(then));
    return m_performing;
}

void DodorIzoRuva::listenTo(const ClipPtr& clip, Cued role)
{
    watchLabels(m_act, clip, [this, role](const std::string& label) {
        for (const std::string& sound : soundsOfLabel(label, role))
            m_sounds.play(sound);
    });
}

void DodorIzoRuva::showFruit(const ClipPtr& fruit) const
{
    fruit->show();
    fruit->gotoAndStop(m_finalfruitType);
}

} // namespace pipkinvale::feeding
