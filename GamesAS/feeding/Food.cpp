#include "GamesAS/feeding/Food.h"

namespace pipkinvale::feeding {

Food::Food(const Clip& container, int item)
    : m_silhouette(container.child("incompletePiece" + std::to_string(item))),
      m_whole(container.child("real" + std::to_string(item))), m_wholeHome(m_whole->position())
{
    const std::string prefix = "o" + std::to_string(item) + "_";
    const std::size_t count = container.clips(prefix).size() / 2; // each piece has a target
    for (std::size_t number = 1; number <= count; ++number) {
        const ClipPtr clip = container.child(prefix + std::to_string(number));
        m_pieces.push_back({clip, container.child(clip->name() + "Target"), clip->position()});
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
    m_whole->show();
}

void Food::putAway() const
{
    for (const Piece& piece : m_pieces) {
        piece.clip->hide();
        piece.clip->setPosition(piece.home);
        piece.target->hide();
    }
    m_silhouette->hide();
    m_whole->hide();
    m_whole->gotoAndStop(1);
    m_whole->setPosition(m_wholeHome);
}

} // namespace pipkinvale::feeding
