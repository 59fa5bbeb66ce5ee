/*
 * Runs the monsters one after another, with its own music under the joining. When a monster is
 * complete, the music gives way to a voice and the finishing animation, near whose end the monster
 * is counted. The count decides between the next monster and the victory clip, and both ways lead
 * on through ReStartAfterVictory.
 */
#include "GamesAS/tracing/dots/JoinDotsGVMonster.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/NextButton.h"
#include "GamesAS/kit/Voices.h"
#include "shell/shared/Game.h"

namespace pipkinvale::tracing {
namespace {

constexpr int victoryEvery = 3;

} // namespace

JoinDotsGVMonster::JoinDotsGVMonster(Stage& stage)
    : DotJoiningGame(stage, {.joinsByTap = false, .framesEarly = 0}), m_bgInnerSnd(m_game)
{
}

void JoinDotsGVMonster::setHome(const ClipPtr& clip, const std::string&)
{
    clip->gotoAndStop(1);
    m_bgInnerSnd.setPath(musicOf(*clip));
    std::vector<ClipPtr> monsters;
    // Counts up from monster1 and stops at the first number that is missing.
    for (int number = 1; const ClipPtr monster = clip->find("bg.monsters.monster" + std::to_string(number)); ++number)
        monsters.push_back(monster);
    shufflePictures(monsters);
    Utilities::fillScreen(clip->child("bg"));

    placeNextButton(m_game, [this] { playMon(); });
    playbgInnerSound();
    playGame();
}

void JoinDotsGVMonster::ReStartAfterVictory()
{
    playbgInnerSound();
    playMon();
}

void JoinDotsGVMonster::playMon()
{
    leavePicture();
    playGame();
}

void JoinDotsGVMonster::playbgInnerSound()
{
    sounds().stopAllSounds();
    m_bgInnerSnd.play();
}

void JoinDotsGVMonster::speak(int number)
{
    mixer().play(m_game, numberByMorwin(number));
}

void JoinDotsGVMonster::onPress()
{
    hideAndRewind(picture().clip()->child("hand_exp"));
}

void JoinDotsGVMonster::onComplete()
{
    m_bgInnerSnd.stop();
    sounds().stopAllSounds();
    mixer().play(m_picture, voiceOf("jointhedots"));
    m_picture.everyFrame([this] {
        // The count falls on the last frame but one: frame 39 of 40.
        if (picture().done()->currentFrame() == picture().done()->totalFrames() - 1)
            countMonster();
    });
}

void JoinDotsGVMonster::countMonster()
{
    // Monsters one and two go straight on. The third sets the count back to 0 and calls for the
    // victory clip.
    if (++m_mainCt < victoryEvery)
        return ReStartAfterVictory();

    m_mainCt = 0;
    // Ends the check on every frame, so that this monster cannot be counted again during the
    // victory clip.
    m_picture.close();
    picture().done()->gotoAndStop(1);
    m_stage.dispatch(events::VictoryAnimation);
}

} // namespace pipkinvale::tracing
