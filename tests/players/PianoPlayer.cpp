/*
 * Plays the piano games by finger and judges them by the sounds the mixer has recorded and the
 * animals on the stage. One routine throws an animal, holds it until it grows and calls, then
 * slides over the keys; the other picks each voice in turn and slides again. Both clear the
 * mixer's record before an action, so that only its own sounds count.
 */
#include "tests/players/PianoPlayer.h"

#include "platform/audio/Mixer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

// Returns with the finger still down on the last key, so that the caller can take its picture in
// mid-press and must then lift. The press sounds the first key and the slide the rest: with 8
// keys, exactly 8 matching sounds must be on record.
void slideOverAllKeys(Child& child, const std::string& soundFragment)
{
    const int keys = int(Child::see("piano")->clips("key").size());
    mixer().forgetPlayed();
    child.pressAt(pianoKey(1));
    child.slideTo(pianoKey(keys), 600ms);
    if (mixer().timesPlayed(soundFragment) != keys)
        throw Stuck("A slide did not play each key once");
}

void playJumpingPiano(Child& child, const ButtonRecord&)
{
    const ClipPtr animal = throwAnimal(child, 3);
    if (child.waitUpTo(1300ms, [] { return Child::see("hand_exp") != nullptr; }))
        child.admire("hint");
    const double width = animal->width();
    // Otherwise a sound from the tap that threw the animal could pass for its call.
    mixer().forgetPlayed();
    child.press(animal);
    child.waitFor(
        "the animal to grow and call", [&] { return animal->width() > 1.35 * width && !mixer().played().empty(); }, 1s);
    child.admire("held");
    child.lift();
    child.waitFor(
        "the animal to go home", [&] { return !animal->isShowing(); }, 2s);

    slideOverAllKeys(child, "Note ");
    child.wait(300ms);
    child.admire();
    child.lift();
    child.waitFor(
        "all animals to go home", [] { return animalsInTheAir().empty(); }, 4s);
}

void playVoices(Child& child, const ButtonRecord&)
{
    // The order matters: the fourth voice, "Frog", is picked with "anim4" and must play
    // "Frog1.mp3" once.
    for (int number = 1; const std::string voice : {"sheep", "monkey", "cat", "Frog", "goat", "Dog"}) {
        mixer().forgetPlayed();
        child.tap("anim" + std::to_string(number++));
        child.waitFor(
            "the voice of the " + voice, [&] { return mixer().timesPlayed(voice + "1.mp3") == 1; }, 1s);
        child.wait(700ms);
        slideOverAllKeys(child, "/" + voice);
        child.admire(voice == "cat" ? "middle" : voice);
        child.lift();
    }
}

const Player jumpingPlayer{{"AnimalPiano", "ChristmasPiano"}, playJumpingPiano};
const Player voicesPlayer{{"FunAnimalPiano"}, playVoices};

} // namespace

Point pianoKey(int number)
{
    // The key's own origin in stage coordinates, not the middle of its bounds.
    return Child::see("key" + std::to_string(number))->toStage({});
}

std::vector<ClipPtr> animalsInTheAir()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("anim"); });
}

ClipPtr throwAnimal(Child& child, int key)
{
    child.tapAt(pianoKey(key));
    child.wait(600ms);
    for (const ClipPtr& animal : animalsInTheAir())
        if (animal->name().starts_with("anim" + std::to_string(key)))
            return animal;
    throw Stuck("No animal came out of key " + std::to_string(key));
}

} // namespace pipkinvale
