#pragma once

#include "studio/coloring/lesson/Drawing.h"

namespace studio::lesson {

/// The lines that one step asks for, each as closely spaced points in the order of tracing.
class Guide {
public:
    /// The lines of the marks, but for the stretches that later marks or the `covers` hide.
    explicit Guide(const Marks& marks, const std::vector<Path>& covers = {});

    Path path() const;
    double length() const;
    /// The point at a fraction, 0 to 1, of all the lines together.
    Point pointAt(double fraction) const;
    /// Spread evenly, with one at least on every line.
    std::vector<Point> checkpoints() const;
    /// Dashes on a pale band.
    Art dashed() const;
    /// The stretch between two fractions, as a crayon leaves it.
    Art traced(double from, double to, Color color) const;

private:
    void addVisibleStretches(const std::vector<Point>& contour, const std::vector<Path>& covers);
    std::size_t pointCount() const;

    std::vector<std::vector<Point>> m_lines;
};

} // namespace studio::lesson
