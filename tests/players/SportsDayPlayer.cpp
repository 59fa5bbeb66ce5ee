#include "tests/players/SportsDayPlayer.h"

#include "platform/core/Time.h"
#include "platform/render/Image.h"
#include "shell/shared/Global.h"
#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace pipkinvale {
namespace {

constexpr Point sky{0.5, 0.3};
/// The child takes off this long before the hurdle reaches the runner, so as to be over it in the middle of the jump.
constexpr double leadSeconds = 0.6;

struct Beam;
Beam lookAtBeam(const ClipPtr& beam);
void waitForTheNextShot(Child& child);

/// A picture of the bar, wide enough to tell its slots apart.
Image pictureOfBar(const ClipPtr& bar)
{
    const Rect box = bar->localBounds();
    const double scale = 240 / box.width;
    return Image::capture(*bar, 240, int(box.height * scale),
                          Matrix::scaling(scale, scale) * Matrix::translation({-box.x, -box.y}), Color{0, 0, 0, 0});
}

/// The bar as the child first saw it, with every slot still empty. A slot that fills changes colour; the bar is
/// full once nothing of the colour that the first filled slot had is left on it.
class BarWatch {
public:
    explicit BarWatch(const ClipPtr& bar) : m_bar(bar), m_empty(pictureOfBar(bar)) {}

    bool isFull() const
    {
        const Image now = pictureOfBar(m_bar);
        std::map<std::uint32_t, int> emptyLooks;
        int filled = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (const Color before = m_empty.pixel(x, y); colourDifference(before, now.pixel(x, y)) > 60) {
                    ++filled;
                    ++emptyLooks[std::uint32_t(before.red) << 16 | std::uint32_t(before.green) << 8 | before.blue];
                }
        if (filled == 0)
            return false;
        const std::uint32_t slot =
            std::ranges::max_element(emptyLooks, {}, [](const auto& e) { return e.second; })->first;
        const Color empty = Color::rgb(slot);
        int stillEmpty = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                stillEmpty += now.pixel(x, y).alpha > 127 && colourDifference(now.pixel(x, y), empty) < 12;
        return stillEmpty < filled / 10;
    }

private:
    ClipPtr m_bar;
    Image m_empty;
};

void runRelay(Child& child)
{
    child.wait(800ms);
    child.admire("relay");
    const BarWatch bar(Child::see("bar"));
    for (int hurdle = 1; !bar.isFull(); ++hurdle) {
        if (hurdle > 12)
            throw Stuck("The runner trips over every hurdle");
        jumpNextHurdle(child);
        if (hurdle == 2)
            child.admire("relay-jump");
    }
    watchStepVictory(child, "relay");
}

void shootBaskets(Child& child)
{
    child.wait(600ms);
    child.admire("basketball");
    while (!storyHasWon()) {
        stopBeamInTheMiddle(child);
        child.wait(700ms);
        child.admire("basketball-shot");
        waitForTheNextShot(child);
    }
    watchStepVictory(child, "basketball");
}

void collectFruit(Child& child, const ClipPtr& story)
{
    child.wait(1s);
    child.admire("fruits");
    const Rect screen = Global::screen();
    const auto tapAFruit = [&] {
        for (const ClipPtr& fruit : story->clips("garbage"))
            if (!fruit->nameContains("copy") && fruit->isShowing() &&
                screen.contains(fruit->stageBounds().centre() + Point{100, 0})) {
                child.tap(fruit);
                child.wait(200ms);
                return true;
            }
        return false;
    };
    while (!storyHasWon())
        if (!tapAFruit())
            child.wait(100ms);
    watchStepVictory(child, "fruits");
}

void pullRope(Child& child)
{
    child.wait(800ms);
    child.admire("tug");
    for (int direction : {-1, 1, -1}) {
        swipe(child, direction);
        child.wait(700ms);
        child.admire("tug-pull");
    }
    watchStepVictory(child, "tug");
}

/// Each game of the day, known by what it shows.
const Player player{{"SportsDay_Game"}, [](Child& child, const ButtonRecord&) {
                        playStory(child, {{"Rod1", runRelay},
                                          {"movingBeam", shootBaskets},
                                          {"meter", collectFruit},
                                          {"swipeArrow", pullRope}});
                    }};

/// The nearest hurdle drawn in front of the runner, and how far ahead of him it is on the stage.
std::pair<ClipPtr, double> nearestHurdleAhead(const ClipPtr& runner)
{
    const double feet = runner->stageBounds().centre().x;
    std::pair<ClipPtr, double> nearest{nullptr, std::numeric_limits<double>::infinity()};
    for (const char* name : {"Rod1", "Rod2"})
        if (const ClipPtr hurdle = Child::see(name))
            if (const double ahead = hurdle->stageBounds().centre().x - feet; ahead > 0 && ahead < nearest.second)
                nearest = {hurdle, ahead};
    return nearest;
}

/// Where along the beam the marker and the middle zone are drawn, in pixels of a picture of the beam.
struct Beam {
    double marker = 0;
    double zoneLeft = 0, zoneRight = 0;
};

bool isWhite(Color colour)
{
    return colourDifference(colour, Color::rgb(0xFFFFFF)) < 60;
}

/// Looks at the beam: the marker is the dark mark on it, and the middle zone the stretch of one colour around the
/// beam's middle, read along the row in which that stretch is longest (not across the star on it, say).
Beam lookAtBeam(const ClipPtr& beam)
{
    const Rect box = beam->localBounds();
    const double scale = 480 / box.width;
    const int width = 480, height = int(box.height * scale);
    const Image picture = Image::capture(
        *beam, width, height, Matrix::scaling(scale, scale) * Matrix::translation({-box.x, -box.y}), Color{0, 0, 0, 0});
    const Color dark = Color::rgb(0x3B2F4A);
    const auto isMarker = [&](Color colour) { return colour.alpha > 127 && colourDifference(colour, dark) < 90; };
    Beam seen;
    double markerPixels = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (isMarker(picture.pixel(x, y))) {
                seen.marker += x;
                ++markerPixels;
            }
    if (markerPixels == 0)
        throw Stuck("The beam shows no marker");
    seen.marker /= markerPixels;

    const int middle = width / 2;
    for (int y = 0; y < height; ++y) {
        const Color zone = picture.pixel(middle, y);
        if (zone.alpha < 128 || isWhite(zone) || isMarker(zone))
            continue;
        // The marker may lie over the zone: it is seen through.
        const auto isZone = [&](int x) {
            const Color colour = picture.pixel(x, y);
            return colourDifference(colour, zone) < 60 || isMarker(colour);
        };
        int left = middle, right = middle;
        while (left > 0 && isZone(left - 1))
            --left;
        while (right < width - 1 && isZone(right + 1))
            ++right;
        if (right - left > seen.zoneRight - seen.zoneLeft) {
            seen.zoneLeft = left;
            seen.zoneRight = right;
        }
    }
    return seen;
}

/// The marker stands still through a throw, and sets off again when the ball may be thrown once more.
void waitForTheNextShot(Child& child)
{
    const ClipPtr beam = Child::see("movingBeam");
    double before = lookAtBeam(beam).marker;
    child.waitFor("the marker to move again", [&] {
        const double now = lookAtBeam(beam).marker;
        const bool moves = std::abs(now - before) > 1;
        before = now;
        return moves || storyHasWon();
    });
}

} // namespace

void jumpNextHurdle(Child& child)
{
    const ClipPtr runner = Child::see("char");
    // The ground is where his feet are drawn lowest; he is in the air once they are well above it.
    const double height = runner->stageBounds().height;
    double ground = drawnBounds(runner).bottom();
    const auto above = [&] {
        const double feet = drawnBounds(runner).bottom();
        ground = std::max(ground, feet);
        return ground - feet;
    };
    const auto onTheGround = [&] { return above() < 0.05 * height; };
    const auto inTheAir = [&] { return above() > 0.1 * height; };
    // The child watches the hurdle come for a moment, to see how fast, and takes off when it is a moment away.
    ClipPtr watched;
    double first = 0;
    Duration firstSeen{};
    const auto close = [&] {
        const auto [hurdle, ahead] = nearestHurdleAhead(runner);
        if (hurdle != watched || ahead > first) {
            watched = hurdle;
            first = ahead;
            firstSeen = now();
            return false;
        }
        const double seconds = std::chrono::duration<double>(now() - firstSeen).count();
        if (seconds < 0.25)
            return false;
        const double pace = (first - ahead) / seconds;
        return onTheGround() && ahead < leadSeconds * pace;
    };
    child.waitFor("a hurdle to come close", close);
    child.tapAt(Global::at(sky.x, sky.y));
    // A runner who has tripped stays down, and the tap is lost.
    if (child.waitUpTo(500ms, inTheAir))
        child.waitFor("the runner to land", onTheGround);
}

void stopBeamInTheMiddle(Child& child)
{
    const ClipPtr beam = Child::see("movingBeam");
    const auto inTheMiddle = [&] {
        const Beam seen = lookAtBeam(beam);
        const double margin = 0.15 * (seen.zoneRight - seen.zoneLeft);
        return seen.zoneLeft + margin < seen.marker && seen.marker < seen.zoneRight - margin;
    };
    child.waitFor("the marker to reach the middle", inTheMiddle);
    child.tapAt(Global::at(sky.x, sky.y));
}

void swipe(Child& child, int direction)
{
    const Point middle = Global::stageCenter();
    const Point way = direction == 0 ? Point{0, -0.3 * Global::height()} : Point{direction * 0.3 * Global::width(), 0};
    child.pressAt(middle - way / 2);
    child.slideTo(middle + way / 2, 200ms);
    child.lift();
}

} // namespace pipkinvale
