/*
 * Compares clips by what they draw, not by what they are called, except for one search by name.
 * Most measures capture a clip into a 40 by 40 picture, reduce it to a silhouette, to marks that
 * stand out from its commonest colour, or to shares of coarse colours, and score how far two such
 * reductions overlap. Because the box is stretched to the square, size and proportion are lost,
 * and a measure that needs them reads the stage bounds as well. Nothing is cached: each call draws
 * anew, so a result holds for the moment of the call.
 */
#include "tests/players/Looks.h"

#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ranges>

namespace pipkinvale {
namespace {

constexpr int side = 40;

/// Colours this near are taken for one.
constexpr int alike = 96;

/// An area of a clip, drawn into a small square whatever its size.
Image pictureOf(const ClipPtr& clip, Rect box)
{
    // Moves the box's corner to the origin, then stretches both sides to 40 separately. The ground
    // is transparent, so alpha tells what the clip itself draws.
    const Matrix view = Matrix::scaling(side / box.width, side / box.height) * Matrix::translation({-box.x, -box.y});
    return Image::capture(*clip, side, side, view, Color{0, 0, 0, 0});
}

/// What a clip shows, drawn into a small square whatever its size.
Image pictureOf(const ClipPtr& clip)
{
    return pictureOf(clip, clip->localBounds());
}

// At least half opaque: faint glows and soft edges do not count as drawn.
bool covers(Color color)
{
    return color.alpha > 127;
}

// Row by row, so pixel (x, y) is at y * side + x, which drawnBox relies on.
std::vector<bool> silhouetteOf(const Image& picture)
{
    std::vector<bool> covered;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            covered.push_back(covers(picture.pixel(x, y)));
    return covered;
}

// Keeps the top three bits of each channel, which makes 512 bins: red 255, green 128, blue 0 gives
// 7, 4, 0 and so bin 480.
int coarse(Color color)
{
    return (color.red >> 5) << 6 | (color.green >> 5) << 3 | color.blue >> 5;
}

/// The share of the opaque pixels in each coarse bin of colour.
std::map<int, double> coloursOf(const Image& picture)
{
    std::map<int, double> shares;
    double shown = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (const Color color = picture.pixel(x, y); covers(color)) {
                ++shares[coarse(color)];
                ++shown;
            }
    // With nothing opaque the map is empty, so this loop never divides by zero.
    for (auto& share : shares | std::views::values)
        share /= shown;
    return shares;
}

/// The colour that covers most of the picture, if it shows anything.
std::optional<Color> commonestOf(const Image& picture)
{
    std::map<int, int> counts;
    std::map<int, Color> samples;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (const Color color = picture.pixel(x, y); covers(color)) {
                ++counts[coarse(color)];
                // Keeps the first colour met in each bin, so the result is a colour really drawn
                // and not the middle of a bin.
                samples.emplace(coarse(color), color);
            }
    if (counts.empty())
        return std::nullopt;
    return samples.at(std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first);
}

/// Where the picture differs from its commonest colour.
std::vector<bool> marksOf(const Image& picture)
{
    const std::optional<Color> own = commonestOf(picture);
    if (!own)
        return std::vector<bool>(side * side, false);
    std::vector<bool> marked;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Color color = picture.pixel(x, y);
            marked.push_back(covers(color) && colourDifference(color, *own) > alike);
        }
    return marked;
}

/// The share of what the other shows that the one shows too.
double overlap(const std::vector<bool>& one, const std::vector<bool>& other)
{
    // Not symmetric: a piece that fills its square scores 1 against anything that shows, and a
    // blank other gives 0.
    double both = 0, shown = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        both += one[i] && other[i];
        shown += other[i];
    }
    return shown > 0 ? both / shown : 0;
}

/// How alike two silhouettes are both ways: the lesser share of each that the other covers.
double mutualOverlap(const std::vector<bool>& one, const std::vector<bool>& other)
{
    // If one covers 400 pixels and the other all 1600, the shares are 0.25 and 1, and the result
    // is 0.25.
    return std::min(overlap(one, other), overlap(other, one));
}

/// The box in the clip's own units of what it draws, without what it holds unseen; none when it draws nothing.
std::optional<Rect> drawnBox(const ClipPtr& clip)
{
    const Rect box = clip->localBounds();
    const std::vector<bool> covered = silhouetteOf(pictureOf(clip));
    // Right and bottom lie one past the last covered pixel, so that a single pixel has a width of
    // 1. Columns 10 to 29 of a box 80 wide give 10 and 30, which is an offset of 20 and a width of
    // 40. The box is exact only to a fortieth of the clip's own.
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (covered[std::size_t(y * side + x)]) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (right < 0)
        return std::nullopt;
    const double across = box.width / side, down = box.height / side;
    return Rect{box.x + left * across, box.y + top * down, (right - left) * across, (bottom - top) * down};
}

} // namespace

double likeness(const ClipPtr& piece, const ClipPtr& place)
{
    // Overlap alone would favour an oversized piece, so the ratio of sizes scales it down: 50 by
    // 100 against 100 by 100 halves the score.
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
    // The piece may rest up to a fiftieth of the stage's height away: under 20 units on a stage
    // 1000 high.
    return distance(piece->stageBounds().centre(), home) < 0.02 * stage().size().height;
}

Color commonestColour(const ClipPtr& clip)
{
    return commonestOf(pictureOf(clip)).value_or(Color{0, 0, 0, 0});
}

double shareOfColour(const ClipPtr& clip, Color colour)
{
    const Image picture = pictureOf(clip);
    // Divides by the opaque pixels only, so a small blot of the right colour scores as high as a
    // large one.
    double near = 0, shown = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (const Color color = picture.pixel(x, y); covers(color)) {
                ++shown;
                near += colourDifference(color, colour) <= alike;
            }
    return shown > 0 ? near / shown : 0;
}

double coverage(const ClipPtr& clip, Rect area)
{
    const std::vector<bool> covered = silhouetteOf(pictureOf(clip, area));
    return double(std::ranges::count(covered, true)) / double(covered.size());
}

double softness(const ClipPtr& clip)
{
    const Image picture = pictureOf(clip);
    // Divides by the whole square, unlike the colour measures, so the empty ground round a clip
    // lowers the score.
    double soft = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            soft += picture.pixel(x, y).alpha > 16 && picture.pixel(x, y).alpha < 200;
    return soft / (side * side);
}

double lightness(const ClipPtr& clip)
{
    const Image picture = pictureOf(clip);
    double sum = 0, shown = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (const Color color = picture.pixel(x, y); covers(color)) {
                sum += (color.red + color.green + color.blue) / 3.0;
                ++shown;
            }
    return shown > 0 ? sum / shown : 0;
}

double colourLikeness(const ClipPtr& one, const ClipPtr& other)
{
    return colourLikeness(one, other, other->localBounds());
}

double shapeLikeness(const ClipPtr& one, const ClipPtr& other)
{
    return mutualOverlap(silhouetteOf(pictureOf(one)), silhouetteOf(pictureOf(other)));
}

Glance glanceAt(const ClipPtr& clip)
{
    return {commonestColour(clip), lightness(clip), clip->stageBounds()};
}

bool looksChanged(const ClipPtr& clip, const Glance& before)
{
    // A clip that only moved counts as changed here, whereas looksAsAt leaves the box out.
    return !looksAsAt(clip, before) || clip->stageBounds() != before.box;
}

bool looksAsAt(const ClipPtr& clip, const Glance& before)
{
    const Glance now = glanceAt(clip);
    // The small tolerances, 30 of 765 in colour and 8 of 255 in light, let slight differences of
    // drawing pass.
    return colourDifference(now.colour, before.colour) <= 30 && std::abs(now.light - before.light) <= 8;
}

bool drawsAt(const ClipPtr& clip, Point onStage)
{
    // Shifts the clip so that the point falls on the only pixel of a 1 by 1 picture. Nothing else
    // on the stage is drawn, so a clip in front does not hide it.
    return Image::capture(*clip, 1, 1, Matrix::translation(-clip->fromStage(onStage)), Color{0, 0, 0, 0})
               .pixel(0, 0)
               .alpha > 127;
}

Rect drawnBounds(const ClipPtr& clip)
{
    const std::optional<Rect> box = drawnBox(clip);
    if (!box)
        return {};
    // A mirrored clip swaps its corners on the stage, hence the minimum and the absolute
    // difference.
    const Point a = clip->toStage({box->x, box->y}), b = clip->toStage({box->x + box->width, box->y + box->height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

double pictureLikeness(const ClipPtr& one, const ClipPtr& other)
{
    // Both ways, and two blanks agree.
    const auto agreement = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        // Two plain pictures have no marks, and overlap would give them 0 and sink the whole
        // product.
        if (std::ranges::none_of(a, std::identity{}) && std::ranges::none_of(b, std::identity{}))
            return 1.0;
        return mutualOverlap(a, b);
    };
    const Image first = pictureOf(one), second = pictureOf(other);
    const std::optional<Color> c = commonestOf(first), d = commonestOf(second);
    // When either clip draws nothing this factor is 0, so two blank clips score 0 in the end
    // although their silhouettes agree.
    const double colour = c && d ? 1 - colourDifference(*c, *d) / 765.0 : 0;
    return agreement(silhouetteOf(first), silhouetteOf(second)) * agreement(marksOf(first), marksOf(second)) * colour;
}

std::vector<ClipPtr> mostAlikeFirst(const ClipPtr& piece, std::vector<ClipPtr> places)
{
    const Color colour = commonestColour(piece);
    // Outline weighs most, up to 1, while colour adds up to 0.3 and marks up to 0.2, mostly to
    // part places of the same shape.
    const auto score = [&](const ClipPtr& place) {
        return likeness(piece, place) + 0.2 * markLikeness(piece, place) +
               0.3 * (1 - colourDifference(colour, commonestColour(place)) / 765.0);
    };
    // Each place is scored once, before sorting, since a score takes several captures. Equal
    // places keep the order they came in.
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
    // Puts each origin in the middle of the picture without stretching: a radius of 100 gives a
    // scale of 0.2 and the origin at 20. Pixels where both show the same ground count as alike
    // too.
    const Matrix view =
        Matrix::scaling(side / (2 * radius), side / (2 * radius)) * Matrix::translation({radius, radius});
    const Image first = Image::capture(*one, side, side, view), second = Image::capture(*other, side, side, view);
    int alike = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            alike += colourDifference(first.pixel(x, y), second.pixel(x, y)) < 96;
    return double(alike) / (side * side);
}

int countSmallest(const ClipPtr& clip)
{
    std::vector<double> areas;
    // Goes down into inner clips and measures showing shapes on the stage, so clips of different
    // scale compare fairly.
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
    // Areas of 100, 120 and 400 give a limit of 150 and a count of 2.
    return int(std::ranges::count_if(areas, [&](double area) { return area < 1.5 * smallest; }));
}

double colourLikeness(const ClipPtr& one, const ClipPtr& other, Rect areaOfOther)
{
    const std::map<int, double> mine = coloursOf(pictureOf(one)), theirs = coloursOf(pictureOf(other, areaOfOther));
    double shared = 0;
    // Adds the lesser share of each bin: 0.6 red and 0.4 white against 0.3 red and 0.7 blue share
    // 0.3.
    for (const auto& [bin, share] : mine)
        if (const auto found = theirs.find(bin); found != theirs.end())
            shared += std::min(share, found->second);
    return shared;
}

double outlineLikeness(const ClipPtr& one, const ClipPtr& other)
{
    const auto shown = [](const ClipPtr& clip) {
        // Crops each clip to what it draws before stretching it, which is how this differs from
        // shapeLikeness: an unseen margin in one box no longer shrinks its outline.
        return silhouetteOf(pictureOf(clip, drawnBox(clip).value_or(clip->localBounds())));
    };
    return mutualOverlap(shown(one), shown(other));
}

bool showsPictureOf(const ClipPtr& clip, std::string_view name)
{
    for (const NodePtr& part : clip->children()) {
        // A hidden part hides all it holds, so the search does not enter it.
        if (!part->isShowing())
            continue;
        if (part->name() == name)
            return true;
        if (const ClipPtr inner = part->asClip(); inner && showsPictureOf(inner, name))
            return true;
    }
    return false;
}

} // namespace pipkinvale
