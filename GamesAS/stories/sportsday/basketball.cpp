/*
 * Repeats one shot until three goals are scored, with the frame of the roro clip as the state: its
 * numbers are the values of Throw. armShot starts the beam and both listeners, and shoot stops the
 * beam, judges it and shows the matching throw. onFrame then plays the throw's sounds and waits
 * for its end, where endThrow shows the score and either arms the next shot or finishes.
 */
#include "GamesAS/stories/sportsday/basketball.h"

#include "platform/core/Random.h"

#include "shell/shared/Global.h"
#include "shell/shared/Utilities.h"
#include <map>

namespace pipkinvale::stories {
namespace {

constexpr int goalsToWin = 3;
const std::string musicFile = "SWFandMusic/StoryGames/Music";

// The child clip that plays on one frame of roro, and the sounds due at its frame labels.
struct Throwing {
    const char* animation;
    std::vector<std::pair<const char*, std::string>> sounds;
};

const Throwing& throwingOn(int frame)
{
    static const std::map<int, Throwing> throws = {
        {basketball::Idle, {"idleAnim", {{"bounce", musicFile + "/basketballbounce.mp3"}}}},
        {basketball::Goal,
         {"goalAnim",
          {{"enjoySnd", "CommonSounds/emotions/AhhaBoy1.mp3"}, {"insideGoal", musicFile + "/basketnet.mp3"}}}},
        {basketball::DirectMiss,
         {"notGoal1",
          {{"directMiss", "CommonSounds/whistle/Whistle18.mp3"}, {"missSnd", "CommonSounds/emotions/UhohBaby1.mp3"}}}},
        {basketball::BounceMiss,
         {"notGoal2",
          {{"bounceAndMiss", musicFile + "/basketballbouncewrong.mp3"},
           {"missSnd", "CommonSounds/emotions/UhohBaby1.mp3"}}}},
        {basketball::WideMiss, {"notGoal3", {}}},
    };
    // A frame without an entry makes at() throw, so a new Throw value needs a row here.
    return throws.at(frame);
}

} // namespace

basketball::Throw basketball::judge(double x, const std::array<double, 4>& zones, bool coin)
{
    // The goal zone includes its left edge but not its right. With markers at 100, 200, 300 and
    // 400, 200 is a goal, 150 a direct or bounce miss, and 300 a bounce or wide miss.
    if (x >= zones[1] && x < zones[2])
        return Goal;
    if (x < zones[1])
        return coin ? DirectMiss : BounceMiss;
    return coin ? BounceMiss : WideMiss;
}

void basketball::loadGame(const ClipPtr& story)
{
    m_whole = story->child("whole");
    Utilities::fillScreen(m_whole);
    m_roro = m_whole->child("roro");
    m_roro->gotoAndStop(Idle);
    const ClipPtr score = m_whole->child("score");
    score->gotoAndStop(1);
    score->setX(m_whole->fromStage(Global::at(0.88, 0.5)).x);
    m_beam = m_whole->child("movingBeam");
    armShot();
}

void basketball::armShot()
{
    m_beam->play();
    m_roro->gotoAndStop(Idle);
    m_frames = m_step.everyFrame([this] { onFrame(); });
    m_tap = m_step.onPress(storyClip(), [this] { shoot(); });
}

void basketball::shoot()
{
    play("CommonSounds/Sfx/SfxComputerError14.mp3");
    // One tap for each shot; armShot listens again once the throw is over.
    m_tap.cancel();
    m_beam->stop();
    // The marker sits inside the beam, so its origin goes through the stage into the space of
    // m_whole, where l1 to l4 have their x.
    const double x = m_whole->fromStage(m_beam->child("obj")->toStage({})).x;
    std::array<double, 4> zones{};
    for (int i = 0; i < 4; ++i)
        zones[std::size_t(i)] = m_whole->child("l" + std::to_string(i + 1))->x();
    const Throw result = judge(x, zones, dice().unit() < 0.5);
    // Counted at once, but shown only when the ball has landed, in endThrow.
    if (result == Goal)
        ++scoreBoard;
    m_roro->gotoAndStop(result);
}

void basketball::onFrame()
{
    const Throwing& throwing = throwingOn(m_roro->currentFrame());
    const ClipPtr animation = m_roro->child(throwing.animation);
    for (const auto& [label, sound] : throwing.sounds)
        if (animation->frameLabel() == label)
            play(sound);
    // Acts one frame before the last, at 39 of 40. The idle animation is left to loop.
    if (m_roro->currentFrame() != Idle && animation->currentFrame() >= animation->totalFrames() - 1)
        endThrow(animation);
}

void basketball::endThrow(const ClipPtr& animation)
{
    animation->stop();
    m_frames.cancel();
    if (m_roro->currentFrame() == Goal) {
        // Frame 1 stands for no goals, so two goals show frame 3.
        m_whole->child("score")->gotoAndStop(scoreBoard + 1);
        if (scoreBoard == goalsToWin) {
            finishWithVictory();
            return;
        }
    }
    armShot();
}

} // namespace pipkinvale::stories
