/*
 * Turns eyes towards a point by working in the coordinates of the eye's parent.
 */
#include "GamesAS/kit/Eyes.h"

namespace pipkinvale {

void lookAt(Node& eye, Point onStage)
{
    const Point way = eye.parent()->fromStage(onStage) - eye.position();
    // A point straight below gives 90 - 90 = 0, the unturned eye; one to the right gives -90.
    eye.setRotation(toDegrees(std::atan2(way.y, way.x)) - 90);
}

Handle rotateEyes(Scope& scope, const ClipPtr& face)
{
    return scope.everyFrame([face] {
        for (const ClipPtr& eye : face->clips("eye"))
            lookAt(*eye, stage().pointer());
    });
}

} // namespace pipkinvale
