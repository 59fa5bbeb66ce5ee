#pragma once

#include <cstdint>
#include <string_view>

// The numbers that the reader and the writer of clip files agree on. docs/clip-format.md explains them.

namespace platform::encoding {

inline constexpr std::string_view magic = "PKVC";
inline constexpr std::uint32_t version = 2;

enum SymbolKind : std::uint8_t { ShapeSymbol, ImageSymbol, TextSymbol, TimelineSymbol };

enum FigureFlag : std::uint8_t { SolidFill = 1, GradientFill = 2, Stroked = 4 };

enum TrackFlag : std::uint8_t { Hidden = 1, IgnoresPointer = 2, AnswersForChildren = 4, Stopped = 8, Masked = 16 };

/// What a key changes from the one before it.
enum KeyFlag : std::uint8_t { NewAxes = 1, NewPosition = 2, NewAlpha = 4, NewTint = 8 };

} // namespace platform::encoding
