#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::feeding {

/// The clips of one item: its pieces with their outlines, its empty silhouette and the finished food.
class Food {
public:
    struct Piece {
        ClipPtr clip;
        ClipPtr target;
        Point home;
    };

    static Food inContainer(const Clip& container, int item);
    static Food inActivity(const Clip& activity);

    const std::vector<Piece>& pieces() const { return m_pieces; }
    const ClipPtr& whole() const { return m_realfruit; }

    void showInPieces() const;
    /// In its place, with its resting look.
    void showWhole() const;
    void showHeld() const { m_realfruit->gotoAndStop(2); }
    /// Hides everything, back in its place for the next time.
    void putAway() const;

private:
    /// The pieces are named by the prefix and a count from 1, as many as there are.
    Food(const ClipPtr& whole, ClipPtr silhouette, const std::string& piecePrefix);

    std::vector<Piece> m_pieces;
    ClipPtr m_silhouette;
    /// The finished food.
    ClipPtr m_realfruit;
    Point m_realfruitHome;
};

} // namespace pipkinvale::feeding
