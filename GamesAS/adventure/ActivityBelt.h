#pragma once

#include "GamesAS/adventure/Panel.h"
#include "GamesAS/kit/WholePixels.h"

namespace pipkinvale::adventure {

/// A layer of three strips inside the background, which scroll at their own speed and wrap.
struct StripLayer {
    std::array<std::string, 3> names;
    /// Background units a frame.
    double step = 0;
    /// A wrapped strip joins the last one edge to edge. A paced layer also puts its last strip, at every strip
    /// that it moves, a little after the one before it.
    bool paced = false;
};

/// The engine of the journeys on a belt of panels: the row slides from right to left past a character standing at
/// the left, over a background whose strips scroll at their own speeds. Once the leading panel has passed the leave
/// line, the belt stops at the next one and waits until the child plays its activity or skips it. A panel that
/// leaves is reset and goes to the end of the row, so the belt runs on without end; the start panel passes once.
class ActivityBelt {
public:
    struct Settings {
        std::vector<StripLayer> layers;
        /// Fractions of the screen's height.
        double panelHeight = 1.01;
        double characterHeight = 0.35;
        /// The character stands this fraction of its own width from the left edge.
        double characterInset = 0.25;
        double beltStep = 0.03;
    };

    /// Closing `game` ends it all.
    ActivityBelt(Scope& game, ClipPtr content, Settings settings);

    /// Lays out the background, the character, the skip button and the row, the start panel first, and starts the
    /// per-frame step. The belt stands still until moveOn().
    void layOut(std::vector<Panel*> row);
    /// The belt moves; the skip button hides and the character walks.
    void moveOn();
    /// The skip button hides and the character plays its celebration.
    void celebrate();

    /// The belt has stopped at this panel.
    std::function<void(Panel&)> onArrive;
    /// The child tapped the skip button, before the belt moves on.
    std::function<void(Panel&)> onSkip;

    const ClipPtr& character() const { return m_character; }
    Panel& current() const { return *m_row.at(m_current); }

    /// Where a panel of this height leaves, for a screen of this shape.
    static double leaveLine(double panelHeight, double width, double height);

private:
    struct Layer {
        std::vector<ClipPtr> strips;
        StripLayer rule;
    };

    void step();
    void scroll(Layer& layer) const;
    void leave(std::size_t position);

    Scope& m_game;
    ClipPtr m_content;
    Settings m_settings;
    ClipPtr m_character;
    ClipPtr m_skip;
    std::vector<Layer> m_layers;
    std::vector<Panel*> m_row;
    Panel* m_start = nullptr;
    std::size_t m_current = 0;
    bool m_allowMove = false;
    WholePixels m_beltTravel;
};

} // namespace pipkinvale::adventure
