#pragma once

#include <memory>
#include <string>
#include <vector>

namespace studio {

namespace sound {
struct Description;
}

/// What a sound file should hold. It is only a description, cheap to make and to copy: the studio renders and levels
/// it later. Times are in seconds, and pitches are MIDI numbers (60 is middle C).
///
///     studio.sound("Orchard/win.mp3", jingle(Jingle::Win).then(voice("Well done!")));
class Sound {
public:
    explicit Sound(sound::Description description);

    /// This sound, a pause, and then another. A negative pause lets them overlap.
    Sound then(const Sound& next, double pause = 0.08) const;
    /// This sound with another laid over it, `at` seconds after its start.
    Sound with(const Sound& other, double at = 0) const;
    Sound repeated(int times, double pause = 0.08) const;
    /// Higher and faster, or lower and slower, as a tape would be.
    Sound pitched(double semitones) const;
    Sound quieter(double decibels) const;
    /// Faded out early, or followed by silence, to last just this long.
    Sound lasting(double seconds) const;

    const sound::Description& description() const { return *m_description; }

private:
    std::shared_ptr<const sound::Description> m_description;
};

/// One after the other.
Sound sequence(const std::vector<Sound>& sounds, double pause = 0.08);
/// All at once.
Sound mix(const std::vector<Sound>& sounds);
Sound silence(double seconds);

// Voices

enum class Speaker {
    Narrator,
    Child,
    Man,
    BigMonster,
    RoundMonster,
    WobblyMonster,
    LittleMonster,
    TinyMonster,
    BigAnimal,
    SmallAnimal,
    Robot,
};

/// English words. Braces hold the name of a letter and square brackets a word in ARPAbet, with 1 after the stressed
/// vowel: "{A} is for apple.", "[y ah1 m iy0]!".
Sound voice(std::string words, Speaker speaker = Speaker::Narrator);
/// The name of a letter: "bee" for 'B' or 'b'.
Sound letter(char letter, Speaker speaker = Speaker::Narrator);

// Effects

// clang-format off
enum class Effect {
    // Touches and moves
    Click, Tap, Pop, Bubble, Boing, Jump, Whoosh, Swish, PickUp, Drop, Snap, Thud, SlideUp, SlideDown, Spin, Squeak,
    PageTurn, Rattle, Inflate, BalloonBurst, Crack, Zip,
    // Answers
    Chime, Ding, Sparkle, Magic, Coin, Correct, Wrong, Applause, Cheer, PartyHorn, Firework, DrumRoll,
    // Mouths
    Chew, Crunch, Slurp, Gulp, Burp, Giggle, Snore, Kiss, Sneeze, Blow, Raspberry,
    // Work and play
    Camera, Knock, Hammer, Saw, Rub, Scribble, Brush, Spray, Snip, Squish, Footsteps, Creak, Doorbell, Phone, TickTock,
    Beep,
    // Weather and kitchen
    Splash, Pour, Drip, Bubbles, Rain, Wind, Waves, Thunder, Fire, Sizzle,
    // Vehicles
    Whistle, Engine, Horn, BicycleBell, Siren, TrainWhistle, TrainChug, ShipHorn, Helicopter, Airplane, Rocket,
};

enum class Animal {
    Bear, Bee, Bird, Cat, Chick, Cow, Crow, Dinosaur, Dog, Dolphin, Donkey, Duck, Elephant, Frog, Goat, Goose, Hen,
    Horse, Lion, Monkey, Mouse, Owl, Parrot, Pig, Rooster, Seal, Sheep, Snake, Tiger, Turkey, Whale, Wolf,
};
// clang-format on

/// Each variant (0, 1, 2, ...) differs in pitch, pace and detail.
Sound effect(Effect effect, int variant = 0);
/// The animal's own call: a moo, not the word "moo".
Sound call(Animal animal, int variant = 0);
/// One short call held on a note, for a piano key. Those that whistle, like the bird, sing two octaves higher.
Sound callOnNote(Animal animal, int midi);

// Music

/// The values are General MIDI programs.
enum class Instrument {
    Piano = 0,
    ElectricPiano = 4,
    Harpsichord = 6,
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    Bells = 14,
    Organ = 16,
    Accordion = 21,
    Harmonica = 22,
    Guitar = 24,
    SteelGuitar = 25,
    ElectricGuitar = 27,
    Bass = 32,
    Violin = 40,
    Cello = 42,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    Choir = 52,
    Trumpet = 56,
    Trombone = 57,
    Tuba = 58,
    FrenchHorn = 60,
    Saxophone = 65,
    Oboe = 68,
    Bassoon = 70,
    Clarinet = 71,
    Piccolo = 72,
    Flute = 73,
    Recorder = 74,
    PanFlute = 75,
    Whistle = 78,
    Ocarina = 79,
    Synth = 80,
    Sitar = 104,
    Banjo = 105,
    Kalimba = 108,
    SteelDrum = 114,
};

/// The values are General MIDI percussion keys.
enum class Drum {
    Kick = 36,
    Snare = 38,
    Clap = 39,
    HiHat = 42,
    LowTom = 43,
    MidTom = 47,
    Crash = 49,
    HighTom = 50,
    Ride = 51,
    Tambourine = 54,
    Cowbell = 56,
    Bongo = 60,
    Conga = 63,
    Maracas = 70,
    WoodBlock = 76,
    Triangle = 81,
};

/// How a tune is accompanied. Each style fits the metres 2/4, 3/4, 4/4 and 6/8.
enum class Style {
    Bouncy,  ///< Oom-pah piano and bass, light drums.
    Folk,    ///< Strummed guitar and a shaker.
    March,   ///< Tuba, horns and a snare drum.
    Island,  ///< Off-beat marimba and hand drums.
    Gentle,  ///< Broken chords on the guitar, hardly any drums.
    Lullaby, ///< Harp, no drums.
    Sneaky,  ///< Plucked strings and a wood block.
    Solo,    ///< The melody alone.
};

// clang-format off
enum class Jingle { Start, Success, Win, Fanfare, LevelUp, Reveal, Sticker, TryAgain, Goodbye, Lullaby };

/// The ready background tunes, each 20 seconds or more. No two games share one.
enum class Tune {
    Picnic, Parade, Train, Kitchen, Workshop, Playground, Circus, Farmyard, // lively
    Hopscotch, Toybox, Bakery, Party, Barn, Wiggle,                         // playful
    Jungle, Seaside, Market, Race, Safari, Stomp, Road, Harbour,            // on the move
    Meadow, Painting, Puzzle, Storybook, Snowfall, Underwater,              // calm
    Treetops, Orchard, Campfire, Doodle, Clouds,                            // easy-going
    Tiptoe, Space, Bedtime, Castle,                                         // mysterious or sleepy
};
// clang-format on

/// One note, held for `seconds` and then left to ring out.
Sound note(Instrument instrument, int midi, double seconds = 0.6);
Sound drum(Drum drum);
/// One to three seconds of music at the level of an effect. Variants differ in key and instrument.
Sound jingle(Jingle jingle, int variant = 0);

struct Arrangement {
    Instrument lead = Instrument::Piano;
    Style style = Style::Bouncy;
    /// A loop ends exactly with its last bar, and what rings on is heard at its start. Otherwise the tune rings out.
    bool loop = false;
    /// For a song or a jingle that is listened to: as loud as an effect, and not 10 dB under the voice.
    bool foreground = false;
    int transpose = 0;
};

/// A melody in ABC notation, whose first note or rest falls on time 0. It needs the fields M, L, Q and K, and every
/// bar but the first and the last must be full. The accompaniment follows the chord symbols.
///
///     tune("M:4/4\nL:1/4\nQ:1/4=100\nK:C\n\"C\"C C G G | \"F\"A A \"C\"G2 |", {.lead = Instrument::Flute})
Sound tune(std::string abc, Arrangement arrangement = {});

namespace music {

/// A ready tune as a seamless loop, with its own lead instrument or another.
Sound backing(Tune tune);
Sound backing(Tune tune, Instrument lead, int transpose = 0);

struct TimedNote {
    double start = 0;
    double length = 0;
    int midi = 0;
};

struct Melody {
    /// With repeats played out and tied notes joined.
    std::vector<TimedNote> notes;
    /// To the end of the last bar.
    double seconds = 0;
};

/// When each note of `tune(abc)` sounds. Throws for a bad tune.
Melody melodyOf(const std::string& abc);

} // namespace music

} // namespace studio
