#pragma once

/// The rates for which the shell's art is timed.
namespace pipkinvale::frameRates {

/// The splash, the promotion grid, the home screen and the category lists.
inline constexpr double menu = 60;
/// Category screens, songs, videos, the loading overlay and the rating popup.
inline constexpr double standard = 24;
/// A category screen whose buttons scroll.
inline constexpr double scrolling = 30;

} // namespace pipkinvale::frameRates
