/*
 * Sets up the ride, its palette and its vehicle, then moves everything from one callback per
 * frame. Pressing the button starts the drive at full pace; letting go, or a thing coming in on
 * the ground, turns it into slowing, and the pace then counts down to rest. The pace is the one
 * measure of speed, for the wheels and for the roadside alike.
 */
#include "GamesAS/coloring/ride/WheelsOnTheBus.h"

#include "GamesAS/kit/Tinting.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

/// Of the screen's height, in one frame.
constexpr double fullSpeed = 0.05;
constexpr int framesToStop = 16;
constexpr double wheelDegreesPerPixel = 0.5;
constexpr const char* firstColor = "xFF6600";

} // namespace

void WheelsOnTheBus::setHome(const ClipPtr& clip, const std::string& suffix)
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_clip = clip;
    m_ride = Ride::of(suffix);
    if (const std::string music = musicOf(*clip); !music.empty())
        sounds().playBG(m_game, music);

    m_roadside.emplace(m_clip, m_ride);
    // The palette comes before the vehicle, whose place depends on the palette's final height.
    bringPalette();
    bringVehicle();
    tapToTint(
        m_game, m_roadside->parts(), [this] { return m_colors->color(); },
        [this](const TintTap&) { sounds().playSound(m_game, Ride::sound("OnColoring")); });
    m_game.onPress(m_clip->child("pallet.frwrd"), [this] { drive(); });
    m_game.everyFrame([this] { movement(); });
}

void WheelsOnTheBus::bringPalette()
{
    const ClipPtr palette = m_clip->child("pallet"), container = palette->child("container");
    const ClipPtr panel = container->child("panel");
    panel->gotoAndStop(1);
    // Frame 1 of the panel gives the size of the window, and frame 2 the full width that is
    // scrolled through it.
    const Rect window{0, 0, panel->width(), panel->height()};
    panel->gotoAndStop(2);
    panel->setPosition({});
    Utilities::addScroll(m_game, {.content = panel, .container = container, .area = window, .extent = panel->width()});
    Utilities::layOut(palette, 0.25, Global::at(0.5, 1));

    const auto picked = [this](const ClipPtr&) { sounds().playSound(m_game, Ride::sound("colorclick")); };
    m_colors.emplace(m_game, SwatchGroup::Setup{.swatches = swatchesOf(panel), .onPick = picked});
    m_colors->chooseNamed(firstColor);
}

void WheelsOnTheBus::bringVehicle()
{
    m_vehicle = m_clip->child("bus");
    // Back to frame 1 first, so that the scaling measures the vehicle as it looks at rest.
    comeToRest();
    Utilities::scalingHeight(m_vehicle, m_ride.vehicleHeight);
    const double height = Global::height();
    m_vehicle->setPosition({m_ride.hasHorses ? m_vehicle->width() / 2.5 : 0.08 * height + m_vehicle->width() / 2,
                            0.92 * height - 0.6 * m_clip->child("pallet")->height() - m_vehicle->height() / 2});
}

void WheelsOnTheBus::drive()
{
    m_motion = Motion::Driving;
    m_pace = framesToStop;
    // Clears the last press, or its engine sound and release would run on beside the new ones.
    m_driving.close();
    m_driving.onRelease([this] { slowDown(); });
    if (!m_ride.engineSound.empty())
        mixer().play(m_driving, m_ride.engineSound, {.times = Playback::forever});
    if (m_ride.hasHorses)
        m_vehicle->gotoAndStop(2);
    for (const ClipPtr& horse : horses())
        horse->play();
}

void WheelsOnTheBus::slowDown()
{
    m_motion = Motion::Slowing;
    // Also drops the wait for the release, so a ride stopped by a thing needs a new press to go
    // on, and the later release does nothing.
    m_driving.close();
    if (!m_ride.stopSound.empty() && !m_stopSound.isPlaying())
        m_stopSound = mixer().play(m_game, m_ride.stopSound);
    for (const ClipPtr& horse : horses())
        horse->stop();
}

void WheelsOnTheBus::comeToRest()
{
    m_motion = Motion::Resting;
    m_vehicle->gotoAndStop(1);
    for (const ClipPtr& horse : horses())
        horse->gotoAndStop(1);
}

void WheelsOnTheBus::movement()
{
    m_roadside->bringThings();
    // The pace runs from 15 down to 0 and the next frame brings rest: on a screen 1000 high, with
    // 50 pixels a frame at full speed, the ride rolls on for 375 pixels.
    if (m_motion == Motion::Slowing && --m_pace < 0)
        comeToRest();
    if (m_motion == Motion::Resting)
        return;

    const double speed = fullSpeed * Global::height() * m_pace / framesToStop;
    if (m_ride.wheels != 0)
        for (const ClipPtr& tyre : m_vehicle->clips("tyre"))
            tyre->setRotation(tyre->rotation() + m_ride.wheels * wheelDegreesPerPixel * speed);
    if (m_roadside->pass(speed))
        slowDown();
}

std::vector<ClipPtr> WheelsOnTheBus::horses() const
{
    return m_vehicle->clips("horse");
}

} // namespace pipkinvale::coloring
