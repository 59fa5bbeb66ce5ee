#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

/// What the places and props of the songs sound like.
void cook(Studio& studio)
{
    fill(studio, "CommonSounds/water", {{"Plop1", effect(Effect::Splash, 1)}, {"Shower1", effect(Effect::Rain)}});
    fill(studio, "CommonSounds/instruments", {{"TowerBell1", note(Instrument::Bells, 72)}});
    fill(studio, "CommonSounds/actions", {{"Snoring1", effect(Effect::Snore)}});
    fill(studio, "CommonSounds/house", {{"Knocking1", effect(Effect::Knock)}});
}

const Recipe recipe{"rhyme-sounds", cook};

} // namespace
} // namespace studio::sounds
