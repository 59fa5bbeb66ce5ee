#pragma once

#include "GamesAS/kit/Swatches.h"

namespace pipkinvale::coloring {

/// The buttons and the palette of the drawing lesson, laid out over the drawing.
class LessonTools {
public:
    /// Takes the clips out of the tools file into `desk`. The buttons are hidden, and the palette is off the screen.
    LessonTools(Scope& owner, const ClipPtr& file, const ClipPtr& desk);

    void slidePaletteIn();
    void slidePaletteOut(Action then);
    /// White for the eraser.
    Color selectedColor() const { return m_swatches.color(); }
    /// Whether the eraser is the chosen tool.
    bool eraser_used() const;
    void click();

    const ClipPtr next;
    const ClipPtr previous;
    /// Follows the finger, and marks the checkpoints that it touches.
    const ClipPtr hitCheck;
    /// Parts are framed on it.
    const ClipPtr center;
    const ClipPtr camera;
    const ClipPtr playButton;
    // These are left for the tutorial and the photo to show.
    const ClipPtr logo;
    const ClipPtr cover;
    const ClipPtr permissionNotice;

private:
    void layOutButtons();

    const ClipPtr m_palette;
    const ClipPtr m_slider = Clip::make();
    double m_paletteWidth = 0;
    Scope m_scope;
    SwatchGroup m_swatches;
};

} // namespace pipkinvale::coloring
