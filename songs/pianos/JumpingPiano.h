#pragma once

#include "GamesAS/kit/OwnMusic.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::pianos {

/// What tells one jumping-animal piano from another.
struct PianoVariant {
    enum class Notes {
        OnePerKey,
        /// Any key plays the next note, round and round.
        Melody,
    };

    int pianoKeyNum = 0;
    int animalsPerKey = 0;
    Notes notes = Notes::OnePerKey;
    std::vector<std::string> keySoundArr;
    /// The calls of the first key's animals, then of the second's, and so on. Animals past its end are silent.
    std::vector<std::string> animSoundArr;
    // Fractions of the screen's width.
    double keyboardWidth = 1;
    double animalWidth = 0;
    double heldZoom = 1;
    /// Whether the animal that a key sent up last is still passed over once it is home again.
    bool remembersLastPick = false;
};

/// A piano whose keys throw animals into the air, where a finger can hold them to hear them call.
/// The very first animal that the child sees waits under a hand until it is touched.
class JumpingPiano : public GameModule {
public:
    JumpingPiano(Stage& stage, PianoVariant variant);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;

private:
    enum class Lesson { AwaitsKey, AwaitsTouch, Learnt };

    struct Animal {
        ClipPtr clip;
        /// Twins behind different keys share it.
        std::string name;
        std::string callPath;
        double layoutScale = 1;
        Channel call;
    };

    /// The animals behind one key, of which at most one is out.
    struct Den {
        std::vector<Animal> animals;
        Animal* out = nullptr;
        std::string lastPick;
        bool isHeld = false;
        Handle flight;
    };

    void layOutKeyboard();
    void houseAnimal(const ClipPtr& clip);
    void beginLesson();

    void key_pressed(int key);
    void playNote(int key);
    void launch(Den& den);
    void jump(Den& den);
    void at_top_of_trajectory_lite(Den& den);
    void fall(Den& den);
    /// The animal is home again.
    void at_bottom_of_trajectory_lite(Den& den);
    /// A finger holds the animal that is out, and lets it go.
    void zoomInTheAnimal(Den& den);
    void zoomOutTheAnimal(Den& den);
    void zoom(const Animal& animal, double factor);

    const PianoVariant m_variant;
    OwnMusic m_music;
    ClipPtr m_clip;
    ClipPtr m_piano;
    ClipPtr m_hand;
    std::vector<Den> m_dens;
    Lesson m_lesson = Lesson::Learnt;
    std::size_t m_notesPlayed = 0;
};

} // namespace pipkinvale::pianos
