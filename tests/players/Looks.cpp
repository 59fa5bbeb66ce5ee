#include "tests/players/Looks.h"

#include "platform/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

namespace pipkinvale {
namespace {

constexpr int side = 40;

/// What a clip shows, drawn into a small square whatever its size.
Image pictureOf(const ClipPtr& clip)
{
    const Rect box = clip->localBounds();
    const Matrix view = Matrix::scaling(side / box.width, side / box.height) * Matrix::translation({-box.x, -box.y});
    return Image::capture(*clip, side, side, view, Color{0, 0, 0, 0});
}

std::vector<bool> silhouetteOf(const Image& picture)
{
    std::vector<bool> covered;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            covered.push_back(picture.pixel(x, y).alpha > 127);
    return covered;
}

/// Where the picture differs from its commonest colour.
std::vector<bool> marksOf(const Image& picture)
{
    const auto coarse = [](Color color) { return (color.red >> 5) << 6 | (color.green >> 5) << 3 | color.blue >> 5; };
    std::map<int, int> counts;
    std::map<int, Color> samples;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (const Color color = picture.pixel(x, y); color.alpha > 127) {
                ++counts[coarse(color)];
                samples.emplace(coarse(color), color);
            }
    if (counts.empty())
        return std::vector<bool>(side * side, false);
    const Color own =
        samples.at(std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first);
    std::vector<bool> marked;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Color color = picture.pixel(x, y);
            marked.push_back(color.alpha > 127 && colourDifference(color, own) > 96);
        }
    return marked;
}

/// The share of what the other shows that the one shows too.
double overlap(const std::vector<bool>& one, const std::vector<bool>& other)
{
    double both = 0, shown = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        both += one[i] && other[i];
        shown += other[i];
    }
    return shown > 0 ? both / shown : 0;
}

} // namespace

double likeness(const ClipPtr& piece, const ClipPtr& place)
{
    const Rect a = piece->stageBounds(), b = place->stageBounds();
    const double sizes = std::min(a.width, b.width) / std::max(a.width, b.width) * std::min(a.height, b.height) /
                         std::max(a.height, b.height);
    return sizes * overlap(silhouetteOf(pictureOf(piece)), silhouetteOf(pictureOf(place)));
}

double markLikeness(const ClipPtr& piece, const ClipPtr& place)
{
    return overlap(marksOf(pictureOf(piece)), marksOf(pictureOf(place)));
}

int colourDifference(Color one, Color other)
{
    return std::abs(one.red - other.red) + std::abs(one.green - other.green) + std::abs(one.blue - other.blue);
}

bool staysAt(const ClipPtr& piece, Point home)
{
    return distance(piece->stageBounds().centre(), home) < 0.02 * stage().size().height;
}

} // namespace pipkinvale

namespace pipkinvale {

int countSmallest(const ClipPtr& clip)
{
    std::vector<double> areas;
    const std::function<void(const ClipPtr&)> gather = [&](const ClipPtr& parent) {
        for (const NodePtr& child : parent->children()) {
            if (!child->isShowing())
                continue;
            if (const ClipPtr inner = child->asClip())
                gather(inner);
            else if (const Rect box = child->stageBounds(); child->kind() == Node::Kind::Shape && box.width > 0)
                areas.push_back(box.width * box.height);
        }
    };
    gather(clip);
    if (areas.empty())
        return 0;
    const double smallest = std::ranges::min(areas);
    return int(std::ranges::count_if(areas, [&](double area) { return area < 1.5 * smallest; }));
}

} // namespace pipkinvale
