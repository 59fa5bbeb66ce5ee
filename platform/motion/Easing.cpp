#include "platform/motion/Easing.h"

#include <QEasingCurve>

#include <array>
#include <cmath>

namespace platform {
namespace {

/// The curves of the library, each at its place in `Ease`.
constexpr std::size_t libraryCurves = std::size_t(Ease::BounceOut) + 1;

QEasingCurve::Type typeOf(Ease ease)
{
    // clang-format off
    switch (ease) {
    case Ease::Linear:     return QEasingCurve::Linear;
    case Ease::QuadIn:     return QEasingCurve::InQuad;
    case Ease::QuadOut:    return QEasingCurve::OutQuad;
    case Ease::QuadInOut:  return QEasingCurve::InOutQuad;
    case Ease::CubicIn:    return QEasingCurve::InCubic;
    case Ease::CubicOut:   return QEasingCurve::OutCubic;
    case Ease::QuintIn:    return QEasingCurve::InQuint;
    case Ease::QuintOut:   return QEasingCurve::OutQuint;
    case Ease::QuintInOut: return QEasingCurve::InOutQuint;
    case Ease::SineIn:     return QEasingCurve::InSine;
    case Ease::SineOut:    return QEasingCurve::OutSine;
    case Ease::SineInOut:  return QEasingCurve::InOutSine;
    case Ease::BackIn:     return QEasingCurve::InBack;
    case Ease::BackOut:    return QEasingCurve::OutBack;
    case Ease::BounceOut:  return QEasingCurve::OutBounce;
    default:               return QEasingCurve::Linear;
    }
    // clang-format on
}

/// Ours rather than the library's, whose exponential curves are stretched a little to reach 1 before their end.
double exponential(Ease ease, double t)
{
    const auto out = [](double t) { return 1 - std::exp2(-10 * t); };
    switch (ease) {
    case Ease::ExpoIn:
        return 1 - out(1 - t);
    case Ease::ExpoInOut:
        return t < 0.5 ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
    default:
        return out(t);
    }
}

} // namespace

double eased(Ease ease, double t)
{
    // The back eases overshoot a little less than the library's default, as they always have here.
    constexpr double overshoot = 1.7;
    static const auto curves = [] {
        std::array<QEasingCurve, libraryCurves> all;
        for (std::size_t ease = 0; ease < all.size(); ++ease) {
            all[ease] = QEasingCurve(typeOf(Ease(ease)));
            all[ease].setOvershoot(overshoot);
        }
        return all;
    }();
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (std::size_t(ease) >= libraryCurves)
        return exponential(ease, t);
    return curves[std::size_t(ease)].valueForProgress(t);
}

} // namespace platform
