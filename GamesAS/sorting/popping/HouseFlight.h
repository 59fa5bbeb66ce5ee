#pragma once

namespace pipkinvale::sorting {

/// How far the sky passes the flying house on each frame: down while the house rises, up while it sinks. The more
/// balloons are missing, the faster it sinks and the slower it rises; a sinking house slows down now and then.
class HouseFlight {
public:
    static constexpr int balloons = 6;

    explicit HouseFlight(double screenHeight) : m_maxSpeed(8 * screenHeight / 200) { rise(0); }

    void rise(int missing);
    void fall(int missing);
    /// Only while the house sinks with a balloon missing.
    void slowDown(int missing);

    /// The sky's move on this frame: down (positive) or up (negative).
    double step();

private:
    double m_maxSpeed;
    bool m_rising = true;
    double m_speed = 0;
    bool m_slowing = false;
    /// The slowed move of the next frame.
    double m_yy = 0;
};

} // namespace pipkinvale::sorting
