#pragma once

#include "GamesAS/coloring/PaintedMonster.h"
#include "GamesAS/kit/PageStore.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/kit/Swatches.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::coloring {

/// The child colours a monster free-hand, and makes it dance in those colours. Each monster keeps its coat of paint
/// from visit to visit.
class ColorTheMonsters : public GameModule {
public:
    using GameModule::GameModule;

    /// `suffix` is the monster's number.
    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    void layOut();
    void bringMonster();
    void bringPalette();
    void bringBrush();
    void bringCamera();

    void chooseColor(const ClipPtr& button);
    void beginStroke();
    void keepStroke(const Stroke& stroke);
    void clear();
    void dance();
    void writeThumbnail();

    ClipPtr m_clip;
    ClipPtr m_palette;
    int m_number = 1;
    Color m_color;
    bool m_hasChosenColor = false;
    /// Where the last stroke of this visit began, if there was one.
    std::vector<Point> m_lastStart;
    PageStore m_saved{"ColoringMonster"};
    std::optional<PaintedMonster> m_monster;
    std::optional<SwatchGroup> m_colors;
    std::optional<StrokeTool> m_brush;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::coloring
