/*
 * Leads from a title tap through a loading scene to endless rounds, in which eggs are tapped open
 * and the pieces from them are dragged onto a board. `initGame` records each egg's own scale and
 * stacking place, and `startGame` restores them and picks the next profession. Each egg then
 * advances on its own, its per-frame checks and touch handlers handing over to one another, while
 * shared counters tell when all eggs have cracked and all pieces are placed. `raiseBoard` comes
 * back to `startGame`, which closes `m_round` and with it what the last round left running.
 */
#include "GamesAS/matching/ProfessionPuzzles.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Game.h"

#include <numeric>

namespace pipkinvale::matching {
namespace {

constexpr int noOfPuzzles = 20;
constexpr int noOfEggPatterns = 4;
/// The frames of an egg's stages before this one shake again at every tap.
constexpr int shakingStages = 5;

// Sizes and places in the design size of 1136 by 640.
constexpr double designWidth = 1136;
constexpr double designHeight = 640;
constexpr double branchHeight = 141.4 / designHeight;
constexpr double fnestHeight = 101.25 / designHeight;
constexpr Point fnestPlace{564.3 / designWidth, 583.3 / designHeight};
constexpr double bnestHeight = 70.05 / designHeight;
constexpr Point bnestPlace{567.2 / designWidth, 559.7 / designHeight};
constexpr double boardHeight = 976.3 / designHeight;
constexpr double eggHeight = 150.1 / designHeight;
/// The rest scale of a piece, per unit of the screen's height.
constexpr double pieceScale = 150.1 / designHeight * 5.2 / designHeight;
// A factor on the rest scale: on a screen 640 high a piece rests at about 1.22 and is lifted to
// about 2.15.
constexpr double liftedScale = 1.761;
constexpr double outlineShade = 0.7;
constexpr double sinking = 0.37;

constexpr Duration grow = 1s;
constexpr Duration flyHome = 700ms;
constexpr Duration sink = 2s;
constexpr Duration rise = 2s;

/// The sizes for which the loading scene and the background are stretched to the screen.
bool isStretchedScreen()
{
    // Only these exact sizes count; the second is half the first, with 562.5 rounded up.
    const Size screen{Global::width(), Global::height()};
    return screen == Size{2436, 1125} || screen == Size{1218, 563};
}

void fitScreen(const ClipPtr& clip)
{
    Utilities::fillScreen(clip);
}

void stretchOrFit(const ClipPtr& clip)
{
    if (!isStretchedScreen())
        return fitScreen(clip);
    clip->setWidth(Global::width());
    clip->setHeight(Global::height());
    clip->setPosition(Global::stageCenter());
}

} // namespace

void ProfessionPuzzles::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    m_clip->gotoAndStop(1);
    const ClipPtr title = part("homescr");
    fitScreen(title);
    // Taken once, so that a second tap cannot start the loading, and `initGame` after it, again.
    m_game.onTap(title, m_game.once<>([this] { showLoading(); }));
}

void ProfessionPuzzles::removeAllStuff()
{
    sounds().stopAllSounds();
    m_game.close();
}

void ProfessionPuzzles::showLoading()
{
    part("homescr")->hide();
    const ClipPtr loading = part("loadscr");
    stretchOrFit(loading);
    loading->gotoAndPlay(1);
    loading->child("loadingEgg")->gotoAndPlay(1);
    whenFinished(m_game, loading, [this, loading] {
        loading->hide();
        initGame();
    });
}

void ProfessionPuzzles::initGame()
{
    stretchOrFit(part("bg"));
    Utilities::scalingHeight(part("branch"), branchHeight);
    Utilities::scalingHeight(part("fnest"), fnestHeight);
    Utilities::scalingHeight(part("bnest"), bnestHeight);

    m_puzzlesArr.resize(noOfPuzzles);
    std::iota(m_puzzlesArr.begin(), m_puzzlesArr.end(), 1);
    dice().shuffle(m_puzzlesArr);
    m_chosenPuzzle = 0;

    for (int number = 1; number <= int(m_eggs.size()); ++number) {
        Egg& egg = m_eggs[std::size_t(number - 1)];
        egg.clip = part("egg" + std::to_string(number));
        egg.number = number;
        egg.stackingPlace = m_clip->indexOf(*egg.clip);
        // Kept before any round rescales the egg, so that `startGame` can fit the height from the
        // same scale each time.
        egg.scale = egg.clip->scaleX();
    }

    const ClipPtr board = part("woodboard");
    board->gotoAndStop(1);
    const ClipPtr success = board->child("successAnimContainer");
    success->gotoAndStop(1);
    if (const ClipPtr animation = success->find("successAnim"))
        animation->gotoAndStop(1);
    Utilities::scalingHeight(board, boardHeight);
    startGame();
}

void ProfessionPuzzles::startGame()
{
    // Must come before the eggs are reset, since a check left over from the last round would go on
    // changing their stages.
    m_round.close();
    m_eggCrackCountStart = m_eggCrackCountEnd = m_successfullyPlaced = 0;

    do
        m_chosenEggPattern = dice().range(1, noOfEggPatterns);
    while (m_chosenEggPattern == m_prevChosenEggPattern);
    m_prevChosenEggPattern = m_chosenEggPattern;
    // Walks the shuffled list and wraps: 0 gives 1, 19 gives 20, and 20 gives 1. A profession
    // comes back only after the other 19.
    m_chosenPuzzle = m_chosenPuzzle % noOfPuzzles + 1;
    const int profession = m_puzzlesArr[std::size_t(m_chosenPuzzle - 1)];

    const ClipPtr branch = part("branch");
    branch->setPosition({Global::width() / 2, Global::height() - branch->height() / 2});
    part("fnest")->setPosition(Global::at(fnestPlace.x, fnestPlace.y));
    part("bnest")->setPosition(Global::at(bnestPlace.x, bnestPlace.y));

    const ClipPtr board = part("woodboard");
    board->gotoAndStop(1);
    board->setPosition({Global::width() / 2, 0});
    board->child("puzzle.whiteBorder")->show();
    for (int number = 1; number <= int(m_eggs.size()); ++number) {
        const ClipPtr outline = board->child("puzzle.PuzzlePiece" + std::to_string(number));
        // The dark shade marks a piece still to be placed; `placePiece` clears it to show the art
        // in full colour.
        outline->setTint(Color::rgb(0x000000), outlineShade);
        outline->gotoAndStop(profession);
    }
    const ClipPtr success = board->child("successAnimContainer");
    success->hide();
    success->gotoAndStop(profession);

    std::vector<int> spots{1, 2, 3, 4};
    dice().shuffle(spots);
    for (Egg& egg : m_eggs) {
        stage(egg)->gotoAndStop(1);
        animation(egg)->gotoAndStop(1);
        restack(egg);
        egg.clip->setScale(egg.scale);
        Utilities::scalingHeight(egg.clip, eggHeight);
        const ClipPtr spot = part("bnest.bn" + std::to_string(spots[std::size_t(egg.number - 1)]));
        // The spot lies inside `bnest`, so its origin goes by way of the stage into the
        // coordinates of `m_clip`, which holds the eggs. The nest must have its place by then.
        egg.home = m_clip->fromStage(spot->toStage({}));
        egg.clip->setPosition(egg.home);
        egg.clip->show();
        egg.clip->gotoAndStop(m_chosenEggPattern);
        stage(egg)->gotoAndStop(1);
        animation(egg)->gotoAndPlay(1);
        watchEntry(egg);
    }
}

// Undoes the `raise` of `takePiece`. The place is capped at the last index, in case the clip holds
// fewer children than in `initGame`.
void ProfessionPuzzles::restack(const Egg& egg) const
{
    m_clip->addAt(egg.clip, std::min(egg.stackingPlace, m_clip->childCount() - 1));
}

// The outer frame picks the egg's piece and the inner one the profession: egg 3 with profession 7
// goes to frame 3, then sets `PuzzlePiece3` to frame 7. It is called again after each stage change
// from the crack on, and does nothing where the animation holds no piece.
void ProfessionPuzzles::setPiece(const Egg& egg) const
{
    const ClipPtr pieces = animation(egg)->find("PuzzlePiece");
    if (!pieces)
        return;
    pieces->gotoAndStop(egg.number);
    pieces->child("PuzzlePiece" + std::to_string(egg.number))
        ->gotoAndStop(m_puzzlesArr[std::size_t(m_chosenPuzzle - 1)]);
}

// The egg takes no taps until its entry has played to the end and it stands on stage 2.
void ProfessionPuzzles::watchEntry(Egg& egg)
{
    egg.check.cancel();
    egg.check = m_round.everyFrame([this, &egg] {
        if (!animation(egg)->isOnLastFrame())
            return;
        egg.check.cancel();
        stage(egg)->gotoAndStop(2);
        egg.input = m_round.onTap(egg.clip, [this, &egg] { tapEgg(egg); });
    });
}

// Each tap moves the egg one stage on. At `crack_starts` its taps end and `watchHatch` takes over;
// at other stages every egg below stage 5 replays its animation, the tapped one included if it is
// below 5.
void ProfessionPuzzles::tapEgg(Egg& egg)
{
    const ClipPtr eggStage = stage(egg);
    eggStage->nextFrame();
    if (eggStage->frameLabel() == "crack_starts") {
        ++m_eggCrackCountStart;
        setPiece(egg);
        egg.input.cancel();
        animation(egg)->gotoAndPlay(1);
        watchHatch(egg);
        return;
    }
    for (Egg& other : m_eggs)
        if (stage(other)->currentFrame() < shakingStages)
            animation(other)->gotoAndPlay(1);
}

// Say there are four eggs: the first three to finish each raise `m_eggCrackCountEnd` and wait one
// stage further on. The fourth need not finish: once it reaches `crack_ends`, the pieces of all
// four come down together.
void ProfessionPuzzles::watchHatch(Egg& egg)
{
    egg.check.cancel();
    egg.check = m_round.everyFrame([this, &egg] {
        const ClipPtr hatch = animation(egg);
        // Tested before the last frame is, because that branch ends the check without bringing the
        // pieces down.
        if (m_eggCrackCountStart == int(m_eggs.size()) && m_eggCrackCountEnd >= int(m_eggs.size()) - 1 &&
            hatch->currentFrame() >= hatch->frameOf("crack_ends")) {
            egg.check.cancel();
            return bringPiecesDown();
        }
        if (hatch->isOnLastFrame()) {
            ++m_eggCrackCountEnd;
            egg.check.cancel();
            stage(egg)->nextFrame();
            setPiece(egg);
        }
    });
}

void ProfessionPuzzles::bringPiecesDown()
{
    for (Egg& egg : m_eggs) {
        egg.check.cancel();
        // The piece falls during the last stage but one; `watchDrop` then moves to the last, where
        // it can be taken.
        stage(egg)->gotoAndStop(stage(egg)->totalFrames() - 1);
        setPiece(egg);
        animation(egg)->gotoAndPlay(1);
        watchDrop(egg);
    }
    for (const char* name : {"branch", "bnest", "fnest"}) {
        const ClipPtr clip = part(name);
        m_round.tween(clip, sink).y(clip->y() + sinking * Global::height()).ease(Ease::ExpoOut);
    }
}

void ProfessionPuzzles::watchDrop(Egg& egg)
{
    egg.check = m_round.everyFrame([this, &egg] {
        if (!animation(egg)->isOnLastFrame())
            return;
        stage(egg)->gotoAndStop(stage(egg)->totalFrames());
        setPiece(egg);
        egg.check.cancel();
        egg.input = m_round.onPress(egg.clip, [this, &egg] { takePiece(egg); });
    });
}

void ProfessionPuzzles::takePiece(Egg& egg)
{
    const double rest = pieceScale * Global::height();
    egg.clip->setScale(rest);
    m_round.tween(egg.clip, grow).scaleTo(liftedScale * rest).ease(Ease::QuintOut);
    animation(egg)->stop();
    egg.clip->raise();
    // A piece under way takes no second press; after a miss, `dropPiece` listens again only once
    // it is home.
    egg.input.cancel();
    m_round.drag(egg.clip, [this, &egg] { dropPiece(egg); });
}

void ProfessionPuzzles::dropPiece(Egg& egg)
{
    const double rest = pieceScale * Global::height();
    // Set outright, because a quick drop can come before the growing is done. The hit test below
    // then works with the box at about its lifted size, and asks whether the outline's origin lies
    // within it.
    egg.clip->setScale(liftedScale * rest);
    m_round.tween(egg.clip, grow).scaleTo(rest).ease(Ease::QuintOut);
    const ClipPtr outline = part("woodboard.puzzle.PuzzlePiece" + std::to_string(egg.number));
    if (egg.clip->hitTestBox(outline->toStage({})))
        return placePiece(egg);

    m_round.tween(egg.clip, flyHome).moveTo(egg.home).ease(Ease::ExpoOut).then([this, &egg] {
        egg.input = m_round.onPress(egg.clip, [this, &egg] { takePiece(egg); });
        animation(egg)->play();
        restack(egg);
    });
}

void ProfessionPuzzles::placePiece(Egg& egg)
{
    egg.clip->hide();
    restack(egg);
    part("woodboard.puzzle.PuzzlePiece" + std::to_string(egg.number))->clearTint();
    if (++m_successfullyPlaced == int(m_eggs.size()))
        celebrate();
}

void ProfessionPuzzles::celebrate()
{
    const ClipPtr board = part("woodboard");
    board->child("puzzle.whiteBorder")->hide();
    const ClipPtr success = board->child("successAnimContainer");
    success->show();
    const ClipPtr animation = success->child("successAnim");
    animation->gotoAndPlay(1);
    whenFinished(m_round, animation, [this] { raiseBoard(); });
}

void ProfessionPuzzles::raiseBoard()
{
    const ClipPtr branch = part("branch");
    m_round.tween(branch, rise).y(Global::height() - branch->height() / 2);
    m_round.tween(part("bnest"), rise).y(bnestPlace.y * Global::height());
    m_round.tween(part("fnest"), rise).y(fnestPlace.y * Global::height());
    const ClipPtr board = part("woodboard");
    // The other three tweens take the same 2 seconds, so the branch and nests are back where
    // `startGame` puts them when the next round begins.
    m_round.tween(board, rise).y(-board->height()).then([this] { startGame(); });
}

} // namespace pipkinvale::matching
