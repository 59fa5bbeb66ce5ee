#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "GamesAS/kit/ScrollAndCollect.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::adventure {

/// What a vehicle's key chooses: its size and place, how many kinds of item it collects, the band in which they
/// float and the part of it that moves. Fractions are of the screen's height.
struct Vehicle {
    enum class Moving { Wheels, Monster, Whole, Nothing };

    double height = 0.35;
    /// Of the vehicle's own width.
    double x = 0.6;
    double y = 0.5;
    int kinds = 2;
    double bandTop = 0.25;
    Moving moving = Moving::Wheels;
};

/// The vehicle of a key, or the wheeled one for a key that none has, or none.
Vehicle vehicleOf(const std::string& key);

/// The vehicle journey: a vehicle travels through a scene that scrolls past, the child taps the items that float
/// towards it, and each flies into the bar. A full bar ends the round with confetti, and the next round collects the
/// next kind of item.
class TravelAndCollect : public GameModule {
public:
    explicit TravelAndCollect(Stage& stage) : GameModule(stage) {}

    void setHome(const ClipPtr& clip, const std::string& vehicleKey) override;
    void removeAllStuff() override;

private:
    // A round, in its order.
    void setGame();
    void pointAtFirst(const ClipPtr& first);
    void startDriving();
    void fly(const ClipPtr& item);
    void arrive(const ClipPtr& item);
    void onComplete();
    void callNext();

    void stopVehicle() const;
    void driveVehicle() const;
    std::vector<ClipPtr> movingParts() const;
    ClipPtr part(const std::string& name) const { return m_clip->child(name); }
    Point placeAfter(const Clip& last, double bandBottom) const;

    Scope m_round{m_game};
    Scope m_flight{m_round};
    ClipPtr m_clip;
    Vehicle m_vehicle;
    int m_cnt = 0;
    int m_countGames = 0;
    std::unique_ptr<ScrollAndCollect> m_scene;
    std::unique_ptr<CatchBar> m_bar;
    std::unique_ptr<RoundFrame> m_frame;
};

} // namespace pipkinvale::adventure
