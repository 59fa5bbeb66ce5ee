#include "studio/adventure/Tray.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace studio::adventure {
namespace {

/// The shapes of the screens, width over height, from the narrowest.
constexpr std::array screenShapes{4.0 / 3, 3.0 / 2, 16.0 / 10, 16.0 / 9, 2.0, 2436.0 / 1125};
/// The screen heights between which the skip button's margin of 10 pixels is a larger or smaller part.
constexpr std::array screenHeights{563.0, 1125.0};
constexpr double skipMargin = 10;
constexpr double skipHeight = 0.12;
constexpr double beltStep = 0.03;
/// How finely the things are tried along the tray.
constexpr double tryStep = 10;
/// How many gaps lie between a picture and its loose pieces.
constexpr double pictureApart = 3;

Rect scaledAt(const Rect& box, double scale, Point at)
{
    return {at.x + scale * box.x, at.y + scale * box.y, scale * box.width, scale * box.height};
}

/// Where the leading panel leaves, in screen heights; the belt stops at the next one within a step of it.
double leaveLine(const BeltLook& look, double shape)
{
    return 0.1 * look.panelHeight * (4.5 * shape - 6);
}

/// Within a hair, which the sums of a layout may lose.
bool liesWithin(const Rect& box, const Rect& outer)
{
    constexpr double hair = 1e-6;
    return box.x >= outer.x - hair && box.y >= outer.y - hair && box.right() <= outer.right() + hair &&
           box.bottom() <= outer.bottom() + hair;
}

Rect placedAt(const Rect& box, Point at)
{
    return scaledAt(box, 1, at);
}

/// Moves the things, laid out in the tray, towards the middle of its area along one axis, as far as they stay in
/// it and clear of what it covers.
void bringToMiddle(const Tray& tray, const std::vector<Rect>& things, std::vector<Point>& homes, double gap,
                   bool across)
{
    Rect group = placedAt(things.front(), homes.front());
    for (std::size_t i = 1; i < things.size(); ++i)
        group = group.united(placedAt(things[i], homes[i]));
    const double wanted = across ? tray.area.centre().y - group.centre().y : tray.area.centre().x - group.centre().x;
    for (double shift = wanted; std::abs(shift) >= tryStep; shift -= std::copysign(tryStep, wanted)) {
        const Point by = across ? Point{0, shift} : Point{shift, 0};
        const bool fits = std::ranges::all_of(std::views::iota(std::size_t(0), things.size()), [&](std::size_t i) {
            const Rect box = placedAt(things[i], homes[i] + by);
            return liesWithin(box, tray.area) && std::ranges::none_of(tray.covered, [&](const Rect& covered) {
                       return covered.grown(gap).intersects(box);
                   });
        });
        if (fits) {
            for (Point& home : homes)
                home = home + by;
            return;
        }
    }
}

/// The picture's place in a band of the tray, and its pieces in what the band leaves.
std::optional<PuzzleLayout> layOutIn(const Tray& band, const Tray& rest, const Rect& picture,
                                     const std::vector<Rect>& pieces, double gap, Filling filling)
{
    auto at = spread(band, {}, {picture}, gap);
    if (!at)
        return std::nullopt;
    if (filling == Filling::Rows)
        bringToMiddle(band, {picture}, *at, gap, false);
    const Rect placed = placedAt(picture, at->front());
    // The pieces keep further from the picture than from one another, so that they read as loose.
    const double apart = pictureApart * gap;
    Tray left = rest;
    if (filling == Filling::Columns) {
        left.area.x = placed.right() + apart;
        left.area.width = rest.area.right() - left.area.x;
    } else {
        left.area.y = placed.bottom() + apart;
        left.area.height = rest.area.bottom() - left.area.y;
    }
    auto homes = spread(left, {}, pieces, gap, filling);
    if (!homes)
        return std::nullopt;
    bringToMiddle(left, pieces, *homes, gap, filling == Filling::Columns);
    return PuzzleLayout{at->front(), std::move(*homes)};
}

} // namespace

Tray trayOn(const Rect& board, const BeltLook& look)
{
    Tray tray{.area = board};
    // In screen heights, with the screen's top left at the origin.
    const double character = look.characterHeight / look.characterBounds.height;
    const double skip = skipHeight / look.skipBounds.height;
    const Point standing{look.characterInset * character * look.characterBounds.width, 0.5};
    const double unitsPerHeight = panelBox.height / look.panelHeight;
    for (const double shape : screenShapes) {
        const double line = leaveLine(look, shape);
        for (const double stop : {line - beltStep, line}) {
            const auto onPanel = [&](const Rect& box) {
                return Rect{(box.x - stop) * unitsPerHeight, box.y * unitsPerHeight, box.width * unitsPerHeight,
                            box.height * unitsPerHeight};
            };
            tray.area = tray.area.intersected(onPanel({0, 0, shape, 1}));
            tray.covered.push_back(onPanel(scaledAt(look.characterWaiting, character, standing)));
            for (const double height : screenHeights) {
                const double margin = skipMargin / height;
                const Point at{shape - skip * look.skipBounds.width - margin, 1 - skipHeight - margin};
                tray.covered.push_back(onPanel(scaledAt(look.skipBounds, skip, at)));
            }
        }
    }
    return tray;
}

std::optional<std::vector<Point>> spread(const Tray& tray, const std::vector<Rect>& taken,
                                         const std::vector<Rect>& things, double gap, Filling filling)
{
    std::vector<Rect> blocked;
    for (const auto* boxes : {&taken, &tray.covered})
        for (const Rect& box : *boxes)
            blocked.push_back(box.grown(gap));
    const auto isFree = [&](const Rect& box) {
        return std::ranges::none_of(blocked, [&](const Rect& other) { return other.intersects(box); });
    };
    const Rect& area = tray.area;
    std::vector<Point> homes;
    for (const Rect& thing : things) {
        std::optional<Rect> found;
        const double lastX = area.right() - thing.width, lastY = area.bottom() - thing.height;
        for (double along = 0; !found && along <= (filling == Filling::Columns ? lastX - area.x : lastY - area.y);
             along += tryStep)
            for (double across = 0; !found && across <= (filling == Filling::Columns ? lastY - area.y : lastX - area.x);
                 across += tryStep) {
                const Point at = filling == Filling::Columns ? Point{area.x + along, area.y + across}
                                                             : Point{area.x + across, area.y + along};
                if (const Rect box{at.x, at.y, thing.width, thing.height}; isFree(box))
                    found = box;
            }
        if (!found)
            return std::nullopt;
        homes.push_back({found->x - thing.x, found->y - thing.y});
        blocked.push_back(found->grown(gap));
    }
    return homes;
}

} // namespace studio::adventure

namespace studio::adventure {

std::optional<PuzzleLayout> layOutPuzzle(const Tray& tray, const Rect& picture, const std::vector<Rect>& pieces,
                                         double gap)
{
    Tray middle = tray;
    middle.area.y = tray.area.centre().y - picture.height / 2;
    middle.area.height = picture.height;
    if (auto beside = layOutIn(middle, tray, picture, pieces, gap, Filling::Columns))
        return beside;
    Tray top = tray;
    top.area.height = picture.height;
    return layOutIn(top, tray, picture, pieces, gap, Filling::Rows);
}

} // namespace studio::adventure

namespace studio::adventure {

std::optional<std::vector<Point>> inRows(const Tray& tray, const std::vector<Rect>& things, double gap)
{
    const Rect& area = tray.area;
    const auto isClear = [&](const Rect& box) {
        return liesWithin(box, area) && std::ranges::none_of(tray.covered, [&](const Rect& covered) {
                   return covered.grown(gap).intersects(box);
               });
    };
    const std::size_t count = things.size();
    for (std::size_t rows = 1; rows <= count; ++rows) {
        const std::size_t perRow = (count + rows - 1) / rows;
        std::vector<Point> homes;
        double top = area.y;
        for (std::size_t first = 0; first < count && homes.size() == first; first += perRow) {
            const std::size_t last = std::min(count, first + perRow);
            double length = gap * double(last - first - 1), height = 0;
            for (std::size_t i = first; i < last; ++i) {
                length += things[i].width;
                height = std::max(height, things[i].height);
            }
            // From the middle outwards, a step to either side at a time.
            for (int step = 0; homes.size() == first && step * tryStep <= area.width; ++step)
                for (const int side : {1, -1}) {
                    double x = area.centre().x - length / 2 + side * step * tryStep;
                    std::vector<Point> row;
                    for (std::size_t i = first; i < last; ++i) {
                        if (const Rect box{x, top, things[i].width, things[i].height}; isClear(box))
                            row.push_back({x - things[i].x, top - things[i].y});
                        x += things[i].width + gap;
                    }
                    if (row.size() == last - first && homes.size() == first) {
                        homes.insert(homes.end(), row.begin(), row.end());
                        break;
                    }
                }
            top += height + gap;
        }
        if (homes.size() == count) {
            bringToMiddle(tray, things, homes, gap, true);
            return homes;
        }
    }
    return std::nullopt;
}

} // namespace studio::adventure
