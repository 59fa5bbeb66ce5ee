#pragma once

#include "GamesAS/kit/PageStore.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/kit/Swatches.h"
#include "GamesAS/kit/Tinting.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::coloring {

/// Pages that start black, and whose regions take any colour at a tap, as often as the child likes.
/// Every tap is saved at once.
class SurpriseColoringGrubblingMonsters : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    /// Lays out what stays from page to page.
    void callSetGame();
    void bringPalette();
    void bringCamera();

    /// As the buttons and the store count, from 1.
    int pageNumber() const { return int(m_curGameNumber) + 1; }
    void setGame();
    void checkForHistory();
    void changecolor(const TintTap& tap);
    void nextGame();

    void sparkle();
    void playOnce(const ClipPtr& effect);
    /// Writes the thumbnail that the category screen shows.
    void subSelectionScreenSS() const;

    ClipPtr m_clip;
    /// The part of the screen left of the palette.
    double m_boardWidth = 0;
    /// All the pages, and the place among them of the one that shows.
    std::vector<ClipPtr> m_gameHoler;
    std::size_t m_curGameNumber = 0;
    /// The page. Hidden between two pages.
    ClipPtr m_curGame;
    int m_countGames = 0;
    PageStore m_history{"SurpriseColoring"};

    Scope m_onPage{m_game};
    std::optional<SwatchGroup> m_swatches;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::coloring
