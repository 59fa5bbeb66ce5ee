/*
 * Makes the sounds of things: balloons, bubbles, fire, a dustbin, instruments and vehicles. Each
 * function fills one folder from its table and cook runs all four. Most rows layer or chain ready
 * effects, while the guitar and xylophone phrases are written as notes and played through lick.
 */
#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

using enum Effect;

Sound lick(Instrument instrument, const std::string& notes)
{
    // The notes arrive without a closing bar, which is added here. The unit is an eighth, so C/ is
    // a sixteenth, about 0.09 seconds at this tempo, and a run of eight takes 0.7 seconds.
    return tune("M:4/4\nL:1/8\nQ:1/4=170\nK:C\n" + notes + " |]",
                {.lead = instrument, .style = Style::Solo, .foreground = true});
}

void oddments(Studio& studio)
{
    // In fire_Flames the four fires overlap by 0.4 seconds to hide the joins, and the final
    // quieter lowers the whole chain.
    const std::vector<Row> rows{
        {"BalloonBlow", effect(Inflate)},
        {"BalloonBurst2", effect(BalloonBurst)},
        {"BalloonBurst5", effect(BalloonBurst, 1)},
        {"BalloonBurst6", effect(BalloonBurst, 2).with(effect(Pop, 3).quieter(6), 0.03)},
        {"BalloonBurst8", effect(BalloonBurst, 3)},
        {"BubbleBurst1", effect(Pop, 1)},
        {"BubblePop1", effect(Bubble)},
        {"BubblesBoiling2", effect(Bubbles)},
        {"CameraClick1", effect(Camera)},
        {"fire_Flames",
         effect(Fire).then(effect(Fire, 5), -0.4).then(effect(Fire, 6), -0.4).then(effect(Fire, 1), -0.4).quieter(7)},
        {"FireIgnition1", effect(Whoosh, 10).with(effect(Fire, 2), 0.2).lasting(1.8)},
        {"tonugueclickup", effect(Tap, 9)},
    };
    fill(studio, "CommonSounds/other sounds", rows);
}

void house(Studio& studio)
{
    // The rattle starts 0.25 seconds from the beginning of the swish, and its own cut and volume
    // stay inside the brackets of with.
    const std::vector<Row> rows{
        {"dustbin",
         effect(Swish, 4).then(effect(Thud, 5), -0.04).with(effect(Rattle, 10).lasting(0.3).quieter(6), 0.25)},
    };
    fill(studio, "CommonSounds/house", rows);
}

void instruments(Studio& studio)
{
    // In Drum4 the first two drums are cut to 0.15 seconds and follow without a gap, so the low
    // one falls at 0.3 and rings out in full.
    const std::vector<Row> rows{
        {"Drum4",
         sequence({drum(Drum::HighTom).lasting(0.15), drum(Drum::MidTom).lasting(0.15), drum(Drum::LowTom)}, 0)},
        {"Drum7", effect(DrumRoll)},
        {"Guitar4", lick(Instrument::SteelGuitar, "C/E/G/c/ [CEGe]4")},
        {"Xlyophone1", lick(Instrument::Xylophone, "c/B/A/G/ F/E/D/C/")},
        {"Xlyophone3", lick(Instrument::Xylophone, "C/D/E/F/ G/A/B/c/")},
    };
    fill(studio, "CommonSounds/instruments", rows);
}

void vehicles(Studio& studio)
{
    // The comic car horn is a goose. Its name needs Animal:: in front because only the names of
    // Effect are opened above.
    const std::vector<Row> rows{
        {"BusHorn1", effect(Horn, 4).pitched(-2)},
        {"BusHorn2", effect(Horn, 8).pitched(-3)},
        {"CarCartoonHorn", call(Animal::Goose, 2)},
        {"CarEngineStart5", effect(Engine).then(effect(Engine, 5), -0.4)},
        {"CarHorn2", effect(Horn)},
        {"CarHorn3", effect(Horn, 3)},
        {"CycleBell1", effect(BicycleBell)},
        {"EngineBoat1", effect(Engine, 10).with(effect(Waves).quieter(5)).lasting(2.2)},
        {"TrainHorn3", effect(TrainWhistle, 2)},
        {"TruckHorn1", effect(Horn, 10).pitched(-5)},
        {"Ufo1", effect(Spin, 1).with(effect(SlideUp, 2).quieter(3))},
    };
    fill(studio, "CommonSounds/vehicle", rows);
}

void cook(Studio& studio)
{
    oddments(studio);
    house(studio);
    instruments(studio);
    vehicles(studio);
}

const Recipe recipe{"thing-sounds", cook};

} // namespace
} // namespace studio::sounds
