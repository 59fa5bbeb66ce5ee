/*
 * Holds the settings of two jumping pianos and registers them, with the animal voice piano, under
 * the names by which the registry knows them. The two share one class and differ only in their
 * variant.
 */
#include "songs/pianos/Games.h"

#include "songs/pianos/FunAnimalPiano.h"
#include "songs/pianos/JumpingPiano.h"

namespace pipkinvale::pianos {
namespace {

using Names = std::vector<std::string>;

// The list is taken by value and changed in place: "Note " in "zz_Games/" with "C" gives
// "CommonSounds/zz_Games/Note C.mp3".
Names soundFiles(const std::string& prefix, Names names)
{
    for (std::string& name : names)
        name = "CommonSounds/" + prefix + name + ".mp3";
    return names;
}

/// The calls of an odd and an even key, for the first eight keys.
Names fourTimes(const Names& cycle)
{
    Names calls;
    for (int pass = 0; pass < 4; ++pass)
        calls.insert(calls.end(), cycle.begin(), cycle.end());
    return calls;
}

PianoVariant animals()
{
    // With one note per key the key number indexes the notes directly, so there must be at least
    // as many notes as keys. The ten calls serve two keys of five; four passes make 40, enough for
    // all eight keys.
    return {
        .pianoKeyNum = 8,
        .animalsPerKey = 5,
        .notes = PianoVariant::Notes::OnePerKey,
        .keySoundArr = soundFiles("zz_Games/Note ", {"C", "D", "E", "F", "G", "A", "B", "C+"}),
        .animSoundArr =
            fourTimes(soundFiles("animals/", {"LionRoar3", "DogSingleBark6", "TigerRoar1", "MonkeyScream2", "Bear1",
                                              "CatMeow4", "ElephantTrump5", "Hippo1", "CowMooing5", "PigGrunt2"})),
        .keyboardWidth = 1.01,
        .animalWidth = 1.0 / 7,
        .heldZoom = 1.5,
        .remembersLastPick = true,
    };
}

PianoVariant christmas()
{
    // The 30 notes are a tune, not tied to the nine keys. Twelve calls passed four times make 48,
    // while nine keys of six animals count 54, so the ninth key's animals have no call.
    return {
        .pianoKeyNum = 9,
        .animalsPerKey = 6,
        .notes = PianoVariant::Notes::Melody,
        .keySoundArr = soundFiles("zz_Games/Note ", {"G",  "C+", "C+", "D+", "C+", "B", "A", "A",  "A",  "D+",
                                                     "D+", "E+", "D+", "C+", "B",  "G", "G", "E+", "E+", "F+",
                                                     "E+", "D+", "C+", "A",  "A",  "G", "A", "D+", "B",  "C+"}),
        .animSoundArr = fourTimes(
            soundFiles("", {"emotions/WooHooCartoon3", "laugh/LaughBoy3", "laugh/LaughBoy7", "laugh/LaughMan7",
                            "laugh/hohoho", "emotions/YipeeMan1", "laugh/LaughBoy1", "laugh/LaughMan10",
                            "emotions/YipeeBaby2", "laugh/LaughMan9", "emotions/YipeeGirl1", "laugh/hohoho"})),
        .keyboardWidth = 1.005,
        .animalWidth = 110.0 / 640,
        .heldZoom = 1.4,
        .remembersLastPick = false,
    };
}

} // namespace

void registerGames(GameRegistry& games)
{
    games.add<JumpingPiano>("AnimalPiano", animals());
    games.add<JumpingPiano>("ChristmasPiano", christmas());
    games.add<FunAnimalPiano>("FunAnimalPiano");
}

} // namespace pipkinvale::pianos
