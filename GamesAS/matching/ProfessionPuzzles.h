#pragma once

#include "shell/shared/GameModule.h"

#include <array>

namespace pipkinvale::matching {

/// Four eggs in a nest hatch the pieces of a picture of someone at work, and the child lays them on their outlines
/// on a board. Twenty professions follow one another without end. It is a quiet game, and plays no sound.
class ProfessionPuzzles : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    struct Egg {
        ClipPtr clip;
        int number = 0;
        /// Noted once, when play begins.
        int stackingPlace = 0;
        double scale = 1;
        /// Where it waits in the nest in this round.
        Point home;
        /// Its taps, its presses and its per-frame check.
        Handle input;
        Handle check;
    };

    // The steps, in their order.
    void showLoading();
    void initGame();
    void startGame();
    void watchEntry(Egg& egg);
    void tapEgg(Egg& egg);
    void watchHatch(Egg& egg);
    void bringPiecesDown();
    void watchDrop(Egg& egg);
    void takePiece(Egg& egg);
    void dropPiece(Egg& egg);
    void placePiece(Egg& egg);
    void celebrate();
    void raiseBoard();

    ClipPtr part(const std::string& path) const { return m_clip->child(path); }
    ClipPtr stage(const Egg& egg) const { return egg.clip->child("selectedEgg"); }
    ClipPtr animation(const Egg& egg) const { return stage(egg)->child("frames"); }
    /// Shows the egg's own piece of this round's picture, wherever the egg's stage holds it.
    void setPiece(const Egg& egg) const;
    void restack(const Egg& egg) const;

    /// One round, from the eggs' arrival to the board's rise.
    Scope m_round{m_game};
    ClipPtr m_clip;
    std::array<Egg, 4> m_eggs;
    std::vector<int> m_puzzlesArr;
    int m_chosenPuzzle = 0;
    int m_chosenEggPattern = 0;
    int m_prevChosenEggPattern = -1;
    int m_eggCrackCountStart = 0;
    int m_eggCrackCountEnd = 0;
    int m_successfullyPlaced = 0;
};

} // namespace pipkinvale::matching
