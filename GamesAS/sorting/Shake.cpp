#include "GamesAS/sorting/Shake.h"

namespace pipkinvale::sorting {
namespace {

constexpr Duration pause = 100ms;
constexpr Duration jerk = 100ms;
constexpr int jerks = 4;
/// Drawn once for each shake, from the first up to but not including the second.
constexpr double leastDistance = 11;
constexpr double distanceBound = 16;

} // namespace

Tween shakeTween(Scope& scope, const NodePtr& clip, double restX, Action ended)
{
    const double distance = dice().real(leastDistance, distanceBound);
    clip->setX(restX);
    return scope.tween(clip, jerk)
        .delay(pause)
        .x(restX + distance)
        .repeat(jerks - 1)
        .then([clip, restX, ended = std::move(ended)] {
            clip->setX(restX);
            if (ended)
                ended();
        });
}

} // namespace pipkinvale::sorting
