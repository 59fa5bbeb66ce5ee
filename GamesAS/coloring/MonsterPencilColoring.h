#pragma once

#include "GamesAS/coloring/Desk.h"
#include "GamesAS/coloring/PencilCase.h"
#include "GamesAS/coloring/TalkingPencil.h"
#include "GamesAS/kit/OwnMusic.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "shell/shared/GameModule.h"

#include <array>

namespace pipkinvale::coloring {

/// Ten pictures in a shuffled order, coloured with a pencil that talks. Only a photo keeps the child's work.
class MonsterPencilColoring : public GameModule {
public:
    explicit MonsterPencilColoring(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

    /// On to the next picture, and after the last to the first again.
    void OnClickNextBtn();

private:
    void bringCrayons();
    void bringCamera();
    void setGame();

    void takeTool();
    void beginStroke(Point finger);
    void clear_scr();
    void hideArrow();

    ClipPtr m_clip;
    Desk m_desk;
    ClipPtr m_picture;
    /// The picture's regions, which take the strokes.
    std::vector<ClipPtr> m_colorAreaArray;
    /// The pictures' numbers, and the place of the one that shows.
    std::array<int, 10> m_totalObjArr{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::size_t m_ct = 0;
    Scope m_onPicture{m_game};
    OwnMusic m_music;
    std::optional<TalkingPencil> m_pencil;
    std::optional<PencilCase> m_crayons;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::coloring
