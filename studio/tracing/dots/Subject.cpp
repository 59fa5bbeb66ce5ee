/*
 * Joins the parts of a subject into whole or traced art, and makes parts from a ready picture: one
 * rigid piece, from which limbs can then be cut.
 */
#include "studio/tracing/dots/Subject.h"

#include <algorithm>

namespace studio::dots {

Art Subject::whole() const
{
    Art art;
    for (const Part& part : parts)
        art += part.art;
    return art;
}

Art Subject::traced() const
{
    Art art;
    for (const Part& part : parts)
        if (part.isTraced)
            art += part.art;
    return art;
}

Subject Subject::withDots(std::vector<Point> places) const
{
    Subject dotted = *this;
    dotted.dots = std::move(places);
    return dotted;
}

std::vector<Part> stock(const std::string& name, Color forGreys)
{
    const auto deepen = [=](Color color) {
        const auto [darkest, lightest] = std::minmax({color.red, color.green, color.blue});
        // Near-equal channels between 201 and 234 count as pale grey: (210, 212, 214) is replaced,
        // (240, 240, 240) stays.
        return lightest - darkest < 6 && darkest > 200 && darkest < 235 ? forGreys : color;
    };
    return {{picture(name, 1000).recoloured(deepen)}};
}

std::vector<Part> hinged(std::vector<Part> parts, const std::vector<Point>& region, Point pivot, Move move)
{
    // Both keep the joint, so that no gap opens there.
    const Path joint = circle(pivot, 56);
    Art& rest = parts.back().art;
    const Art limb = rest.clippedTo(unite(polygon(region), joint));
    // The hole is 3 smaller than the limb all round, so the edges overlap and no seam shows.
    rest = rest.clippedTo(unite(subtract(box(Rect::around({}, 4000, 4000)), grow(polygon(region), -3)), joint));
    // At the front of the list the limb is drawn behind. The insertion may move the elements, so
    // `rest` must not be used after it.
    parts.insert(parts.begin(), {limb, pivot, std::move(move)});
    return parts;
}

} // namespace studio::dots
