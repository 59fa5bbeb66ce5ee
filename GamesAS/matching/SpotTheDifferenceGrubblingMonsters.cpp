/*
 * Keeps the state of a puzzle in the frames of its clips: in the changed picture, a difference on
 * frame 2 is still to be found, and one on frame 1 is found or was alike from the start. A press
 * on either picture reaches find when that frame is 2. There the counts change, a star lights up
 * and sparkles play, and their last frame calls stop_Stars. When nothing is left to find,
 * closeCurtain runs the curtain and callNext changes the puzzle halfway through it. m_puzzle is
 * closed for every new puzzle, while m_curtain lives on across the change.
 */
#include "GamesAS/matching/SpotTheDifferenceGrubblingMonsters.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/PageStore.h"
#include "shell/shared/Game.h"

namespace pipkinvale::matching {
namespace {

/// Difference clips with higher numbers look alike in both pictures.
constexpr int lastDifference = 5;
constexpr Duration hintDelay = 3000ms;
/// Counting from 0.
constexpr int cheerFrameIndex = 46;

const std::string folder = "com.brightmoorlabs.download/Games100_NX_Purchase/Music/";
const std::string hintSound = "CommonSounds/Sfx/Sfx stick.mp3";
const std::string findSound = "CommonSounds/Sfx/SfxWindChime4.mp3";
const std::string curtainSound = folder + "closescurtain.mp3";
const std::string cheer = folder + "spot the diff1.mp3";

std::string diffName(int number)
{
    return "diff" + std::to_string(number);
}

} // namespace

void SpotTheDifferenceGrubblingMonsters::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_clip = clip;
    // Page numbers, frames and clip names count from 1, but m_index counts from 0.
    m_index = pageNumberOf(suffix, clip->totalFrames()) - 1;
    part("bg")->show();
    hideAndRewind(part("midAnim"));
    sounds().playBG(m_game, musicOf(*clip));
    for (const char* sparkle : {"stars", "stars1"}) {
        part(sparkle)->gotoAndStop(1);
        Utilities::scalingHeight(part(sparkle), 0.015);
    }
    Utilities::scalingHeight(part("midAnim"), 1.01);
    setGame();
}

void SpotTheDifferenceGrubblingMonsters::removeAllStuff()
{
    sounds().stopAllSounds();
    part("midAnim")->gotoAndStop(1);
    m_game.close();
}

ClipPtr SpotTheDifferenceGrubblingMonsters::reference() const
{
    return part("_mc.og" + std::to_string(m_index + 1));
}

ClipPtr SpotTheDifferenceGrubblingMonsters::changed() const
{
    return part("_mc.diff" + std::to_string(m_index + 1));
}

ClipPtr SpotTheDifferenceGrubblingMonsters::difference(const ClipPtr& picture, int number)
{
    return picture->find(diffName(number));
}

void SpotTheDifferenceGrubblingMonsters::setGame()
{
    // Drops the presses, frame watches and hint timer of the last puzzle before new ones are
    // registered below.
    m_puzzle.close();
    // The frame is set before the parts are looked up: index 4 shows frame 5, where reference()
    // and changed() look for og5 and diff5.
    m_clip->gotoAndStop(m_index + 1);
    for (const char* name : {"hint", "stars", "stars1"})
        part(name)->hide();
    part("hintButton")->gotoAndStop(1);

    for (const char* layer : {"_mc._main", "_mc._main2"}) {
        const ClipPtr marks = part(layer);
        marks->show();
        // The child count serves as an upper limit for the numbers, and a number without a mark is
        // passed over.
        for (int number = 1; number <= marks->childCount(); ++number)
            if (const ClipPtr mark = marks->find(diffName(number)))
                mark->hide();
    }
    for (const char* unused : {"nextBtn", "backBtn"})
        part(unused)->hide();

    const ClipPtr pictures = part("_mc");
    // Width and height are set separately, so the pictures fill the screen even where that changes
    // their proportions.
    pictures->setWidth(Global::width());
    pictures->setHeight(Global::height());
    pictures->setPosition(Global::stageCenter());
    reference()->show();
    changed()->show();

    const ClipPtr hintButton = part("hintButton");
    Utilities::scalingHeight(hintButton, 0.12);
    // For a button centred on its origin and 100 units wide, this leaves 15 units between it and
    // the right edge.
    hintButton->setPosition({Global::width() - 0.65 * hintButton->width(), 0.52 * hintButton->height()});
    m_puzzle.onTap(hintButton, [this] { showHint(); });
    const ClipPtr hint = part("hint");
    Utilities::scalingHeight(hint, 0.1);
    hint->setPosition(Global::at(0.7, 0.5));

    const ClipPtr background = part("bg");
    Utilities::scalingHeight(background, 1.2);
    Utilities::stopOnAnyFrame(background);
    background->setPosition(Global::stageCenter());

    const ClipPtr panel = part("starpannel");
    Utilities::scalingwidth(panel, 0.28);
    panel->setPosition(Global::at(0.5, 0.88));
    panel->gotoAndStop(1);
    // Frame 2 is a star not yet won; find sets the stars to frame 1 one after another.
    for (const ClipPtr& star : panel->child("starpannel")->clips("star_"))
        star->gotoAndStop(2);

    armDifferences();
    startHintTimer();
}

void SpotTheDifferenceGrubblingMonsters::armDifferences()
{
    m_toFind = 0;
    m_score = 0;
    for (int number = 0; number < reference()->childCount(); ++number) {
        if (const ClipPtr clip = difference(reference(), number)) {
            // Higher numbers take presses too, but they start on frame 1 in the changed picture,
            // so they can't be found and must not be counted.
            if (number <= lastDifference)
                ++m_toFind;
            if (const ClipPtr ring = clip->find("r1"))
                ring->hide();
            clip->gotoAndStop(1);
            m_puzzle.onPress(clip, [this, number] { onReferencePress(number); });
        }
        if (const ClipPtr clip = difference(changed(), number)) {
            clip->gotoAndStop(number <= lastDifference ? 2 : 1);
            m_puzzle.onPress(clip, [this, number] { onChangedPress(number); });
        }
    }
}

void SpotTheDifferenceGrubblingMonsters::onChangedPress(int number)
{
    // Once found, the clip stands on frame 1, so another press on the same spot counts nothing.
    if (difference(changed(), number)->currentFrame() == 2)
        find(number);
}

void SpotTheDifferenceGrubblingMonsters::onReferencePress(int number)
{
    hideAndRewind(part("hint"));
    if (const ClipPtr ring = difference(reference(), number)->find("r1"))
        ring->show();
    // Whether a difference is still open shows in the changed picture alone, so the press is
    // judged by the twin there, which may be missing.
    const ClipPtr twin = difference(changed(), number);
    if (twin && twin->currentFrame() == 2)
        find(number);
}

// Needs a number that both pictures hold and whose clip in the changed picture is on frame 2. Both
// press handlers check that frame before they call.
void SpotTheDifferenceGrubblingMonsters::find(int number)
{
    --m_toFind;
    ++m_score;
    hideAndRewind(part("hint"));
    part("hintButton")->gotoAndStop(1);

    sounds().playSound(m_puzzle, findSound);
    const ClipPtr found = difference(changed(), number), original = difference(reference(), number);
    // This marks the difference as found, for the press handlers and for showHint, which look for
    // frame 2.
    found->gotoAndStop(1);
    // Stars light up in the order of the finds, whatever the number of the difference: the third
    // find lights star_3.
    if (const ClipPtr star = part("starpannel.starpannel")->find("star_" + std::to_string(m_score)))
        star->gotoAndStop(1);
    if (const ClipPtr ring = original->find("r1"))
        ring->show();
    for (const char* layer : {"_mc._main2", "_mc._main"})
        if (const ClipPtr mark = part(layer)->find(diffName(number)))
            mark->show();

    for (auto [name, where] : {std::pair{"stars", found}, {"stars1", original}}) {
        const ClipPtr sparkle = part(name);
        Utilities::placeOnStage(sparkle, where->toStage({}));
        showAndPlay(sparkle);
    }
    const ClipPtr stars = part("stars");
    // Watching one of the two sparkles is enough, because stop_Stars clears both.
    m_puzzle.atFrame(stars, stars->totalFrames(), [this] { stop_Stars(); });
    startHintTimer();
}

void SpotTheDifferenceGrubblingMonsters::stop_Stars()
{
    // The test stands here and not in find, so that the sparkles of the last find play out before
    // the curtain comes.
    if (m_toFind == 0)
        closeCurtain();
    for (const char* name : {"stars", "stars1"})
        hideAndRewind(part(name));
}

void SpotTheDifferenceGrubblingMonsters::closeCurtain()
{
    sounds().playSound(m_curtain, curtainSound);
    hideAndRewind(part("hintButton"));
    // The last find started this timer again, so it has to be stopped here.
    m_hintTimer.cancel();

    const ClipPtr curtain = part("midAnim");
    // Frames count from 1, so index 46 is frame 47.
    m_curtain.atFrame(curtain, cheerFrameIndex + 1, [this] { sounds().playSound(m_curtain, cheer); });
    // A curtain of 100 frames changes the puzzle at frame 51. The watches belong to m_curtain
    // because callNext leads to setGame, which closes m_puzzle while the second half still has to
    // play.
    m_curtain.atFrame(curtain, curtain->totalFrames() / 2 + 1, [this] { callNext(); });
    m_curtain.atFrame(curtain, curtain->totalFrames(), [this, curtain] {
        m_curtain.close();
        hideAndRewind(curtain);
        // setGame rewinds the button but leaves it hidden, so it comes back when the curtain has
        // gone.
        part("hintButton")->show();
    });
    curtain->setPosition(Global::stageCenter());
    curtain->raise();
    showAndPlay(curtain);
}

void SpotTheDifferenceGrubblingMonsters::callNext()
{
    // This has to happen before m_index moves on, because reference() and changed() find their
    // clips by it.
    for (const ClipPtr& picture : {reference(), changed(), part("_mc._main"), part("_mc._main2")})
        picture->hide();
    // With 20 frames, index 19 is followed by 0.
    m_index = (m_index + 1) % m_clip->totalFrames();
    m_score = 0;
    setGame();
}

void SpotTheDifferenceGrubblingMonsters::startHintTimer()
{
    // A find or a new puzzle starts the wait again, so the button begins to move after 3000 ms
    // without either.
    m_hintTimer.cancel();
    m_hintTimer = m_puzzle.after(hintDelay, [this] { part("hintButton")->gotoAndPlay(1); });
}

void SpotTheDifferenceGrubblingMonsters::showHint()
{
    sounds().playSound(m_puzzle, hintSound);
    part("hintButton")->gotoAndStop(1);
    for (int number = 0; number < changed()->childCount(); ++number) {
        const ClipPtr clip = difference(changed(), number);
        // The open difference with the lowest number gets the hint, and the search ends there. If
        // none is open, no hint appears.
        if (clip && clip->currentFrame() == 2) {
            const ClipPtr hint = part("hint");
            Utilities::placeOnStage(hint, clip->toStage({}));
            showAndPlay(hint);
            return;
        }
    }
}

} // namespace pipkinvale::matching
