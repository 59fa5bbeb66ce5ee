#include "GamesAS/coloring/NoteGrid.h"

#include <optional>

namespace pipkinvale::coloring {
namespace {

/// How many of the bounds lie before the position. Nothing when it lies on one.
std::optional<std::size_t> cellAlong(double position, std::initializer_list<double> bounds)
{
    std::size_t cell = 0;
    for (const double bound : bounds) {
        if (position == bound)
            return std::nullopt;
        cell += position > bound;
    }
    return cell;
}

} // namespace

std::string noteAt(platform::Point point, platform::Size canvas)
{
    const auto [w, h] = canvas;
    const auto column = cellAlong(point.x, {0.14 * w, 0.28 * w, 0.42 * w, 0.56 * w, 0.7 * w, 0.84 * w});
    const auto row = cellAlong(point.y, {h / 3, 2 * h / 3});
    if (!column || !row)
        return {};
    if (*row == 2)
        return std::string("N ") + "cdefgab"[*column] + "++.mp3";
    return std::string("Note ") + "CDEFGAB"[*column] + (*row == 1 ? "+.mp3" : ".mp3");
}

} // namespace pipkinvale::coloring
