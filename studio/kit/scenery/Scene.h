#pragma once

#include "platform/core/Random.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/scenery/Scenery.h"

namespace studio::scenery {

enum class Light { Noon, Spring, Morning, Evening, Summer };

/// A place being painted, from back to front. All that stands still becomes one shape, which is cheap to show, and
/// the few things that move lie above it. Odd variants come out mirrored.
class Scene {
public:
    explicit Scene(int variant);

    /// This variant's choice.
    template <class Choice>
    Choice pick(std::initializer_list<Choice> choices) const
    {
        return choices.begin()[std::size_t(m_variant) % choices.size()];
    }

    /// Covers everything. The lower colour is the haze that pales what is put in afterwards.
    void wash(Color top, Color bottom);
    /// A sky with the sun and some clouds. The first variant has this light, and the others take the rest in turn.
    void daylight(Light first = Light::Noon);
    /// A sky with the moon and stars.
    void starlight();
    void stars(double lowest);
    void land(Color color, double top, double swell);
    /// Three swells of grass, with the distant things between them.
    void grassland(const std::function<void()>& distance = {});

    void paint(const Art& art) { m_still += art; }
    void put(const Art& art, double x, double y, double scale = 1);
    /// Put on the ground, with a shadow.
    void stand(const Art& art, double x, double y, double scale = 1);
    void putFarAway(const Art& art, double x, double y, double scale = 1);
    /// Spreads the things evenly but not in rows, taking each in turn.
    void strew(const std::vector<Art>& things, const Rect& area, int count);
    /// The move takes eight seconds.
    void animate(const Art& art, double x, double y, Move move);
    /// Lets a butterfly, a bee or a fish roam about a spot.
    void roam(const Art& art, double x, double y);

    Clip finish() const;

private:
    struct Mover {
        Art art;
        Point position;
        Move move;
    };

    int m_variant;
    platform::Random m_random;
    Color m_haze = palette::white;
    double m_paleness = 0.14;
    Art m_still;
    std::vector<Mover> m_movers;
};

/// The strip of ground nearest to the child, for flowers and shells.
inline constexpr Rect foreground{0, 985, 2560, 75};

} // namespace studio::scenery
