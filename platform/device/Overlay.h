#pragma once

#include "platform/core/Scope.h"
#include "platform/geometry/Color.h"

#include <string>

// What the device's own views have in common.

namespace platform::overlay {

inline constexpr Color ink = Color::rgb(0x3B2F4A);
inline constexpr Color cream = Color::rgb(0xFFF8E7);
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color orange = Color::rgb(0xFF9F45);
inline constexpr Color green = Color::rgb(0x69DB7C);
inline constexpr Color purple = Color::rgb(0x9775FA);

/// Overlays are drawn for a screen 1080 high; this is how much larger the real one is.
double screenScale();

/// A layer that stays above all the app's nodes, and keeps its touches from them, until the scope closes.
ClipPtr openLayer(Scope& scope, std::string name);

/// A rounded slab with a darker lip below.
NodePtr slab(const Rect& box, double radius, Color color);

/// Lets a clip, drawn around its origin, give under the finger and answer a tap.
void makeButton(Scope& scope, const ClipPtr& button, Action tapped);

/// A round button named "close", in the top-right corner of a window.
void addCloseButton(Scope& scope, Clip& layer, const Rect& window, Action tapped);

} // namespace platform::overlay
