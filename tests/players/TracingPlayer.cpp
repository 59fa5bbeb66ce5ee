/*
 * Traces items stroke by stroke with a trembling finger. traceAll() takes the stroke whose guide
 * shows, has lead() slide the character along the points of guideOf(), and then waits for the food
 * to go or the guide to change. Whether the finger is down is remembered between strokes, so that
 * it is lifted and pressed again only when it has lost the character. A TracingHand holds the clip
 * of one item, so every item needs a new one.
 */
#include "tests/players/TracingPlayer.h"

#include "platform/display/Shape.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr double wobble = 0.02;
constexpr Duration timePerPiece = 80ms;
/// Long enough for the character to finish a meal, after which it goes on to the next stroke. After the last meal it
/// stays where it ate.
constexpr Duration timeToEat = 1400ms;

void traceWhileAdmired(Child& child)
{
    TracingHand hand(child);
    child.wait(1200ms);
    child.admire("hint");
    // This leaves the finger down partway, and traceAll() then takes up the same stroke from where
    // its reveal has got to.
    hand.lead(hand.strokeShown(), 0.6);
    child.admire();
    hand.traceAll();
    child.wait(3s);
    child.admire("traced");
    hand.waitForNextItem();
}

void traceItem(Child& child)
{
    TracingHand hand(child);
    hand.traceAll();
    hand.waitForNextItem();
}

const Player player{{"UppercaseLetters", "LowercaseLetters", "TracingNumbers", "TracingShapes"},
                    [](Child& child, const ButtonRecord&) {
                        traceItem(child);
                        traceWhileAdmired(child);
                    }};

const Player monsterPlayer{{"GrubblingMonsterTracing1to10"}, [](Child& child, const ButtonRecord&) {
                               traceItem(child);
                               traceWhileAdmired(child);
                               // This item ends in the victory, so there is no waitForNextItem()
                               // here.
                               TracingHand(child).traceAll();
                               watchVictory(child);
                               traceItem(child);
                           }};

} // namespace

std::vector<Point> TracingHand::lineOf(int stroke) const
{
    std::vector<Point> points;
    for (const ClipPtr& mark : m_letter->clips("cs" + std::to_string(stroke) + "_"))
        points.push_back(mark->toStage({}));
    // The first and last marks are dropped, so the stroke needs at least two. Exactly two leave an
    // empty line.
    return {points.begin() + 1, points.end() - 1};
}

std::vector<Point> TracingHand::guideOf(int stroke) const
{
    // The guide's first child must be a shape, and the order of its figures becomes the order of
    // the way.
    const NodePtr guide = m_letter->child("line" + std::to_string(stroke))->childAt(0);
    std::vector<Point> points;
    for (const Figure& figure : static_cast<const Shape&>(*guide).data()->figures())
        points.push_back(guide->toStage(figure.bounds().centre()));
    // The way ends at the stroke's food.
    points.push_back(m_letter->child("destinationObject" + std::to_string(stroke))->toStage({}));
    return points;
}

void TracingHand::lead(int stroke, double share)
{
    const ClipPtr reveal = part("anim", stroke);
    m_child.waitFor(
        "stroke " + std::to_string(stroke) + " to begin", [&] { return reveal->isVisible(); }, 3s);

    const std::vector<Point> line = guideOf(stroke);
    const Point tracer = m_letter->child("iObject")->toStage({});
    // On a screen 800 high, the finger is put down again once the character is more than 64 away
    // from it.
    if (!m_isDown || distance(tracer, stage().pointer()) > 0.08 * stage().size().height) {
        lift();
        m_child.pressAt(tracer);
        m_isDown = true;
    }
    // The reveal's frame tells how much is traced already. With 20 points and frame 31 of 60, 20 *
    // 30 / 60 = 10, so the finger goes on from index 10, and a share of 0.6 stops it after index
    // 11.
    const auto reached = std::size_t(double(line.size()) * (reveal->currentFrame() - 1) / reveal->totalFrames());
    for (std::size_t i = reached; double(i) < share * double(line.size()); ++i) {
        // Only the direction is random. The distance is fixed, 16 on a screen 800 high.
        const double angle = m_tremor.real(0, 2 * pi);
        m_child.slideTo(line[i] + Point{std::cos(angle), std::sin(angle)} * (wobble * stage().size().height),
                        timePerPiece);
    }
    m_child.wait(timePerPiece);
}

void TracingHand::lift()
{
    // The flag is cleared along with the test, so lifting a finger that is already up does
    // nothing.
    if (std::exchange(m_isDown, false))
        m_child.lift();
}

int TracingHand::strokeShown() const
{
    // The search stops at the first number without a guide, so the strokes must be numbered
    // without gaps.
    for (int stroke = 1; const ClipPtr guide = m_letter->find("line" + std::to_string(stroke)); ++stroke)
        if (guide->isShowing())
            return stroke;
    return 0;
}

void TracingHand::traceAll()
{
    for (int stroke = strokeShown(); stroke > 0;) {
        // A stroke without food of its own shows the next one's guide beside it, and ends where that begins.
        const ClipPtr food = part("destinationObject", stroke);
        // Read before the stroke is led, since eating hides the food.
        const bool feeds = food->isShowing();
        lead(stroke);
        const auto hasEnded = [&] { return strokeShown() != stroke || !m_letter->isOnStage(); };
        if (feeds) {
            m_child.waitFor(
                "food " + std::to_string(stroke) + " to be eaten", [&] { return !food->isShowing(); }, 200ms);
            const ClipPtr character = m_letter->child("iObject")->child("actual_iObject");
            const int eating = character->currentFrame();
            // A character that keeps its frame for the whole wait has had its last meal. The break
            // then skips the wait for another guide but still reaches the lift.
            if (!m_child.waitUpTo(timeToEat, [&] { return hasEnded() || character->currentFrame() != eating; }))
                break;
            m_child.waitFor("stroke " + std::to_string(stroke + 1) + "'s guide", hasEnded, 5s);
        } else {
            m_child.waitFor("stroke " + std::to_string(stroke) + " to end", hasEnded, 200ms);
        }
        // Once the letter has left the stage its guides are not asked any more, and 0 ends the
        // loop.
        stroke = m_letter->isOnStage() ? strokeShown() : 0;
    }
    lift();
}

void TracingHand::waitForNextItem() const
{
    m_child.waitFor(
        "the next item", [&] { return !m_letter->isOnStage(); }, 12s);
}

} // namespace pipkinvale
