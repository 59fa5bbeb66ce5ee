#include "platform/render/Image.h"
#include "tests/players/Looks.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int differenceCount = 5;

/// A patch where the two pictures differ: spots on it to look at, in the pictures' own coordinates, its middle
/// first. Two differences that touch make one patch.
struct Patch {
    std::vector<Point> spots;
    std::size_t size = 0;
};

/// Where the two pictures of a pair differ, as a child sees who looks from one to the other: patches of pixels that
/// differ, the largest first.
std::vector<Patch> differencesBetween(const ClipPtr& one, const ClipPtr& other)
{
    constexpr int width = 320;
    constexpr std::size_t spotsOnAPatch = 6;
    const Rect box = one->localBounds();
    const double scale = width / box.width;
    const int height = int(box.height * scale);
    const Matrix view = Matrix::scaling(scale, scale) * Matrix::translation({-box.x, -box.y});
    const Image first = Image::capture(*one, width, height, view), second = Image::capture(*other, width, height, view);
    const auto differs = [&](int x, int y) { return colourDifference(first.pixel(x, y), second.pixel(x, y)) > 60; };
    const auto inPicture = [&](double x, double y) { return Point{box.x + x / scale, box.y + y / scale}; };
    std::vector<bool> seen(std::size_t(width * height));
    std::vector<Patch> patches;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (seen[std::size_t(y * width + x)] || !differs(x, y))
                continue;
            std::vector<std::pair<int, int>> pixels, open{{x, y}};
            seen[std::size_t(y * width + x)] = true;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                pixels.push_back({px, py});
                for (int ny = std::max(0, py - 1); ny <= std::min(height - 1, py + 1); ++ny)
                    for (int nx = std::max(0, px - 1); nx <= std::min(width - 1, px + 1); ++nx)
                        if (!seen[std::size_t(ny * width + nx)] && differs(nx, ny)) {
                            seen[std::size_t(ny * width + nx)] = true;
                            open.push_back({nx, ny});
                        }
            }
            std::ranges::sort(pixels, {}, [](const auto& pixel) { return std::pair{pixel.second, pixel.first}; });
            Point sum;
            for (const auto& [px, py] : pixels)
                sum = sum + Point{double(px), double(py)};
            const double count = double(pixels.size());
            Patch patch{{inPicture(sum.x / count, sum.y / count)}, pixels.size()};
            for (std::size_t i = 0; i < spotsOnAPatch; ++i) {
                const auto [px, py] = pixels[(2 * i + 1) * pixels.size() / (2 * spotsOnAPatch)];
                patch.spots.push_back(inPicture(px + 0.5, py + 0.5));
            }
            patches.push_back(patch);
        }
    std::ranges::stable_sort(patches, std::greater{}, &Patch::size);
    return patches;
}

/// The picture of the pair that shows the differences: the one whose name starts with "diff".
ClipPtr changedPicture()
{
    const ClipPtr pictures = Child::see("_mc");
    if (!pictures)
        return nullptr;
    for (const ClipPtr& picture : pictures->clips("diff"))
        if (picture->isVisible())
            return picture;
    return nullptr;
}

int earnedStars()
{
    int earned = 0;
    for (int number = 1; number <= differenceCount; ++number)
        if (const ClipPtr star = Child::see("star_" + std::to_string(number)); star && star->currentFrame() == 1)
            ++earned;
    return earned;
}

/// Finds the five, one in the first picture and the rest in the second, as a child who compares the two: a look at
/// a spot where they differ that brings no star leads on to the next.
void findAll(Child& child)
{
    child.waitFor("a puzzle", [] { return changedPicture() != nullptr && earnedStars() == 0; });
    const ClipPtr changed = changedPicture();
    const ClipPtr reference = Child::see("_mc")->child("og" + changed->name().substr(4));
    child.waitUntilStill(changed);
    const std::vector<Patch> patches = differencesBetween(reference, changed);
    for (const Patch& patch : patches)
        for (const Point spot : patch.spots) {
            const int found = earnedStars();
            if (found == differenceCount)
                break;
            child.tapAt((found == 0 ? reference : changed)->toStage(spot));
            if (!child.waitUpTo(1s, [found] { return earnedStars() > found; }))
                continue;
            if (found + 1 == 3)
                child.admire();
            child.wait(500ms);
        }
    if (earnedStars() != differenceCount)
        throw Stuck("Only " + std::to_string(earnedStars()) + " of the " + std::to_string(patches.size()) +
                    " places where the pictures differ brought a star");
    child.waitFor("the curtain", [] { return Child::see("midAnim") != nullptr; });
    child.wait(1800ms);
    child.admire("curtain");
    child.waitFor("the curtain to open", [] { return !Child::see("midAnim"); });
}

const Player player{{"SpotTheDifferenceGrubblingMonsters"}, [](Child& child, const ButtonRecord&) {
                        child.wait(3500ms);
                        child.admire("hint");
                        child.tap("hintButton");
                        child.waitFor("the hint", [] { return Child::see("hint") != nullptr; });
                        findAll(child);
                        findAll(child);
                    }};

} // namespace
} // namespace pipkinvale
