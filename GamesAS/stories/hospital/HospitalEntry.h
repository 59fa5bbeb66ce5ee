#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// At the hospital: a tap opens the ambulance, the child wheels the wheelchair to the door, and a tap on the door
/// goes in.
class HospitalEntry : public SceneStep {
    void setHome(const ClipPtr& scene) override;
    void openVan();
    void parkWheelchair(const ClipPtr& wheelchair);

    ClipPtr m_van;
    ClipPtr m_mon;
    ClipPtr m_door;
    ClipPtr m_handMc;
    Handle m_vanTap;
};

} // namespace pipkinvale::stories
