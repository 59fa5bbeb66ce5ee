/*
 * Runs the party room step on top of PlacingStep, which gets each decoration with its drag image,
 * its single place and the handlers for lift, placing and miss. Clips are paired by name, and
 * their frames show whether a decoration lies on the panel, is carried or is up. Each placing
 * bursts the stars; allPlaced bursts them again, slides the board away and ends with confetti.
 */
#include "GamesAS/stories/birthday/birthdayParty.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/stories/birthday/Sounds.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr Duration hintTime = 1500ms;
/// In pixels, from the place of the decoration that the hand carries.
constexpr Point hintOvershoot{20, 50};
constexpr Duration boardTime = 500ms;
/// The star burst is over this many frames before its end.
constexpr int burstTail = 2;

/// Turns a thing that is being carried towards the middle of the room.
void faceInwards(Node& carried)
{
    // At the exact middle the clip keeps its facing. On a screen 1024 wide, one at 700 has an
    // aside of 188 and is mirrored.
    if (const double aside = carried.toStage({}).x - Global::width() / 2; aside != 0)
        carried.setScaleX(aside > 0 ? -1 : 1);
}

} // namespace

birthdayParty::birthdayParty()
    : PlacingStep({.pickSound = birthday::pickSound,
                   .rightSound = "CommonSounds/Sfx/SfxWindChime2.mp3",
                   .wrongSound = "CommonSounds/Sfx/SfxComputerError28.mp3"})
{
}

void birthdayParty::loadGame(const ClipPtr& story)
{
    m_room = story->child("fullScene");
    Utilities::fillScreen(m_room);
    for (const ClipPtr& effect : {story->child("stars"), story->child("confity")}) {
        hideAndRewind(effect);
        Utilities::fillScreen(effect);
    }
    // Only names that begin with o are decorations; others in the panel, such as the board and the
    // drag images, are passed over.
    for (const ClipPtr& part : m_room->child("panel")->clips())
        if (part->name().starts_with('o'))
            offerDecoration(part);
    showHint();
}

void birthdayParty::offerDecoration(const ClipPtr& decoration)
{
    const std::string& name = decoration->name();
    // For o4 these are panel.drago4 and targeto4.
    const ClipPtr image = m_room->child("panel.drag" + name);
    const ClipPtr place = m_room->child("target" + name);
    // The decoration and its image take opposite frames here, and a miss puts both back.
    const auto setHeld = [decoration, image](bool held) {
        decoration->gotoAndStop(held ? 2 : 1);
        image->gotoAndStop(held ? 1 : 2);
    };
    const auto lift = [=, this, turns = name != "o2" && name != "o4"] {
        m_hint.close();
        setHeld(true);
        if (turns)
            m_held.everyFrame([image] { faceInwards(*image); });
    };
    const auto putUp = [=, this](std::size_t) {
        image->gotoAndStop(2);
        place->gotoAndStop(2);
        burstStars([] {});
    };
    setHeld(false);
    place->gotoAndStop(1);
    offer({.clip = decoration,
           .standIn = image,
           .places = {place},
           .onLift = lift,
           .onPlaced = putUp,
           .onMiss = [setHeld] { setHeld(false); }});
}

void birthdayParty::showHint()
{
    glideHand(m_hint, storyClip()->child("handInstruction"), m_room->child("panel.o4")->toStage({}),
              m_room->child("targeto4")->toStage({}) + hintOvershoot, hintTime);
}

void birthdayParty::burstStars(Action then)
{
    const ClipPtr stars = storyClip()->child("stars");
    // A new burst drops the frame watch of one still running, along with its follow-up, so the
    // stars are not hidden halfway through the new run.
    m_burst.close();
    showAndPlay(stars);
    // With 40 frames this fires at frame 38.
    m_burst.atFrame(stars, stars->totalFrames() - burstTail, [stars, then = std::move(then)] {
        hideAndRewind(stars);
        then();
    });
}

void birthdayParty::allPlaced()
{
    burstStars([this] {
        const ClipPtr board = m_room->child("panel.board");
        m_step.tween(board, boardTime).y(board->y() + m_room->height()).then([this] {
            finishWithConfetti(storyClip()->child("confity"), {confettiChime, cheerSound});
        });
    });
}

} // namespace pipkinvale::stories
