#pragma once

#include "GamesAS/coloring/ride/Roadside.h"
#include "GamesAS/kit/Swatches.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::coloring {

/// An endless ride. It goes on while the child holds the drive button, and stops for each thing by the road,
/// whose parts take the chosen colour at a tap.
class WheelsOnTheBus : public GameModule {
public:
    using GameModule::GameModule;

    /// `suffix` is the ride's number.
    void setHome(const ClipPtr& clip, const std::string& suffix) override;

private:
    enum class Motion { Resting, Driving, Slowing };

    void bringPalette();
    void bringVehicle();

    void drive();
    void slowDown();
    void comeToRest();
    void movement();
    /// Empty for a vehicle that has none.
    std::vector<ClipPtr> horses() const;

    ClipPtr m_clip;
    ClipPtr m_vehicle;
    Ride m_ride;
    Motion m_motion = Motion::Resting;
    /// In sixteenths of the full speed.
    int m_pace = 0;
    Channel m_stopSound;
    /// The engine's sound, and the wait for the button's release.
    Scope m_driving{m_game};
    std::optional<Roadside> m_roadside;
    std::optional<SwatchGroup> m_colors;
};

} // namespace pipkinvale::coloring
