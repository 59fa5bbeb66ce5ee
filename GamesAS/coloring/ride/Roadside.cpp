/*
 * Moves pairs of tiles past the vehicle without end, and leads the things to colour across the
 * screen from two queues. The constructor sizes everything and shuffles the queues. After that
 * bringThings and pass take turns: the first fills an empty place in play, the second moves what
 * is there and sends a thing that has left the screen to the back of its queue. One flag lets a
 * thing on the ground stop the ride only once.
 */
#include "GamesAS/coloring/ride/Roadside.h"

#include "shell/shared/Utilities.h"

#include <utility>

namespace pipkinvale::coloring {
namespace {

// Fractions of the screen's height.
constexpr double groundLine = 0.9;
constexpr double hillLine = 0.7;
constexpr double stripHeight = 0.2;
constexpr double backdropHeight = 1.01;
constexpr double backdropLift = 0.05;
constexpr double standingLine = 0.8;

constexpr double sceneryPace = 0.25;
/// In its own widths left of the screen, a thing is out of play.
constexpr double goneBy = 1.02;

void placeInARow(const std::vector<ClipPtr>& tiles, const std::function<double(const Clip&)>& y)
{
    double x = 0;
    for (const ClipPtr& tile : tiles) {
        tile->setPosition({x, y(*tile)});
        x = tile->width();
    }
}

} // namespace

Roadside::Roadside(ClipPtr clip, const Ride& ride) : m_clip(std::move(clip)), m_isAirborne(ride.isAirborne)
{
    // A thing to colour is drawn to the scale of the backdrop, which measures the screen's height, so it says itself
    // how high the game makes it.
    const double screenHigh = m_clip->child("bg")->height();
    // The height above has to be read before this line changes it, since lineUp divides by the
    // drawn height.
    Utilities::layOut(m_clip->child("bg"), backdropHeight, {});
    layOutTiles("ground", ride.ground, groundLine);
    layOutTiles("hill", ride.hills, hillLine);

    const std::vector<ClipPtr> backdrops = numbered("bg");
    for (const ClipPtr& tile : backdrops)
        Utilities::scalingHeight(tile, backdropHeight);
    const double lift = ride.ground == Ride::Tiles::Strip ? backdropLift * Global::height() : 0;
    placeInARow(backdrops, [lift](const Clip&) { return -lift; });

    lineUp(m_onGround, "grobj", screenHigh);
    lineUp(m_flying, "flyobj", screenHigh);
}

void Roadside::bringThings()
{
    // A thing 300 high on a screen 1000 high gets y 650, so that with its origin in the middle its
    // foot stands at 800.
    const auto onGround = [this](const Clip& thing) {
        return Point{Global::width() + 2 * m_clip->child("ground1")->width(),
                     standingLine * Global::height() - thing.height() / 2};
    };
    const auto inSky = [this](const Clip& thing) {
        const double lead = m_isAirborne ? thing.width() : m_clip->child("bg1")->width();
        return Point{Global::width() + lead / 2, thing.height() / 1.5};
    };
    // A new thing on the ground clears the flag, so it may stop the ride in its turn. An airborne
    // ride brings none, and pass never answers true for it.
    if (!m_isAirborne && m_onGround.callNext(onGround, m_flying))
        m_stoppie = false;
    m_flying.callNext(inSky, m_onGround);
}

bool Roadside::pass(double distance)
{
    const double sceneryStep = m_sceneryTravel.step(sceneryPace * distance);
    scroll(m_isAirborne ? "hill" : "ground", sceneryStep);
    scroll("bg", sceneryStep);
    const double thingsStep = m_thingsTravel.step(distance);
    m_onGround.pass(thingsStep);
    m_flying.pass(thingsStep);

    const ClipPtr& thing = m_onGround.inPlay;
    // For a thing 400 wide on a screen 1600 wide this holds while its x lies between 1400 and
    // 1600.
    const bool comesIn = thing && thing->x() < Global::width() && thing->x() > Global::width() - thing->width() / 2;
    return comesIn && !std::exchange(m_stoppie, true);
}

bool Roadside::Procession::callNext(const std::function<Point(const Clip&)>& start, const Procession& other)
{
    if (inPlay || waiting.empty())
        return false;
    inPlay = waiting.front();
    waiting.pop_front();
    inPlay->setPosition(start(*inPlay));
    if (other.inPlay && inPlay->hitTestObject(*other.inPlay))
        inPlay->moveBy({2 * other.inPlay->width(), 0});
    return true;
}

void Roadside::Procession::pass(double distance)
{
    if (!inPlay)
        return;
    inPlay->moveBy({-distance, 0});
    if (inPlay->x() < -goneBy * inPlay->width())
        waiting.push_back(std::exchange(inPlay, nullptr));
}

std::vector<ClipPtr> Roadside::numbered(const std::string& name) const
{
    std::vector<ClipPtr> found;
    // Numbers from 0 to one below the count of children are tried, so a gap does no harm but a
    // higher number is not found.
    for (int number = 0; number < m_clip->childCount(); ++number)
        if (const ClipPtr child = m_clip->find(name + std::to_string(number)))
            found.push_back(child);
    return found;
}

void Roadside::layOutTiles(const std::string& name, Ride::Tiles tiles, double line) const
{
    using enum Ride::Tiles;
    const std::vector<ClipPtr> row = numbered(name);
    for (const ClipPtr& tile : row) {
        if (tiles == Strip || tiles == StripAtTop) {
            tile->setWidth(Global::width());
            tile->setHeight(stripHeight * Global::height());
        } else {
            Utilities::scalingHeight(tile, 1);
        }
    }
    const bool isAtTop = tiles == StripAtTop || tiles == WholeAtTop;
    // A strip of ground runs from 0.7 to 0.9 of the height; a whole hill tile ends at 0.7 and
    // begins 0.3 above the screen.
    placeInARow(row, [=](const Clip& tile) { return isAtTop ? 0 : line * Global::height() - tile.height(); });
}

void Roadside::lineUp(Procession& procession, const std::string& name, double screenHigh)
{
    std::vector<ClipPtr> things = numbered(name);
    for (const ClipPtr& thing : Utilities::ShuffleArray(things)) {
        // Drawn 300 high beside a backdrop of 1200, a thing becomes a quarter of the screen high.
        Utilities::scalingHeight(thing, thing->height() / screenHigh);
        procession.waiting.push_back(thing);
        for (const ClipPtr& part : thing->clips())
            m_parts.push_back(part);
    }
}

void Roadside::scroll(const std::string& name, double distance) const
{
    const ClipPtr first = m_clip->child(name + "1"), second = m_clip->child(name + "2");
    first->moveBy({-distance, 0});
    second->moveBy({-distance, 0});
    // With tiles 1600 wide, the first at -1610 and the second at -10, the first goes to 1590,
    // flush with the second's end.
    if (first->x() < -first->width())
        first->setX(second->x() + second->width());
    else if (second->x() < -second->width())
        second->setX(first->x() + first->width());
}

} // namespace pipkinvale::coloring
