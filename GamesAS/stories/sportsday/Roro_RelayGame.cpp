/*
 * Runs the race as a state machine whose state is the frame label on the runner's clip: running,
 * jumping, falling or idle. loadGame lays out the clips and starts a frame callback, which scrolls
 * the track, tests for a collision and then advances whichever animation is showing. A tap starts
 * a jump, watchJump notes a hurdle passed under it, and land turns that note into a step of the
 * bar. The tap listener goes on and off with these states. After the fourth hurdle a short delay
 * leads to finishRace, which cancels the frame callback.
 */
#include "GamesAS/stories/sportsday/Roro_RelayGame.h"

#include "GamesAS/kit/StripRow.h"
#include "shell/shared/Global.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

// increaseBar starts at 1, so it is one ahead of the hurdles cleared: the race is over when it
// reaches 5.
constexpr int hurdlesToClear = 4;
// Frames the bar advances for a cleared hurdle: it stops on 25, 50, 75 and 100.
constexpr int barStep = 25;
constexpr Duration finishDelay = 300ms;

// The speed is the screen's width over speedDivisor, cut to an int, so a larger divisor looks
// further away: at a width of 1900 clouds get 10 and the road 27.
struct Kind {
    const char* name;
    double height;
    double y;
    double speedDivisor;
    bool stopped;
};

/// Back to front. Heights and places are fractions of the screen's height.
constexpr Kind sceneryKinds[] = {
    {"cloud", 0.9, 1.0 / 4, 190, true},
    {"bg", 0.4, 1.0 / 5, 130, false},
    {"tree", 0.4, 1.0 / 3, 100, true},
    {"road", 0.4, 1, 70, true},
};

ClipPtr placed(const ClipPtr& clip, double height, Point at)
{
    Utilities::scalingHeight(clip, height);
    clip->setPosition(at);
    clip->gotoAndStop(1);
    return clip;
}

} // namespace

void Roro_RelayGame::loadGame(const ClipPtr& story)
{
    const double W = Global::width(), H = Global::height();
    allowMove = true;
    // The road's divisor too, so the hurdles stay fixed to the ground as it scrolls.
    m_hurdleSpeed = int(W / 70);

    m_char = story->child("char");
    Utilities::scalingHeight(m_char, 0.4);
    m_char->setPosition({m_char->width(), H - m_char->height() / 1.09});
    m_char->gotoAndStop("RunAnim");
    m_bar = story->child("bar");
    Utilities::scalingHeight(m_bar, 0.09);
    m_bar->setPosition({W - m_bar->width() / 2, 0.1 * H});
    m_bar->gotoAndStop(1);
    for (auto [name, x] : {std::pair{"Rod1", 1.7}, {"Rod2", 2.7}})
        m_rods.push_back(placed(story->child(name), 0.15, {x * W, 0.78 * H}));
    for (auto [name, x] : {std::pair{"hit1", 1.6}, {"hit2", 2.6}})
        placed(story->child(name), 0.1, {x * W, 0.78 * H});
    m_tapHand = story->child("tapHand");
    Utilities::scalingHeight(m_tapHand, 0.15);
    m_tapHand->gotoAndStop(1);
    m_tapHand->hide();
    m_tapHand->setIgnoresPointer(true);

    layOutScenery(*story);
    // W is captured by value because the rows keep this function after loadGame returns. Both rows
    // use the same rule and speed, so the hit clips keep their lead over the rods.
    const auto behindLast = [W](const Clip& last, const Clip& back) { return Point{last.x() + 1.4 * W, back.y()}; };
    m_rodRow = {story->clips("Rod"), 1, behindLast};
    m_hitRow = {story->clips("hit"), 1, behindLast};

    listenForTaps(true);
    m_frames = m_step.everyFrame([this] { onFrame(); });
}

void Roro_RelayGame::layOutScenery(const Clip& story)
{
    const double W = Global::width(), H = Global::height();
    for (const Kind& kind : sceneryKinds) {
        std::vector<ClipPtr> strips = story.clips(kind.name);
        for (const ClipPtr& strip : strips) {
            Utilities::scalingHeight(strip, kind.height);
            if (kind.stopped)
                strip->gotoAndStop(1);
        }
        m_scenery.emplace_back(StripRow{.first = {0, kind.y * H}}.layOut(std::move(strips)),
                               int(W / kind.speedDivisor));
    }
}

void Roro_RelayGame::onFrame()
{
    if (allowMove)
        scrollScenery();
    // The collision comes first: fall changes the label, so the checks below already see the new
    // state in the same frame.
    if (signal && touchesHurdle())
        fall();
    if (isIn("fallAnim"))
        getUp();
    if (isIn("RunAnim"))
        runOn();
    if (isIn("JumpAnim"))
        watchJump();
}

void Roro_RelayGame::scrollScenery()
{
    scroll(m_rodRow, m_hurdleSpeed);
    scroll(m_hitRow, m_hurdleSpeed);
    for (auto& [row, speed] : m_scenery)
        scroll(row, speed);
}

// In a jump only the two legs can touch a hurdle, on the run only hittextobj. In other poses
// nothing counts, so a fallen runner cannot fall again.
bool Roro_RelayGame::touchesHurdle() const
{
    for (const ClipPtr& rod : m_rods) {
        const ClipPtr hurd = rod->child("hurd");
        if (isIn("JumpAnim")) {
            const ClipPtr legs = m_char->child("JumpAnim.high");
            if (legs->child("leg1")->hitTestObject(*hurd) || legs->child("leg2")->hitTestObject(*hurd))
                return true;
        } else if (isIn("RunAnim") && m_char->child("hittextobj")->hitTestObject(*hurd))
            return true;
    }
    return false;
}

void Roro_RelayGame::fall()
{
    m_char->gotoAndStop("fallAnim");
    m_char->child("fallAnim")->gotoAndPlay(1);
    // Taps stay off until getUp has seen the fall's last frame.
    listenForTaps(false);
}

void Roro_RelayGame::getUp()
{
    const ClipPtr falling = m_char->child("fallAnim");
    if (falling->frameLabel() == "fall")
        play("CommonSounds/emotions/OuchBoy1.mp3");
    if (falling->isOnLastFrame()) {
        m_char->gotoAndStop("RunAnim");
        listenForTaps(true);
        signal = true;
    }
}

void Roro_RelayGame::runOn()
{
    // Evaluated on each running frame. After the last landing it turns false, which keeps falls
    // and taps off during finishDelay.
    const bool racing = increaseBar <= hurdlesToClear;
    signal = racing;
    listenForTaps(racing);
}

void Roro_RelayGame::watchJump()
{
    const ClipPtr jumping = m_char->child("JumpAnim");
    const ClipPtr marker = jumping->child("high.helperToBar");
    // The note stays set once the marker has met a rod, since they may have parted again by the
    // last frame.
    for (const ClipPtr& rod : m_rods)
        if (marker->hitTestObject(*rod))
            detecterforjumpOverHurdle = true;
    if (jumping->isOnLastFrame())
        land();
}

void Roro_RelayGame::land()
{
    if (detecterforjumpOverHurdle) {
        // The bar moves before the count: the first hurdle shows frame 25 and makes the count 2,
        // the fourth shows 100 and makes it 5.
        m_bar->gotoAndStop(increaseBar * barStep);
        ++increaseBar;
    }
    m_char->gotoAndStop("RunAnim");
    if (increaseBar > hurdlesToClear) {
        listenForTaps(false);
        tmr = m_step.after(finishDelay, [this] { finishRace(); });
        return;
    }
    detecterforjumpOverHurdle = false;
    listenForTaps(true);
}

void Roro_RelayGame::jump()
{
    m_tapHand->stop();
    m_tapHand->hide();
    play("CommonSounds/boing/Boing1.mp3");
    // A tap in mid-jump repeats the sound but does not restart the animation.
    if (!isIn("JumpAnim")) {
        m_char->gotoAndStop("JumpAnim");
        m_char->child("JumpAnim")->gotoAndPlay(1);
    }
    detecterforjumpOverHurdle = false;
    allowMove = true;
}

void Roro_RelayGame::finishRace()
{
    m_frames.cancel();
    m_char->gotoAndStop("idleAnim");
    finishWithVictory();
}

// Safe to repeat: a live listener is kept, so runOn can call this every frame without one tap
// being heard twice.
void Roro_RelayGame::listenForTaps(bool listening)
{
    if (!listening)
        m_tap.cancel();
    else if (!m_tap.isActive())
        m_tap = m_step.onPress(storyClip(), [this] { jump(); });
}

} // namespace pipkinvale::stories
