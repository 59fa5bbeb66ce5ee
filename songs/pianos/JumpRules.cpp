/*
 * Chooses which animal a key sends up, and how high and how long it jumps, with chance supplied by
 * the caller.
 */
#include "songs/pianos/JumpRules.h"

#include <algorithm>
#include <cmath>

namespace pipkinvale::pianos {
namespace {

constexpr int scatterPercent = 5;
constexpr Duration timePerScreenHeight = 4s;
constexpr Duration shortestJump = 100ms;

} // namespace

std::size_t pickAnimal(const std::vector<std::string>& names, const std::vector<std::string>& avoided, Random& chance)
{
    std::vector<std::size_t> fresh;
    for (std::size_t index = 0; index < names.size(); ++index)
        if (std::ranges::count(avoided, names[index]) == 0)
            fresh.push_back(index);
    return fresh.empty() ? std::size_t(chance.range(0, int(names.size()) - 1)) : chance.pick(fresh);
}

Jump planJump(double y, double animalHeight, double screenHeight, Random& chance)
{
    const double scatter = chance.range(-scatterPercent, scatterPercent) / 100.0;
    // From y 600 on a screen 640 high, without scatter, a small animal rises to 300 in 4s * 300 /
    // 640 = 1.875s.
    const double top = std::max(y / 2 * (1 + scatter), animalHeight / 2);
    return {top, std::max(timePerScreenHeight * std::abs(y - top) / screenHeight, shortestJump)};
}

} // namespace pipkinvale::pianos
