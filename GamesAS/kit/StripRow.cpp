/*
 * Works out where the strips of a row stand from their widths, places them there, and returns a
 * row that brings each strip round again behind the last.
 */
#include "GamesAS/kit/StripRow.h"

#include <cmath>

namespace pipkinvale {

std::vector<double> StripRow::places(const std::vector<double>& widths) const
{
    std::vector<double> xs;
    double edge = first.x;
    for (double width : widths) {
        // Two strips of width 101 from x 0 stand at 50.5 and 149.5 by left edges, since the step
        // of 99.99 is cut to 99; otherwise they stand at 0 and 99.99.
        xs.push_back(byLeftEdges ? edge + width / 2 : edge);
        edge += byLeftEdges ? std::trunc(stripStep * width) : stripStep * width;
    }
    return xs;
}

ScrollRow StripRow::layOut(std::vector<ClipPtr> strips) const
{
    std::vector<double> widths;
    for (const ClipPtr& strip : strips)
        widths.push_back(strip->width());
    const std::vector<double> xs = places(widths);
    for (std::size_t i = 0; i < strips.size(); ++i)
        strips[i]->setPosition({xs[i], first.y});
    return {std::move(strips), goneAt, [](const Clip& last, const Clip& back) {
                return Point{last.x() + stripStep * back.width(), back.y()};
            }};
}

} // namespace pipkinvale
