#pragma once

#include "studio/coloring/pages/Props.h"

/// The pictures to colour by number. An area that is left white gets no number.
namespace studio::coloring::numbers {

inline constexpr Color red = Color::rgb(0xFF5A5A);
inline constexpr Color orange = Color::rgb(0xFF922B);
inline constexpr Color yellow = Color::rgb(0xFFD43B);
inline constexpr Color lime = Color::rgb(0x8CE06A);
inline constexpr Color green = Color::rgb(0x2FAE66);
inline constexpr Color azure = Color::rgb(0xA5E3FF);
inline constexpr Color blue = Color::rgb(0x3D9DF6);
inline constexpr Color purple = Color::rgb(0x9775FA);
inline constexpr Color pink = Color::rgb(0xFF93BC);
inline constexpr Color sand = Color::rgb(0xFFE0B0);
inline constexpr Color brown = Color::rgb(0xB0764D);
inline constexpr Color grey = Color::rgb(0xBDB8CC);
inline constexpr Color slate = Color::rgb(0x62567A);

/// A picture's colours are numbered in this order.
inline constexpr std::array numbering{red,    orange, yellow, lime,  green, azure, blue,
                                      purple, pink,   sand,   brown, grey,  slate};

pages::Sketch balloonRide();
pages::Sketch ladybirdOnALeaf();
pages::Sketch frogPrince();
pages::Sketch koala();
pages::Sketch peacock();
pages::Sketch seahorse();
pages::Sketch foxInTheWoods();
pages::Sketch chameleon();
pages::Sketch flamingo();
pages::Sketch camelAndPyramids();

} // namespace studio::coloring::numbers
