#pragma once

#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/kit/StrokeTool.h"
#include "GamesAS/kit/Swatches.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::coloring {

/// A page to draw on freely, where the finger plays a note each time it comes into another cell of an unseen grid.
class MusicalColoring : public GameModule {
public:
    explicit MusicalColoring(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;

private:
    StrokeTool::Setup singingPen();
    void bringColors(double paletteWidth);
    void bringButtons(double paletteWidth);
    void playNoteAt(Point finger);

    ClipPtr m_clip;
    /// The width left of the palette.
    double m_wdth = 0;
    /// Of the stroke under way.
    std::string m_lastNote;
    std::optional<SwatchGroup> m_colors;
    std::optional<PhotoSnapshot> m_photo;
    StrokeTool m_tool;
};

} // namespace pipkinvale::coloring
