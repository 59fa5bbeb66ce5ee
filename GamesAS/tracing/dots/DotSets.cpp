/*
 * Holds the table of picture sets and answers which sound a picture makes when its finishing
 * animation reaches a label. A game fetches its set once by name, then asks soundAt with each
 * label and the picture's key. The key also picks the background in a set that has a function for
 * it. Sounds are stored as short names, and pathOf turns them into paths at the moment of asking.
 */
#include "GamesAS/tracing/dots/DotSets.h"

namespace pipkinvale::tracing {
namespace {

// Key "8" gets frame 2 and the other keys get frame 1. It is the same key that finds the Ufo1
// sound in the Vehicles set, so the two must move together if the pictures are renumbered.
int roadOrSpace(const std::string& key)
{
    constexpr std::string_view flyingSaucer = "8";
    return key == flyingSaucer ? 2 : 1;
}

std::string pathOf(const std::string& sound)
{
    return "CommonSounds/" + sound + ".mp3";
}

} // namespace

// In the Animals set, key "4" gives CommonSounds/animals/TigerRoar1.mp3 at the label obj and
// CommonSounds/xtra/Ding1.mp3 at obj1. An obj1 without an entry for the key stays silent and does
// not fall back to the first sound.
std::string DotSet::soundAt(const std::string& label, const std::string& key) const
{
    // This comes before any lookup, so the closing whistle sounds for every key, even in a set
    // without sounds of its own.
    if (label == "_end")
        return pathOf("whistle/Whistle18");
    if (label == "obj1" && secondSounds.contains(key))
        return pathOf(secondSounds.at(key));
    // Comparing as text means that a key which is no number, or lies past the end of the list,
    // simply matches nothing. Parsing it would need error handling.
    if (label == "obj")
        for (std::size_t number = 0; number < firstSounds.size(); ++number)
            if (key == std::to_string(number))
                return pathOf(firstSounds[number]);
    return {};
}

DotSet dotSet(const std::string& name)
{
    // Built on the first call and kept for later ones. A place in firstSounds is a picture's key:
    // a sound inserted in the middle would shift all the later ones, while the keys of
    // secondSounds would stay as they are.
    static const std::map<std::string, DotSet> sets{
        {"Animals",
         {.pictureHeight = 0.65,
          .firstSounds = {"animals/Gorilla3", "animals/Camel1", "animals/WolfHowl2", "animals/DogSingleBark1",
                          "animals/TigerRoar1", "animals/CatMeow4", "animals/SheepBleat2", "animals/TigerRoar2",
                          "animals/MouseSqueaks2", "boing/Boing1"},
          .secondSounds = {{"0", "boing/Boing1"}, {"4", "xtra/Ding1"}, {"6", "boing/Boing3"}}}},
        {"Birds",
         {.pictureHeight = 0.65,
          .firstSounds = {"animals/DuckQuak2", "Sfx/SfxBeep1", "boing/Boing1", "birds/BirdFlapping3", "birds/Owl4",
                          "birds/BirdChirpShort1", "birds/Parrot9", "switch/Switch8", "birds/HornBIll1",
                          "whistle/Whistle19"},
          .secondSounds = {{"2", "birds/BirdFlapping7"}, {"5", "birds/BirdFlapping4"}, {"6", "boing/Boing1"}}}},
        {"Vehicles",
         {.pictureHeight = 0.5,
          .firstSounds = {"vehicle/CarHorn2", "vehicle/CycleBell1", "vehicle/BusHorn1", "vehicle/CarHorn3",
                          "vehicle/TruckHorn1", "vehicle/BusHorn2", "vehicle/TrainHorn3", "vehicle/CarCartoonHorn",
                          "vehicle/Ufo1", "vehicle/TruckHorn1"},
          .backgroundOf = roadOrSpace}},
        {"Fruits",
         {.pictureHeight = 0.65,
          .firstSounds = {"whistle/WhistleDouble2", "other sounds/BalloonBlow", "boing/Boing15",
                          "whistle/WhistleDouble1", "whistle/WhistleDouble1", "whistle/WhistleDouble1",
                          "springs&strings/SpringDouble1", "whistle/Whistle2", "laugh/LaughBoy3",
                          "laugh/LaughCartoon3"},
          .secondSounds = {{"1", "other sounds/BalloonBurst8"}}}},
        {"Toys",
         {.pictureHeight = 0.65,
          .firstSounds = {"boing/Boing18", "instruments/Drum4", "Sfx/SfxElectro5", "whistle/WhistleDouble4",
                          "switch/Switch13", "boing/Boing1", "instruments/Guitar4", "whistle/WhistleDouble1",
                          "boing/Boing1", "boing/Boing1"},
          .secondSounds = {{"0", "whistle/Whistle7"},
                           {"4", "boing/Boing1"},
                           {"8", "vehicle/CarCartoonHorn"},
                           {"9", "springs&strings/String1"}}}},
        {"Desserts",
         {.pictureHeight = 0.65,
          .firstSounds = {"whistle/Whistle8", "boing/Boing5", "boing/Boing1", "whistle/WhistleDouble1",
                          "boing/boing hit3", "boing/Boing7", "whistle/WhistleShort1", "whistle/WhistleLowPitch7",
                          "instruments/Xlyophone1", "boing/Boing1"},
          .secondSounds = {{"3", "switch/Switch5"}, {"6", "whistle/WhistleShort2"}, {"8", "instruments/Xlyophone3"}}}},
        {"Dinos",
         {.pictureHeight = 0.65,
          .firstSounds = {"Sfx/SfxSwipeDryLeaves2", "boing/Boing5",           "laugh/LaughMan1",
                          "boing/Boing13",          "actions/ClapSingle4",    "whistle/Whistle8",
                          "Sfx/SfxElectro5",        "Sfx/SfxHunterWipeFast2", "Sfx/SfxSwipeDryLeaves2",
                          "birds/BirdFlapping7",    "Sfx/SfxSwipeDryLeaves2", "boing/Boing5",
                          "actions/ClapSingle4",    "laugh/LaughBoy3",        "boing/Boing13",
                          "boing/Boing1",           "instruments/Drum7",      "whistle/WhistleShort3",
                          "vocals/HelloBoy6",       "vocals/HelloLady2"},
          .secondSounds = {{"8", "Sfx/SfxWindChime4"}}}},
    };
    // The name is tested first because at() throws for a missing one. The caller gets a copy, so
    // changing it leaves the table alone.
    return sets.contains(name) ? sets.at(name) : DotSet{};
}

} // namespace pipkinvale::tracing
