#pragma once

#include "GamesAS/coloring/Desk.h"
#include "GamesAS/coloring/PencilCase.h"
#include "GamesAS/coloring/PencilStrip.h"
#include "GamesAS/kit/PageStore.h"
#include "GamesAS/kit/ParticleMainClass.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::coloring {

/// Pages that the child colours free-hand. A stroke stays inside the part where it began, and is saved as it ends.
class FunColoringPages : public GameModule {
public:
    static constexpr int pageCount = 18;

    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;
    void OnClickNextBtn();

private:
    void bringPencils();
    void bringCamera();

    void openPage();
    /// Keeps a stroke under way, and writes the thumbnail.
    void putPageAway();
    void wipePage();
    void clear();

    void beginStroke();
    void keepStroke(const ClipPtr& surface, const Stroke& stroke);
    void listenForAnimals();
    void hideArrow();

    ClipPtr m_clip;
    Desk m_desk;
    int m_pageNumber = 1;
    /// Null between two pages.
    ClipPtr m_page;
    int m_countGames = 0;
    PageStore m_saved{"ColoringPage"};

    Scope m_onPage{m_game};
    Scope m_animals{m_onPage};
    std::optional<PencilStrip> m_strip;
    std::optional<PencilCase> m_pencilCase;
    std::optional<PhotoSnapshot> m_photo;
    std::optional<ParticleMainClass> m_sparkles;
};

} // namespace pipkinvale::coloring
