#include "tests/players/FeedingPlayer.h"

#include "platform/render/Image.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

void feedThree(Child& child)
{
    for (int feeding = 1; feeding <= 3; ++feeding) {
        assembleFood(child);
        feedMonster(child);
    }
}

const Player toVictory{
    {"ZevovUduzud", "GrubblingMonsters", "RiduvOvaroder", "RorizOroridazi", "RovevOzezazi", "RedadarivIzozuv"},
    [](Child& child, const ButtonRecord&) {
        feedThree(child);
        watchVictory(child);
        assembleFood(child);
    }};

const Player fromStartScreen{{"DevodidUdirarar", "DezaDuzUrediri"}, [](Child& child, const ButtonRecord&) {
                                 child.tap("HomeScreen");
                                 feedThree(child);
                                 assembleFood(child);
                             }};

const Player endless{{"Puzzles_ZovidiDeridedovi", "Puzzles_RiduvOvaroder", "Puzzles_DevodidUdirarar",
                      "Puzzles_RovevOzezazi", "Puzzles_RorizOroridazi", "Puzzles_ZevovUduzud",
                      "Puzzles_GrubblingFruits"},
                     [](Child& child, const ButtonRecord&) {
                         feedThree(child);
                         assembleFood(child);
                     }};

/// What a clip covers, drawn into a small square whatever its size.
std::vector<bool> silhouetteOf(const ClipPtr& clip)
{
    constexpr int side = 40;
    const Rect box = clip->localBounds();
    const Matrix view = Matrix::scaling(side / box.width, side / box.height) * Matrix::translation({-box.x, -box.y});
    const Image image = Image::capture(*clip, side, side, view, Color{0, 0, 0, 0});
    std::vector<bool> covered;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            covered.push_back(image.pixel(x, y).alpha > 127);
    return covered;
}

/// How alike a piece looks to an outline, from 0 to 1: as alike in size on the screen, and covering as much of what
/// the outline shows.
double likeness(const ClipPtr& piece, const ClipPtr& outline)
{
    const Rect a = piece->stageBounds(), b = outline->stageBounds();
    const double sizes = std::min(a.width, b.width) / std::max(a.width, b.width) * std::min(a.height, b.height) /
                         std::max(a.height, b.height);
    const std::vector<bool> one = silhouetteOf(piece), other = silhouetteOf(outline);
    double both = 0, shown = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        both += one[i] && other[i];
        shown += other[i];
    }
    return sizes * (shown > 0 ? both / shown : 0);
}

/// The things beside the outlines that are about their size: the pieces that a child would try on them.
std::vector<ClipPtr> loosePieces(const std::vector<ClipPtr>& outlines)
{
    double largest = 0;
    for (const ClipPtr& outline : outlines)
        largest = std::max(largest, outline->stageBounds().width * outline->stageBounds().height);
    std::vector<ClipPtr> pieces = outlines.front()->parent()->clips();
    std::erase_if(pieces, [&](const ClipPtr& clip) {
        const Rect box = clip->stageBounds();
        return !clip->isShowing() || std::ranges::count(outlines, clip) > 0 || box.width * box.height > 2 * largest;
    });
    return pieces;
}

/// Whether the piece has gone back to where it lay.
bool staysAt(const ClipPtr& piece, Point home)
{
    return distance(piece->stageBounds().centre(), home) < 0.02 * stage().size().height;
}

} // namespace

std::vector<ClipPtr> seeOutlines()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("Target"); });
}

ClipPtr pieceOf(const ClipPtr& outline)
{
    return outline->parent()->child(outline->name().substr(0, outline->name().rfind("Target")));
}

ClipPtr seeWholeFood()
{
    const auto found =
        Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("real") || clip->name() == "fruit"; });
    return found.empty() ? nullptr : found.front();
}

void assembleFood(Child& child)
{
    child.waitFor("outlines to fill", [] { return !seeOutlines().empty(); });
    child.wait(1600ms);
    // As a child does: the piece that looks most like an outline goes on it first, and another if that one comes
    // back. A piece that stays fills the outline that it lies on, which may be a neighbour of the one it was meant for.
    std::vector<ClipPtr> outlines = seeOutlines(), pieces = loosePieces(outlines);
    for (bool first = true; !outlines.empty() && !seeWholeFood(); first = false) {
        const ClipPtr outline = outlines.front();
        std::ranges::stable_sort(pieces, std::greater{},
                                 [&](const ClipPtr& piece) { return likeness(piece, outline); });
        const auto placed = std::ranges::find_if(pieces, [&](const ClipPtr& piece) {
            if (!Child::reach(piece))
                return false;
            const Point home = piece->stageBounds().centre();
            child.drag(piece, outline);
            child.wait(600ms);
            return seeWholeFood() || !staysAt(piece, home);
        });
        if (placed == pieces.end())
            throw Stuck("No piece stays on " + outline->name());
        const Point spot = (*placed)->stageBounds().centre();
        outlines.erase(std::ranges::min_element(
            outlines, {}, [spot](const ClipPtr& filled) { return distance(filled->stageBounds().centre(), spot); }));
        pieces.erase(placed);
        if (first)
            child.admire("pieces");
    }
    child.waitFor(
        "the whole food", [] { return seeWholeFood() != nullptr; }, 1s);
}

void feedMonster(Child& child)
{
    child.waitFor("a hungry monster", [] { return Child::see("hungryAnimation") != nullptr; });
    const ClipPtr monster = Child::see("hungryAnimation")->parent();
    const Point grip = child.press(seeWholeFood());
    const Point mouth = monster->child("hitArea")->stageBounds().centre();
    child.slideTo(lerp(grip, mouth, 0.3), 500ms);
    child.admire();
    child.slideTo(mouth);
    child.lift();
    child.waitFor(
        "the monster to eat", [] { return Child::see("eatingAnimation") != nullptr; }, 1s);
    child.wait(200ms);
    child.admire("eating");
    child.waitFor("the monster to finish", [] { return Child::see("retreatAnimation") != nullptr; });
    child.waitFor("the monster to leave", [] { return Child::see("retreatAnimation") == nullptr; });
}

} // namespace pipkinvale
