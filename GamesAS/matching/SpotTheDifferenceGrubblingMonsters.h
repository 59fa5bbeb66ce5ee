#pragma once

#include "shell/shared/GameModule.h"

namespace pipkinvale::matching {

/// Twenty pairs of pictures, each with five differences to find. Play starts at the puzzle of the button and goes
/// on round the twenty, with a curtain between two puzzles.
class SpotTheDifferenceGrubblingMonsters : public GameModule {
public:
    using GameModule::GameModule;

    /// `suffix` is the number of the first puzzle, from 1 to 20; any other text starts at puzzle 1.
    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    void setGame();
    void armDifferences();
    void onChangedPress(int number);
    void onReferencePress(int number);
    void find(int number);
    void stop_Stars();
    void closeCurtain();
    void callNext();
    void startHintTimer();
    void showHint();

    ClipPtr part(const std::string& path) const { return m_clip->child(path); }
    /// Of the current puzzle.
    ClipPtr reference() const;
    ClipPtr changed() const;
    /// Null when the picture has no difference of that number.
    static ClipPtr difference(const ClipPtr& picture, int number);

    /// One puzzle: its presses, its sparkles and its hint timer.
    Scope m_puzzle{m_game};
    Scope m_curtain{m_game};
    Handle m_hintTimer;
    ClipPtr m_clip;
    /// Into the list of puzzles, from 0 to 19.
    int m_index = 0;
    int m_toFind = 0;
    int m_score = 0;
};

} // namespace pipkinvale::matching
