#include "GamesAS/feeding/Food.h"

namespace pipkinvale::feeding {

Food Food::inContainer(const Clip& container, int item)
{
    const std::string number = std::to_string(item), prefix = "o" + number + "_";
    const int pieceCount = int(container.clips(prefix).size()) / 2; // each piece has a target
    return {container.child("real" + number), container.child("incompletePiece" + number), prefix, pieceCount};
}

Food Food::inActivity(const Clip& activity, int pieceCount)
{
    return {activity.child("fruit"), activity.child("incompletePiece"), "o", pieceCount};
}

Food::Food(const ClipPtr& whole, ClipPtr silhouette, const std::string& piecePrefix, int pieceCount)
    : m_silhouette(std::move(silhouette)), m_realfruit(whole), m_realfruitHome(whole->position())
{
    for (int number = 1; number <= pieceCount; ++number) {
        const ClipPtr clip = whole->parent()->child(piecePrefix + std::to_string(number));
        m_pieces.push_back({clip, whole->parent()->child(clip->name() + "Target"), clip->position()});
    }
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
