/*
 * Sorts coins into two jars on top of PlacingStep, framed by a monster's entrance and exit. The
 * monster's acts run in a chain, each started when the one before reaches a given frame, and the
 * coins are offered only once it idles. A coin's frame is its kind, which decides both the jar
 * that accepts it and the copy shown there. After the last coin a ticket is shown and leaves, then
 * the monster goes, and only then does the step finish.
 */
#include "GamesAS/stories/carnival/DragDropCoins.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int coinCount = 5;
constexpr int goldFace = 1;
constexpr int silverFace = 2;
/// On this frame of its act the monster has shown the coins, and waits.
constexpr int actionDone = 17;
constexpr Duration coinFlight = 500ms;
constexpr Duration hintGlide = 1s;
constexpr Duration ticketWait = 1s;
constexpr Duration ticketLeaves = 500ms;
constexpr double ticketGoesTo = -130;
constexpr double coinsComeFrom = -100;

constexpr const char* coinSound = "CommonSounds/other sounds/coinsdrag.mp3";

const char* jarOf(const Clip& coin)
{
    // Reads the kind from the frame the coin stands on, so a coin must keep its frame from
    // bringCoins until it is sorted. Anything but the gold face counts as silver.
    return coin.currentFrame() == goldFace ? "gold" : "silver";
}

} // namespace

DragDropCoins::DragDropCoins()
    : PlacingStep({.pickSound = coinSound,
                   .rightSound = coinSound,
                   .wrongSound = "CommonSounds/emotions/UhohLady1.mp3",
                   .dropsOnLeaving = true})
{
}

void DragDropCoins::loadGame(const ClipPtr& story)
{
    m_bg = story->child("bg");
    Utilities::fillScreen(m_bg);
    const ClipPtr ticket = m_bg->child("mainTicket"), stars = m_bg->child("stars");
    ticket->hide();
    ticket->setPosition({});
    stars->setPosition({});
    hideAndRewind(stars);
    m_hand = m_bg->child("dragHand");
    m_hand->setIgnoresPointer(true);
    hideAndRewind(m_hand);
    // Each jar holds a hidden copy for all five coins, since chance may make them all one kind.
    for (int number = 1; number <= coinCount; ++number) {
        m_bg->child("allcoins.coin" + std::to_string(number))->hide();
        for (const char* jar : {"gold", "silver"})
            m_bg->child(std::string(jar) + "." + jar + std::to_string(number))->hide();
    }

    m_monster = m_bg->child("monster1");
    m_monster->show();
    const ClipPtr coming = enter("coming");
    m_step.atFrame(coming, coming->totalFrames(), [this] {
        const ClipPtr action = enter("Action");
        m_step.atFrame(action, actionDone, [this] {
            enter("Idle");
            bringCoins();
        });
    });
}

ClipPtr DragDropCoins::enter(const char* state)
{
    // `mon` is looked up after the frame change, so that it is the one belonging to the new state.
    m_monster->gotoAndStop(state);
    const ClipPtr act = m_monster->child("mon");
    act->gotoAndPlay(1);
    return act;
}

void DragDropCoins::bringCoins()
{
    const ClipPtr coins = m_bg->child("allcoins");
    for (int number = 1; number <= coinCount; ++number) {
        const ClipPtr coin = coins->child("coin" + std::to_string(number));
        // The face has to be set before offer, where jarOf reads it to choose the jar.
        coin->gotoAndStop(dice().chance(0.5) ? goldFace : silverFace);
        coin->show();
        offer({.clip = coin,
               .places = {m_bg->child(jarOf(*coin))},
               .onLift = [this] { m_hint.close(); },
               .onPlaced = [this, coin](std::size_t) { sort(coin); }});
        // Each coin flies in from the left, growing and fading in, to the place it already has in
        // the row.
        m_step.tween(coin, coinFlight)
            .from(Property::X, coinsComeFrom)
            .scaleFrom(0)
            .from(Property::Alpha, 0)
            .then([this] { showHint(); });
    }
}

void DragDropCoins::showHint()
{
    // All five coins call this when they land, and closing first leaves a single hint running.
    m_hint.close();
    // The coin's place in its row stands for a place on the stall, as the hand has always shown it.
    const ClipPtr example = m_bg->child("allcoins.coin2");
    const ClipPtr jar = m_bg->child(jarOf(*example));
    glideHand(m_hint, m_hand, m_bg->toStage(example->position()), m_bg->toStage(jar->position()), hintGlide);
}

void DragDropCoins::sort(const ClipPtr& coin)
{
    const std::string jar = jarOf(*coin);
    coin->hide();
    // A count starts at 0 on its first use and is raised before it is read: the first gold coin
    // shows gold.gold1, a third silver one silver.silver3.
    m_bg->child(jar + "." + jar + std::to_string(++m_inJar[jar]))->show();
}

void DragDropCoins::allPlaced()
{
    enter("Happy");
    const ClipPtr ticket = m_bg->child("mainTicket"), stars = m_bg->child("stars");
    ticket->show();
    play("CommonSounds/zz_Games/Excellent.mp3");
    play("CommonSounds/Sfx/SfxWindChime4.mp3");
    showAndPlay(stars);
    m_step.atFrame(stars, stars->totalFrames(), [stars] { stars->hide(); });
    // The ticket stays for a second, then takes half a second to shrink, fade and rise to y -130.
    // The stars hide on their own time and hold nothing up.
    m_step.after(ticketWait, [this, ticket] {
        m_step.tween(ticket, ticketLeaves).scaleTo(0).fadeTo(0).y(ticketGoesTo).then([this] { sendMonsterOff(); });
    });
}

void DragDropCoins::sendMonsterOff()
{
    const ClipPtr going = enter("going");
    m_step.atFrame(going, going->totalFrames(), [this] {
        m_monster->hide();
        finish();
    });
}

} // namespace pipkinvale::stories
