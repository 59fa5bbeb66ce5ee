#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

using Painting = AppFixture;

/// A sprite is blended once where the figures of its art are blended one by one, which rounds a little differently.
constexpr int tolerance = 5;

/// Where the two differ by more than rounding, if anywhere.
std::optional<std::string> differenceBetween(const Image& painted, const Image& fresh)
{
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x) {
            const Color a = painted.pixel(x, y), b = fresh.pixel(x, y);
            const int gap = std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
            if (gap > tolerance)
                return std::to_string(gap) + " apart at " + std::to_string(x) + "," + std::to_string(y);
        }
    return std::nullopt;
}

/// Paints every refresh, as a window does, and now and then sets what that shows beside a picture painted afresh.
TEST_F(Painting, PaintingOnlyTheChangesShowsWhatAFreshPictureShows)
{
    const Size screen = stage().size();
    int frame = 0;
    app.stepper = [&](HeadlessHost& host) {
        host.step();
        host.paint();
        if (++frame % 40 == 0) {
            const auto difference =
                differenceBetween(host.screenshot(), Image::capture(stage(), int(screen.width), int(screen.height)));
            EXPECT_FALSE(difference) << *difference << " on frame " << frame;
        }
    };
    // The home screen with its breathing monsters, the train while it is swiped, and a category screen.
    child.wait(6s);
    app.goToList();
    child.pressAt({screen.width * 0.9, screen.height / 2});
    child.slideTo({screen.width * 0.2, screen.height / 2});
    child.lift();
    child.wait(2s);
    app.openCategory(builtCatalogue().records().front().category.key());
    child.wait(2s);
}

/// What moves on a menu at rest keeps one beat, so that the frames between its beats change nothing and paint nothing.
TEST_F(Painting, AMenuAtRestPaintsOnlyOnItsBeat)
{
    int paints = 0;
    app.stepper = [&](HeadlessHost& host) {
        host.step();
        paints += host.paint();
    };
    const auto paintsPerSecondAtRest = [&] {
        child.wait(3s); // until the screen has arrived
        paints = 0;
        child.wait(4s);
        return paints / 4.0;
    };
    // A list moves on every fifth frame.
    app.goToList();
    const double onTheList = paintsPerSecondAtRest();
    EXPECT_LE(onTheList, stage().frameRate() / 5);
    // A category screen moves on every other frame. One of each layout: a strip, a block, a band, a line, and a band
    // that becomes a strip on narrow screens.
    for (const char* category :
         {"Puzzles_games", "Puzzle_games", "MonsterRhymes_songs", "Tracing_games", "GV_storygames"}) {
        app.openCategory(category);
        const double paintsPerSecond = paintsPerSecondAtRest();
        EXPECT_LE(paintsPerSecond, stage().frameRate() / 2) << category;
    }
}

} // namespace
} // namespace pipkinvale
