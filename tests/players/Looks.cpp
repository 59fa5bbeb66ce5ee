#include "tests/players/Looks.h"

#include "platform/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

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

/// The colour that covers most of the picture, if it shows anything.
std::optional<Color> commonestColourOf(const Image& picture)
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
        return std::nullopt;
    return samples.at(std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first);
}

/// Where the picture differs from its commonest colour.
std::vector<bool> marksOf(const Image& picture)
{
    const std::optional<Color> commonest = commonestColourOf(picture);
    if (!commonest)
        return std::vector<bool>(side * side, false);
    const Color own = *commonest;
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

Color commonestColour(const ClipPtr& clip)
{
    return commonestColourOf(pictureOf(clip)).value_or(Color{0, 0, 0, 0});
}

double pictureLikeness(const ClipPtr& one, const ClipPtr& other)
{
    // Both ways, and two blanks agree.
    const auto agreement = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        if (std::ranges::none_of(a, std::identity{}) && std::ranges::none_of(b, std::identity{}))
            return 1.0;
        return std::min(overlap(a, b), overlap(b, a));
    };
    const Image first = pictureOf(one), second = pictureOf(other);
    const std::optional<Color> c = commonestColourOf(first), d = commonestColourOf(second);
    const double colour = c && d ? 1 - colourDifference(*c, *d) / 765.0 : 0;
    return agreement(silhouetteOf(first), silhouetteOf(second)) * agreement(marksOf(first), marksOf(second)) * colour;
}

std::vector<ClipPtr> mostAlikeFirst(const ClipPtr& piece, std::vector<ClipPtr> places)
{
    const Color colour = commonestColour(piece);
    const auto score = [&](const ClipPtr& place) {
        return likeness(piece, place) + 0.2 * markLikeness(piece, place) +
               0.3 * (1 - colourDifference(colour, commonestColour(place)) / 765.0);
    };
    std::vector<std::pair<double, ClipPtr>> scored;
    for (const ClipPtr& place : places)
        scored.emplace_back(score(place), place);
    std::ranges::stable_sort(scored, std::greater{}, [](const auto& entry) { return entry.first; });
    for (std::size_t i = 0; i < places.size(); ++i)
        places[i] = scored[i].second;
    return places;
}

double likenessAboutOrigins(const ClipPtr& one, const ClipPtr& other, double radius)
{
    const Matrix view =
        Matrix::scaling(side / (2 * radius), side / (2 * radius)) * Matrix::translation({radius, radius});
    const Image first = Image::capture(*one, side, side, view), second = Image::capture(*other, side, side, view);
    int alike = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            alike += colourDifference(first.pixel(x, y), second.pixel(x, y)) < 96;
    return double(alike) / (side * side);
}

} // namespace pipkinvale
