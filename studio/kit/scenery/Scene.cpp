/*
 * Builds a backdrop from back to front in two stores: still art is summed into `m_still`, while
 * moving art waits in `m_movers` with its place and move. `finish` turns both into one looping
 * clip. Call a sky method first, since it covers the frame and sets the haze that `put`, `stand`,
 * `roam` and `putFarAway` tint with. The random numbers come from one sequence, so adding,
 * dropping or reordering a draw shifts whatever is placed after it.
 */
#include "studio/kit/scenery/Scene.h"

#include "studio/kit/widgets/Widgets.h"

namespace studio::scenery {

using namespace palette;

namespace {

constexpr int loopFrames = 192;

// A count and not a flag, so that nested `SunlessSky` objects work: the sun returns when the last
// one goes. Being per thread, it needs each object destroyed on the thread that made it.
thread_local int sunlessSkies = 0;

struct Sky {
    std::uint32_t top;
    std::uint32_t bottom;
};

} // namespace

SunlessSky::SunlessSky()
{
    ++sunlessSkies;
}

SunlessSky::~SunlessSky()
{
    --sunlessSkies;
}

// The variant is the seed, so the same variant repeats the same scene.
Scene::Scene(int variant) : m_variant(variant), m_random(std::uint64_t(variant) + 1) {}

void Scene::wash(Color top, Color bottom)
{
    m_haze = bottom;
    paint(fill(box(frame), linearGradient({0, 0}, top, {0, horizon}, bottom)));
}

// `first` shifts the start of the cycle of five: Evening (3) with variant 2 gives 5 % 5 = 0, the
// Noon sky.
void Scene::daylight(Light first)
{
    constexpr std::array<Sky, 5> skies{
        {{0x7CC4FC, 0xDDF2FF}, {0x7CE8C8, 0xE6FCF2}, {0xFFBFA8, 0xFFF4D6}, {0xBDAEFB, 0xFDEAF5}, {0x76DAEE, 0xF2FCEA}}};
    const Sky sky = skies[std::size_t(int(first) + m_variant) % skies.size()];
    wash(Color::rgb(sky.top), Color::rgb(sky.bottom));
    // Its place is chosen even for a sky without it, so that the clouds come out the same.
    const double sunX = m_random.real(1740, 1840);
    if (sunlessSkies == 0)
        paint(sun().at(sunX, 170));
    const Art puff = cloud(tint(m_haze, 0.75));
    for (double x : {150, 1310, 2130, 2450})
        paint(puff.scaled(m_random.real(0.55, 0.85)).at({x, m_random.real(90, x < 2000 ? 170 : 300)}));
    animate(puff.scaled(0.9), 800, m_random.real(130, 170), moves::drift(26));
}

void Scene::starlight()
{
    const Sky sky = pick<Sky>({{0x363C8C, 0x9A8AE0}, {0x28488C, 0x6FB0E0}, {0x4C3890, 0xCC8FD4}});
    wash(Color::rgb(sky.top), Color::rgb(sky.bottom));
    // Up from 0.14, so things put in after this call take on more of the haze than by day.
    m_paleness = 0.22;
    stars(600);
    paint(moon().at(1790, 180));
}

void Scene::stars(double lowest)
{
    const Color light = Color::rgb(0xFFF3BF);
    const Art speck = fill(circle({}, 4), white);
    // The list is taken in turn, so the 80 places hold 48 plain specks, 16 stars and 16 sparkles.
    strew({speck, fill(star({}, 15, 8, 5, 2), light), speck, widgets::sparkle(white).scaled(0.4), speck},
          {0, 20, frame.width, lowest}, 80);
    animate(widgets::sparkle(light), 860, 130, moves::twinkle(3));
    animate(widgets::sparkle(light).scaled(0.7), 1480, 210, moves::twinkle(2, 0.4));
}

void Scene::land(Color color, double top, double swell)
{
    // Adding the height gives the ridges of one scene different shapes: for variant 0, tops of
    // 650, 760 and 880 ask for hills 32, 38 and 44.
    paint(hills(color, top, swell, m_variant + int(top) / 20));
}

void Scene::grassland(const std::function<void()>& distance)
{
    const Color turf = Color::rgb(pick<std::uint32_t>({0x7FDE8B, 0x8CE07E, 0x9ADF7C}));
    land(turf.mixed(m_haze, 0.62), 650, 70);
    // Runs between the swells, so the two nearer ones are painted over the feet of whatever it
    // adds.
    if (distance)
        distance();
    land(turf.mixed(m_haze, 0.32), 760, 36);
    land(turf, 880, 26);
    strew({grass(Color::rgb(0x48BE64)).scaled(0.8)}, {0, 930, frame.width, 130}, 13);
}

void Scene::put(const Art& art, double x, double y, double scale)
{
    paint(art.tinted(m_haze, m_paleness).scaled(scale).at(x, y));
}

void Scene::stand(const Art& art, double x, double y, double scale)
{
    const Rect size = art.bounds();
    // Tall things such as trees get a shadow narrower than themselves: 100 wide and 200 tall gives
    // 65, while 200 wide and 100 tall gives 210.
    const double footprint = size.width * (size.height > size.width ? 0.65 : 1.05);
    paint(widgets::groundShadow(footprint * scale).faded(0.6).at(x, y - 2));
    put(art, x, y, scale);
}

void Scene::putFarAway(const Art& art, double x, double y, double scale)
{
    paint(art.tinted(m_haze, m_paleness + 0.3).scaled(scale).at(x, y));
}

void Scene::strew(const std::vector<Art>& things, const Rect& area, int count)
{
    constexpr double goldenStep = 0.618;
    double depth = m_random.unit();
    for (int i = 0; i < count; ++i) {
        // The golden step keeps neighbours at different depths. The sum stays above zero even with
        // the lowest random part, so the remainder lies from 0 up to 1.
        depth = std::fmod(depth + goldenStep + m_random.real(-0.25, 0.25), 1.0);
        // Each thing keeps to the middle of its own slot: with a width of 1000 and a count of 10,
        // number 3 lands between 320 and 380. `things` must not be empty unless `count` is 0.
        const double x = area.x + area.width * (i + m_random.real(0.2, 0.8)) / count;
        put(things[std::size_t(i) % things.size()], x, area.y + area.height * depth, m_random.real(0.85, 1.2));
    }
}

void Scene::animate(const Art& art, double x, double y, Move move)
{
    m_movers.push_back({art, {x, y}, std::move(move)});
}

void Scene::roam(const Art& art, double x, double y)
{
    animate(art.tinted(m_haze, m_paleness), x, y, [](double t) {
        // Whole multiples of one turn bring the pose at t = 1 back to that at t = 0, so the loop
        // has no jump.
        const double angle = 2 * pi * t;
        return Pose{.x = 40 * std::sin(angle), .y = 16 * std::sin(3 * angle), .rotation = 8 * std::cos(3 * angle)};
    });
}

Clip Scene::finish() const
{
    // The mirror maps x to 2560 - x, so 100 becomes 2460. Movers are not part of the still shape,
    // so their art and their position are flipped separately below.
    const Matrix facing = pick({Matrix{}, Matrix{.a = -1, .tx = frame.width}});
    Clip clip(loopFrames);
    clip.add(m_still.transformed(facing));
    for (const Mover& mover : m_movers)
        clip.add(mover.art.scaled(facing.a, 1)).at(facing.map(mover.position)).loop(mover.move).deaf();
    clip.pinBounds(frame);
    return clip;
}

} // namespace studio::scenery
