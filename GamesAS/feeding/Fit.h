#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::feeding {

/// One line of a layout: sizes a child of the content clip by a fraction of the screen, and then places its origin.
///
///     Fit(content, "table").height(0.4).standing();
class Fit {
public:
    Fit(const Clip& content, const std::string& name) : m_clip(content.child(name)) {}

    const Fit& height(double fraction) const;
    const Fit& width(double fraction) const;
    /// By the first fraction of the width on a wide screen, and by the second of the height on any other.
    const Fit& widthOrHeight(double onWideScreen, double otherwise) const;
    /// To the very size of the screen, whatever that does to its shape.
    const Fit& stretched() const;

    /// At these fractions of the screen.
    void at(double x, double y) const;
    /// For a clip drawn from its top-left corner: centred, from the top edge. A divisor above 2 nudges it right.
    void hanging(double divisor = 2) const;
    /// For a clip drawn about its middle: centred, on the bottom edge or some pixels below it.
    void standing(double sunk = 0) const;

private:
    ClipPtr m_clip;
};

} // namespace pipkinvale::feeding
