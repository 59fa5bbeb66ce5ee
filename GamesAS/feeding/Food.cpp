/*
 * Finds the clips of one item by name, remembers where the pieces and the whole food stood, and
 * switches between pieces, whole food and nothing. putAway undoes any drag, so showWhole begins
 * with it.
 */
#include "GamesAS/feeding/Food.h"

namespace pipkinvale::feeding {

Food Food::inContainer(const Clip& container, int item)
{
    const std::string number = std::to_string(item);
    // Item 7 has "real7", "incompletePiece7" and the pieces "o7_1", "o7_2" and so on.
    return {container.child("real" + number), container.child("incompletePiece" + number), "o" + number + "_"};
}

Food Food::inActivity(const Clip& activity)
{
    return {activity.child("fruit"), activity.child("incompletePiece"), "o"};
}

Food::Food(const ClipPtr& whole, ClipPtr silhouette, const std::string& piecePrefix)
    : m_silhouette(std::move(silhouette)), m_realfruit(whole), m_realfruitHome(whole->position())
{
    const Clip& parent = *whole->parent();
    // The count ends at the first missing number, so pieces beyond a gap are not found. Home is
    // read here, before any drag.
    for (int number = 1; const ClipPtr clip = parent.find(piecePrefix + std::to_string(number)); ++number)
        m_pieces.push_back({clip, parent.child(clip->name() + "Target"), clip->position()});
}

void Food::showInPieces() const
{
    for (const Piece& piece : m_pieces) {
        piece.clip->show();
        piece.target->show();
    }
    m_silhouette->show();
}

void Food::showWhole() const
{
    putAway();
    m_realfruit->show();
}

void Food::putAway() const
{
    for (const Piece& piece : m_pieces) {
        piece.clip->hide();
        piece.clip->setPosition(piece.home);
        piece.target->hide();
    }
    m_silhouette->hide();
    m_realfruit->hide();
    m_realfruit->gotoAndStop(1);
    m_realfruit->setPosition(m_realfruitHome);
}

} // namespace pipkinvale::feeding
