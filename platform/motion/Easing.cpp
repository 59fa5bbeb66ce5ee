#include "platform/motion/Easing.h"

#include "platform/geometry/Geometry.h"

namespace platform {
namespace {

double quad(double t)
{
    return t * t;
}
double cubic(double t)
{
    return t * t * t;
}
double quint(double t)
{
    return t * t * t * t * t;
}
double sine(double t)
{
    return 1 - std::cos(t * pi / 2);
}

double back(double t)
{
    constexpr double overshoot = 1.7;
    return t * t * ((overshoot + 1) * t - overshoot);
}

double out(double (*in)(double), double t)
{
    return 1 - in(1 - t);
}
double inOut(double (*in)(double), double t)
{
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

/// A fall that takes one unit of time, then three rebounds, each half as long as the one before.
double bounceOut(double t)
{
    double time = t * 2.75;
    if (time < 1)
        return time * time;
    time -= 1;
    double half = 0.5;
    for (int rebound = 1; rebound < 3 && time > 2 * half; ++rebound, half /= 2)
        time -= 2 * half;
    return 1 - half * half + quad(time - half);
}

} // namespace

double eased(Ease ease, double t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // clang-format off
    switch (ease) {
    case Ease::Linear:     return t;
    case Ease::QuadIn:     return quad(t);
    case Ease::QuadOut:    return out(quad, t);
    case Ease::QuadInOut:  return inOut(quad, t);
    case Ease::CubicIn:    return cubic(t);
    case Ease::CubicOut:   return out(cubic, t);
    case Ease::QuintIn:    return quint(t);
    case Ease::QuintOut:   return out(quint, t);
    case Ease::QuintInOut: return inOut(quint, t);
    case Ease::SineIn:     return sine(t);
    case Ease::SineOut:    return out(sine, t);
    case Ease::SineInOut:  return inOut(sine, t);
    case Ease::BackIn:     return back(t);
    case Ease::BackOut:    return out(back, t);
    case Ease::BounceOut:  return bounceOut(t);
    }
    // clang-format on
    return t;
}

} // namespace platform
