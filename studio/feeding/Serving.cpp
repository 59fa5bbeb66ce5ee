/*
 * Cuts a food into puzzle pieces and sets out the food, its silhouette, the outlines to fill and
 * the loose pieces. Serving starts at the largest size and shrinks step by step until every piece
 * finds a waiting spot clear of everything else, and only then are clips added. The search works
 * in the screen's places throughout; the caller's origin is added to the results at the end.
 */
#include "studio/feeding/Serving.h"

#include "studio/kit/art/Looks.h"
#include "studio/kit/art/Puzzle.h"

#include <algorithm>
#include <numeric>

namespace studio::feeding {
namespace {

constexpr double largestFood = 410;
constexpr double smallestFood = 260;
// No piece's touch area is narrower or lower than this, however small the piece.
constexpr double smallestPad = 132;
constexpr double gap = 16;
/// Where the Next button lies on a 4:3 screen.
constexpr Rect nextButton{580, 940, 140, 140};

/// Where pieces like to wait, so that any number of them looks evenly spread.
std::vector<Point> favouriteSpots(std::size_t count)
{
    // There must be at least as many wishes as pieces, since waitingSpots() takes one for each.
    // The longest list holds six, so six is the most pieces that can be served.
    if (count <= 3)
        return {{210, 900}, {520, 800}, {-590, 850}};
    if (count == 4)
        return {{190, 750}, {540, 790}, {-590, 850}, {300, 990}};
    return {{170, 730}, {520, 740}, {190, 980}, {-590, 720}, {450, 980}, {-600, 980}};
}

/// What a piece of this extent measures with the pad that widens it for a finger.
Rect padded(Point centre, const Rect& extent, double scale)
{
    // An extent of 100 at scale 0.5 would give 66 and is raised to 132; one of 200 at full scale
    // gives 216.
    return Rect::around(centre, std::max(smallestPad, extent.width * scale + 16),
                        std::max(smallestPad, extent.height * scale + 16));
}

std::optional<Rect> nearestFreeSpot(const Rect& size, Point wish, const Serving& serving,
                                    const std::vector<Rect>& taken)
{
    constexpr double step = 10;
    const Rect room = serving.room.grown(-gap);
    std::optional<Rect> best;
    // Tries a grid of places in steps of 10. The lowest edge of a spot starts at 810, so that a
    // piece lies on the table even if it reaches up past the table's far edge.
    for (double bottom = tableEdge + 70; bottom <= room.bottom(); bottom += step) {
        for (double x = room.x; x + size.width <= room.right(); x += step) {
            const Rect spot{x, bottom - size.height, size.width, size.height};
            const auto isTooClose = [&](const Rect& other) { return other.grown(gap).intersects(spot); };
            // The cheap distance test comes before the comparison with all taken places. On a tie
            // the earlier spot stays.
            if (spot.y >= room.y && (!best || distance(spot.centre(), wish) < distance(best->centre(), wish)) &&
                std::ranges::none_of(taken, isTooClose))
                best = spot;
        }
    }
    return best;
}

/// A place for each piece, clear of the dish, of the Next button and of one another. Nothing when they do not fit.
std::optional<std::vector<Point>> waitingSpots(const std::vector<PuzzlePiece>& pieces, double scale, const Rect& whole,
                                               const Serving& serving)
{
    std::vector<std::size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    const std::vector<Point> wishes = favouriteSpots(pieces.size());
    do {
        std::vector<Rect> taken{nextButton, whole, Rect::around(dishSpot, dishWidth - 30, 110)};
        std::vector<Point> spots(pieces.size());
        std::size_t placed = 0;
        for (std::size_t i : order) {
            // The wish goes by the order of placing, not by the piece, so another order gives the
            // pieces other wishes.
            const auto spot =
                nearestFreeSpot(padded({}, pieces[i].outline.bounds(), scale), wishes[placed], serving, taken);
            if (!spot)
                break;
            taken.push_back(*spot);
            // Stored by piece, so that the result lines up with `pieces` whatever the order of
            // placing.
            spots[i] = spot->centre();
            ++placed;
        }
        if (placed == pieces.size())
            return spots;
        // Placing is greedy, so an early piece may block a later one. Three pieces are tried as 0
        // 1 2, 1 2 0 and 2 0 1; when 0 leads again, this size is given up.
        std::ranges::rotate(order, order.begin() + 1);
    } while (order.front() != 0);
    return {};
}

void addParts(Clip& clip, const Serving& serving, const Art& art, const std::vector<PuzzlePiece>& pieces, double scale,
              Point onDish, const std::vector<Point>& spots)
{
    const Art whole = art.scaled(scale);
    const auto nameOf = [&](std::size_t piece) { return serving.names.piecePrefix + std::to_string(piece + 1); };
    clip.add(serving.names.silhouette, silhouette(whole, palette::white) + stroke(whole.outline(), palette::white, 18) +
                                           whole.tinted(palette::white, 0.76))
        .at(onDish)
        .deaf();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Moving a piece by minus its centre lets it scale about its own middle; adding the scaled
        // centre below puts the outline back where it was cut from.
        const Art outline = stroke(pieces[i].outline, shade(serving.food.juice, 0.35), 5).at(-pieces[i].centre);
        clip.add(nameOf(i) + "Target", outline.scaled(scale)).at(onDish + pieces[i].centre * scale).deaf();
    }
    // A second loop, so that all loose pieces are added after all the targets.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The same measure that waitingSpots() kept free, so the touch areas of two pieces do not
        // overlap.
        const Rect pad = padded({}, pieces[i].outline.bounds(), scale);
        const Art piece = (stroke(pieces[i].outline, palette::ink.withAlpha(0.22), 12).at(0, 2) +
                           stroke(pieces[i].outline, palette::white, 8) + pieces[i].art)
                              .at(-pieces[i].centre);
        clip.add(nameOf(i), touchArea(box(pad, 50)) + piece.scaled(scale)).at(spots[i]);
    }

    Clip resting(36);
    resting.add(touchArea(box(whole.bounds(), 90)));
    resting.add(serving.food.name, whole).loop(moves::pulse(0.025));
    // Two frames: the food resting with a gentle pulse, then the food smaller and tilted.
    clip.add(serving.names.whole, Clip::ofFrames({resting, whole.scaled(0.8).rotated(8)})).at(onDish);
}

} // namespace

void serve(Clip& clip, const Serving& serving, Point origin)
{
    // Cut once at the largest size and only scaled afterwards, so the cuts do not depend on the
    // size that fits.
    const Art art = serving.food.art.fitted(largestFood, largestFood).centred();
    const std::vector<PuzzlePiece> pieces =
        puzzlePieces(art, serving.pieceCount, serving.variant % 2 ? Cut::Jigsaw : Cut::Wavy, serving.variant);

    // As large as leaves room for its pieces.
    for (double size = largestFood; size >= smallestFood; size -= 10) {
        const double scale = size / largestFood;
        // Keeps the food's lower edge at y = 944 at any size. With its bottom at 205, the centre
        // lies at 739 at full scale, and lower as the food shrinks.
        const Point onDish = dishSpot + Point{0, 14 - art.bounds().bottom() * scale};
        if (auto spots = waitingSpots(pieces, scale, padded(onDish, art.bounds(), scale), serving)) {
            for (Point& spot : *spots)
                spot = spot + origin;
            return addParts(clip, serving, art, pieces, scale, onDish + origin, *spots);
        }
    }
    // Reached when even size 260 leaves some piece without a spot; nothing has been added to the
    // clip by then.
    throw std::invalid_argument("the pieces of the " + serving.food.name + " do not fit on the table");
}

} // namespace studio::feeding
