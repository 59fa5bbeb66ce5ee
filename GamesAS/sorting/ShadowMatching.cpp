/*
 * Runs the shadow game as a chain of rounds, one subject clip to a round. setHome starts the
 * subject cycle on the shell's clip, and setUpRound deals the pictures and hands the dragging to a
 * fresh PairMatching, which reports back through callbacks. A won round leads through winRound and
 * nextSubject to a new clip and then to setUpRound again. The tweens and watches of a round live
 * in m_round, which is closed before the next round is built, while m_hint hangs on the game and
 * is ended by endHint.
 */
#include "GamesAS/sorting/ShadowMatching.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "shell/shared/Game.h"

#include <numeric>

namespace pipkinvale::sorting {
namespace {

constexpr double sceneHeight = 1.01;
constexpr double handHeight = 0.12;
constexpr Duration panelSlideIn = 1s;
constexpr Duration panelSlideOut = 2s;
constexpr Duration targetsDrop = 1s;
constexpr Duration hintGlide = 2s;
// The frame of a target's "mc" once its picture has been matched; setUpRound starts it at frame 1.
constexpr int matchedLook = 3;

/// The shell's clip shows the vehicles.
const std::string firstSubject = "Vehicles_ShadowMatch";
const std::vector<std::string> laterSubjects{"Space_ShadowMatch", "Gifts_ShadowMatch", "Birds_ShadowMatch",
                                             "Dino_ShadowMatch"};

std::string music(const std::string& name)
{
    return std::string(matchingGamesMusic) + name;
}

/// Where the panel waits off the screen: beyond the edge that it rests nearer to.
double panelAway(const Clip& panel)
{
    // The sign of y picks the side: on a screen 800 high, a y of 250 gives 1600 and a y of -250
    // gives -1600.
    return (panel.y() > 0 ? 2 : -2) * Global::height();
}

} // namespace

void ShadowMatching::setHome(const ClipPtr& clip, const std::string&)
{
    m_subjects.begin(clip, firstSubject, laterSubjects);
    const ClipPtr hand = clip->child("dragHand");
    hand->hide();
    hand->setIgnoresPointer(true);
    Utilities::scalingHeight(hand, handHeight);
    sounds().playBG(m_game, musicOf(*clip));
    setUpRound();
}

/// The music, which plays on from subject to subject, ends only here.
void ShadowMatching::removeAllStuff()
{
    m_game.close();
    sounds().stopBG();
    sounds().stopAllSounds();
}

void ShadowMatching::setUpRound()
{
    m_round.close();
    const ClipPtr& clip = m_subjects.clip();
    hideAndRewind(clip->child("confety"));
    m_scene = clip->child("mainAct");
    Utilities::scalingHeight(m_scene, sceneHeight);
    m_scene->setPosition(Global::stageCenter());
    const ClipPtr star = m_scene->child("star");
    hideAndRewind(star);
    star->setIgnoresPointer(true);
    Utilities::stopOnAnyFrame(m_scene->child("bg"));

    m_panel = m_scene->child("panel");
    // Frames count from 1, so a target of three frames gives the kinds 1, 2 and 3 before the
    // shuffle. The frame count of o1Target stands for that of the other targets.
    std::vector<int> kinds(std::size_t(m_scene->child("o1Target")->totalFrames()));
    std::iota(kinds.begin(), kinds.end(), 1);
    Utilities::ShuffleArray(kinds);
    std::vector<ClipPtr> options = m_panel->clips("o");
    Utilities::ShuffleArray(options);
    const std::vector<ClipPtr> targets = m_scene->clips("Target");

    m_pairs = std::make_unique<PairMatching>(
        m_round,
        PairMatching::Setup{.targets = targets,
                            .options = options,
                            .kinds = kinds,
                            .dropZone = "mc.hitArea_1",
                            .dragCopy = m_scene->child("dummy")},
        PairMatching::Reactions{.lifted = [this] { endHint(); },
                                .matched = [this](const ClipPtr& target, const ClipPtr&) { showMatch(target); },
                                .missed = [this](const ClipPtr&) { sounds().playSound(m_game, uhOhSound); }});
    for (const ClipPtr& target : targets) {
        target->child("mc")->gotoAndStop(1);
        m_round.tween(target, targetsDrop).from(Property::Y, -Global::height()).ease(Ease::BounceOut);
    }
    slideInPanel();
    m_pairs->offer();
}

void ShadowMatching::slideInPanel()
{
    // The flag is read when the slide ends, not when it starts, so a picture lifted in the
    // meantime cancels the hint through endHint.
    m_round.tween(m_panel, panelSlideIn).from(Property::Y, panelAway(*m_panel)).then([this] {
        if (m_hintDue)
            showHint();
    });
}

void ShadowMatching::showHint()
{
    m_pairs->showWay(m_hint, m_subjects.clip()->child("dragHand"), m_pairs->partnerOf(m_scene->child("o1Target")),
                     hintGlide);
}

void ShadowMatching::endHint()
{
    m_hintDue = false;
    m_hint.close();
}

void ShadowMatching::showMatch(const ClipPtr& target)
{
    const ClipPtr look = target->child("mc");
    look->gotoAndStop(matchedLook);
    // "real" is looked up after the jump to the matched frame and may be absent; the frame change
    // is then the whole reveal.
    if (const ClipPtr real = look->find("real")) {
        real->gotoAndPlay(1);
        whenFinished(m_round, real, [real] { real->gotoAndStop(1); });
    }
    sounds().playSound(m_game, matchPraise());
    m_pairs->celebrate(m_scene->child("star"), target, [this] { winRound(); });
}

void ShadowMatching::winRound()
{
    m_pairs->withhold();
    m_round.tween(m_panel, panelSlideOut).y(panelAway(*m_panel));
    m_rounds.win({.confetti = m_subjects.clip()->child("confety"), .sound = music("Victory.mp3")},
                 [this] { nextSubject(); });
}

void ShadowMatching::nextSubject()
{
    // The matching was built on clips of the old subject, so it goes before next() closes that
    // subject's scope.
    m_pairs.reset();
    m_subjects.next([this] { setUpRound(); });
}

} // namespace pipkinvale::sorting
