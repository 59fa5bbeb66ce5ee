/*
 * Runs a feeding game on top of PlacingStep, which reports each lift, placing and miss through the
 * callbacks given to offer. A lift makes every monster gape, a placing sends one of them through
 * its eating animations, and a miss calms them all. The monsters' states are frames of their
 * clips, so the last call to move a clip decides what it shows.
 */
#include "GamesAS/stories/camping/FeedTheMonster.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Eyes.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

/// A piece that is put back lies this many children below `bx`.
constexpr int depthBelowBox = 3;

/// Each state of a monster is a labelled frame that holds a clip of the same name.
ClipPtr enterState(Clip& monster, const char* state)
{
    // The frame comes first, because the clip named after the state is looked up on it. Playing
    // from 1 restarts the act when a state is entered again.
    monster.gotoAndStop(state);
    const ClipPtr act = monster.child(state);
    act->gotoAndPlay(1);
    return act;
}

} // namespace

FeedTheMonster::FeedTheMonster()
    : PlacingStep({.pickSound = pickUpSound,
                   .rightSound = "CommonSounds/Sfx/SfxWindChime4.mp3",
                   .wrongSound = wrongDropSound,
                   .dropsOnLeaving = true})
{
}

void FeedTheMonster::loadGame(const ClipPtr& story)
{
    m_picnic = story->child("mainAct");
    Utilities::fillScreen(m_picnic);
    hideAndRewind(m_picnic->child("Confity"));
    // The stars may be absent, in which case find gives null.
    if (const ClipPtr stars = m_picnic->find("stars"))
        stars->gotoAndStop(1);

    m_monsters = m_picnic->clips("Monster");
    // Kept in the order of m_monsters, so that the index passed to onPlaced also picks the eater.
    std::vector<NodePtr> mouths;
    for (const ClipPtr& monster : m_monsters) {
        enterState(*monster, "idleAnim");
        mouths.push_back(monster->child("hitObject"));
    }
    for (const ClipPtr& food : m_picnic->clips("Food")) {
        food->gotoAndStop(1);
        offer({.clip = food,
               .places = mouths,
               .onLift = [this] { onDown(); },
               .onPlaced = [this, food](std::size_t mouth) { startEating(food, m_monsters[mouth]); },
               .onMiss = [this, food] { putBack(food); }});
    }
}

void FeedTheMonster::onDown()
{
    // Drops a meal still under way, whose end would otherwise take its eater out of the gaping
    // frame.
    m_meal.close();
    m_picnic->child("dragHand")->hide();
    for (const ClipPtr& monster : m_monsters) {
        const ClipPtr face = enterState(*monster, "Mouth");
        face->child("hungryAnim")->gotoAndPlay(1);
        face->child("staticEyes")->show();
        for (const ClipPtr& eye : face->clips("eye"))
            eye->show();
        rotateEyes(m_held, face);
    }
}

void FeedTheMonster::startEating(const ClipPtr& food, const ClipPtr& eater)
{
    food->hide();
    // Sends both to frame 1, so it has to run before the eater enters its eating state.
    calmDown();
    play("CommonSounds/eating/EatingSwallowing1.mp3");
    whenFinished(m_meal, enterState(*eater, "eatingAnim"), [this, eater] {
        whenFinished(m_meal, enterState(*eater, "finalAnim"), [eater] { eater->gotoAndStop(1); });
    });
}

void FeedTheMonster::putBack(const ClipPtr& food)
{
    calmDown();
    // With `bx` at index 10 the food goes to index 7, so `bx` needs at least three children below
    // it.
    m_picnic->addAt(food, m_picnic->indexOf(*m_picnic->child("bx")) - depthBelowBox);
}

void FeedTheMonster::calmDown()
{
    for (const ClipPtr& monster : m_monsters)
        monster->gotoAndStop(1);
}

void FeedTheMonster::allPlaced()
{
    finishWithConfetti(m_picnic->child("Confity"));
}

} // namespace pipkinvale::stories
