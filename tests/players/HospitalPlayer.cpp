/*
 * Plays the hospital scene by tapping and dragging clips found by name, waiting for the wheelchair
 * and the hand before going on.
 */
#include "tests/players/HospitalPlayer.h"

namespace pipkinvale {

void enterHospital(Child& child)
{
    child.admire("ambulance");
    child.tap("van");
    const ClipPtr wheelchair = child.waitToReach("wheelchair");
    child.admire("wheelchair");
    child.drag(wheelchair, Child::see("parking"));
    child.waitFor("the hand on the door", [] { return Child::see("handMc") != nullptr; });
    child.admire("door");
    child.tap("door");
}

} // namespace pipkinvale
