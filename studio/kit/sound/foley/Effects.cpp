/*
 * Finds the function for an effect, first among the synthesised tables, then the played ones, and
 * runs it with dice seeded by the variant.
 */
#include "studio/kit/sound/foley/Effects.h"

namespace studio::sound {

Wave effectOf(Effect effect, int variant, Orchestra& orchestra)
{
    Foley foley(variant);
    for (const Synthesised& table : {touchEffects(), mouthEffects(), householdEffects(), outdoorEffects()})
        if (table.contains(effect))
            return table.at(effect)(foley);
    // `at` throws `std::out_of_range` for an effect that is in none of the tables.
    return playedEffects().at(effect)(foley, orchestra);
}

} // namespace studio::sound
