#pragma once

#include "studio/kit/art/LineArt.h"
#include "studio/kit/cast/Cast.h"

namespace studio::coloring::monsters {

/// A member of the cast in its outfit, waiting to be coloured. Its trunk is white; its arms and feet, which move
/// by themselves, have their colour already.
class Model {
public:
    /// From 1. Saved strokes lie in the trunk's coordinates, so no monster may change its number or its shape.
    explicit Model(int number);

    /// With "body", the eyes, and three labelled turns.
    Clip idle() const;
    /// With "body". It lasts eight seconds.
    Clip dancer() const;
    /// Half coloured in.
    Art cover() const;

private:
    /// How the trunk takes the child's colours: as strokes, which its outline confines, or as a picture of them
    /// that arrives already cut to shape.
    enum class Coat { Strokes, Picture };

    /// What the game makes `heightOfScreen` high, with the monster the same size and in the same place whatever that
    /// is.
    Clip perform(int frames, const cast::Acting& acting, double heightOfScreen, const Art& eyes, Coat coat) const;
    void addTurningEyes(Clip& clip) const;
    Art openEyes(Point gaze) const;
    Point ground() const;

    int m_number;
    cast::Member m_member;
    Path m_silhouette;
    Art m_ink;
    /// How many of its units the screen is high.
    double m_screen;
};

} // namespace studio::coloring::monsters
