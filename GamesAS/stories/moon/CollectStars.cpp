/*
 * Runs the star game: strips and planets scroll past as scenery, and a tapped star leaves the
 * scrolling row, flies to the bar and rejoins the row behind its last star. loadGame() builds the
 * bar and the scene and joins them by callbacks: a tap goes to fly(), the end of the flight to
 * arrive(), and the bar's callback to win(). Taps are shut off when a flight starts. m_state tells
 * arrive() whether the game was won in the meantime.
 */
#include "GamesAS/stories/moon/CollectStars.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/StripRow.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr double rocketHeight = 0.35;
constexpr double barHeight = 0.15;
constexpr double starHeight = 0.15;
constexpr double planetHeight = 0.15;
constexpr double handHeight = 0.1;
/// The scroll halts for the first tap once the first star has come this far in, as a fraction of the width.
constexpr double hintAt = 0.8;
constexpr Duration flightTime = 200ms;

constexpr const char* beep = "CommonSounds/Sfx/SfxBeep3.mp3";

double W()
{
    return Global::width();
}

double H()
{
    return Global::height();
}

/// Where a star comes in behind the one before it.
Point starAfter(double x)
{
    // With a width of 1000, the next star comes 250 to 600 further right, at a height between 0.25
    // and 0.85 of the screen. The cast drops the fraction of the gap.
    return {x + int(Utilities::randomRange(0.25 * W(), 0.6 * W())), Utilities::randomRange(0.25 * H(), 0.85 * H())};
}

std::vector<ClipPtr> named(const Clip& story, std::string_view prefix)
{
    std::vector<ClipPtr> found;
    for (const ClipPtr& child : story.clips())
        if (child->name().starts_with(prefix))
            found.push_back(child);
    return found;
}

} // namespace

void CollectStars::loadGame(const ClipPtr& story)
{
    const ClipPtr rocket = story->child("rocket");
    Utilities::scalingHeight(rocket, rocketHeight);
    rocket->setPosition({0.6 * rocket->width(), H() / 2});

    m_confity = story->child("confity");
    Utilities::layOut(m_confity, 1.01, Global::stageCenter());
    hideAndRewind(m_confity);

    const ClipPtr bar = story->child("cmpBar");
    Utilities::scalingHeight(bar, barHeight);
    bar->setPosition({W() - 0.6 * bar->width(), 0.7 * bar->height()});
    m_bar = std::make_unique<CatchBar>(m_step, bar, [this] { win(); });
    m_bar->empty();

    m_tapHand = story->child("tapHand");
    m_tapHand->setIgnoresPointer(true);

    ScrollRow strips = layOutStrips(*story);
    std::vector<ClipPtr> planetRow = named(*story, "planet"), starRow = named(*story, "star");
    ScrollRow planets{.clips = Utilities::ShuffleArray(planetRow), .behind = [](const Clip& last, const Clip& back) {
                          return Point{last.x() + stripStep * W(), back.y()};
                      }};
    layOutPlanets(planets.clips);
    ScrollRow stars{.clips = Utilities::ShuffleArray(starRow),
                    .behind = [](const Clip& last, const Clip&) { return starAfter(last.x()); }};
    // The stars are placed before the row is moved into the scene below; after the move this local
    // can no longer be relied on to hold them.
    layOutStars(stars.clips);

    m_scene = std::make_unique<ScrollAndCollect>(
        m_step, ScrollAndCollect::Settings{.speed = int(W() / 90),
                                           .scenery = {std::move(strips), std::move(planets)},
                                           .items = std::move(stars),
                                           .pauseAt = hintAt * W(),
                                           .onPause = [this](const ClipPtr& first) { pointAt(first); },
                                           .onFirstTap = [this] { m_tapHand->hide(); },
                                           .onTap = [this](const ClipPtr& star) { fly(star); }});
    m_scene->start();
}

ScrollRow CollectStars::layOutStrips(const Clip& story) const
{
    std::vector<ClipPtr> strips = named(story, "bg");
    for (const ClipPtr& strip : strips)
        Utilities::scalingHeight(strip, 1.01);
    return StripRow{.first = {0, H() / 2}, .byLeftEdges = true}.layOut(std::move(strips));
}

void CollectStars::layOutStars(std::vector<ClipPtr>& stars) const
{
    // Starting at the full width keeps the first star out of sight: at 1000 wide it begins between
    // x 1250 and 1600, and each later one is measured from the star before.
    int x = int(W());
    for (const ClipPtr& star : stars) {
        Utilities::scalingHeight(star, starHeight);
        const Point place = starAfter(x);
        x = int(place.x);
        star->setPosition(place);
    }
}

void CollectStars::layOutPlanets(std::vector<ClipPtr>& planets) const
{
    int x = 0;
    for (const ClipPtr& planet : planets) {
        Utilities::scalingHeight(planet, planetHeight);
        x += int(stripStep * W());
        planet->setPosition({double(x), Utilities::randomRange(0.075 * H(), 0.925 * H())});
    }
}

void CollectStars::pointAt(const ClipPtr& first)
{
    Utilities::scalingHeight(m_tapHand, handHeight);
    m_tapHand->setPosition(first->position());
    showAndPlay(m_tapHand);
}

void CollectStars::fly(const ClipPtr& star)
{
    // One star flies at a time.
    m_scene->listen(false);
    m_scene->take(star);
    // The bar's target is a stage point, while the star moves in its parent's coordinates, so the
    // point is converted first.
    m_step.tween(star, flightTime).moveTo(star->parent()->fromStage(m_bar->target())).then([this, star] {
        arrive(star);
    });
}

void CollectStars::arrive(const ClipPtr& star)
{
    play(beep);
    const auto& row = m_scene->items();
    // The star is already out of the row here, taken by fly(), so the last one in it is another
    // star. An empty row has no last one, and the star is then measured from the right edge of the
    // screen.
    m_scene->putBack(star, starAfter(row.empty() ? W() : row.back()->x()));
    // One that was on its way at the win finds the bar full already, and wakes no star.
    if (m_state == State::Won)
        return;
    m_bar->fill();
    m_scene->listen(true);
}

void CollectStars::win()
{
    // An arrival that begins after this still plays its beep and returns its star to the row, but
    // leaves the bar alone.
    m_state = State::Won;
    m_bar->disarm();
    m_scene->listen(false);
    finishWithConfetti(m_confity, {cheerSound});
}

} // namespace pipkinvale::stories
