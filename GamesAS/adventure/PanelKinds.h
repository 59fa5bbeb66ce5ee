#pragma once

#include "GamesAS/adventure/Panel.h"

namespace pipkinvale::adventure {

/// Pieces `o1` to `oN` that the child carries, each onto its own target (`o1Target` and so on).
class PiecePuzzle : public Panel {
public:
    struct Rules {
        int pieces = 4;
        /// The voice of each piece, in order; without one a piece plays the chime of a placed piece.
        std::vector<std::string> voices;
        /// `o1` and `o2` are the same letter, so either fits either place.
        bool twinLetters = false;
        std::string title;
        /// The sea journey's puzzles are silent, keep their placed targets faintly in sight, and leave the finish
        /// to the game.
        bool silent = false;
    };

    PiecePuzzle(PanelDesk& desk, ClipPtr clip, Rules rules);

    void prepare() override;
    void setUp() override;
    std::string titleVoice() const override { return m_rules.title; }
    void reset() override;

private:
    void drop(int piece);
    void place(int piece, const ClipPtr& target);
    void complete();
    /// Visible, and overlapping the piece.
    bool fits(const ClipPtr& piece, const ClipPtr& target) const;
    ClipPtr piece(int number) const { return part("o" + std::to_string(number)); }
    ClipPtr target(int number) const { return part("o" + std::to_string(number) + "Target"); }

    Rules m_rules;
    std::vector<Point> m_homes;
    int m_placed = 0;
};

/// Three objects, each onto its own place, which shows it has been filled.
class SortingPanel : public Panel {
public:
    using Panel::Panel;

    void prepare() override;
    void setUp() override;
    std::string titleVoice() const override;
    void reset() override;

private:
    void drop(int object);

    std::vector<Point> m_homes;
    int m_sorted = 0;
};

/// Three number buttons, of which one is right. The buttons answer only while the belt waits at the panel.
class CountingPanel : public Panel {
public:
    /// `stopTitle` silences the title voice at the right answer.
    CountingPanel(PanelDesk& desk, ClipPtr clip, Action stopTitle);

    void prepare() override;
    void setUp() override;
    std::string titleVoice() const override;
    void reset() override;

private:
    void rightAns();
    void wrongAns();

    Action m_stopTitle;
};

/// Things `o1` to `oP`, of which the child carries the number that the sign shows onto the target, after a spoken
/// instruction: collect, the number, the things.
class CollectingPanel : public Panel {
public:
    struct Rules {
        int things = 7;
        /// From 1 to 5.
        int count = 1;
        std::string thingWord;
    };

    CollectingPanel(PanelDesk& desk, ClipPtr clip, Rules rules);

    void prepare() override;
    void setUp() override;
    void skipped() override { m_instruction.close(); }
    void reset() override;

private:
    void speak(std::size_t item);
    void drop(int thing);

    Rules m_rules;
    std::vector<Point> m_homes;
    int m_collected = 0;
    Scope m_instruction{m_visit};
};

/// The voice of a number from one to ten.
std::string numberWord(int number);

} // namespace pipkinvale::adventure
