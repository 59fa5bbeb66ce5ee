#pragma once

#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/kit/StickerPool.h"
#include "GamesAS/kit/StrokeTool.h"
#include "GamesAS/kit/Swatches.h"
#include "GamesAS/stories/StoryMiniGame.h"
#include "GamesAS/stories/birthday/CardLists.h"

namespace pipkinvale::stories {

/// The child makes a birthday card with a design, stickers and coloured pencils, and may take its photo.
class MakeGreeting : public StoryMiniGame {
    void loadGame(const ClipPtr& story) override;
    void layOutButtons();
    void listChosen();
    void listOpened(CardLists::List list);

    void offerDesigns();
    void offerPencils();

    void offerStickers();
    void takeSticker(const ClipPtr& copy, const ClipPtr& entry);
    void moveSticker(const ClipPtr& copy);
    void dropSticker(const ClipPtr& copy);

    void offerReset();
    void offerCamera();
    void centreCard(Scope& capture);

    ClipPtr m_view;
    ClipPtr m_card;
    std::optional<CardLists> m_lists;
    std::optional<SwatchGroup> m_designs;
    std::optional<SwatchGroup> m_pencils;
    std::optional<StrokeTool> m_strokes;
    /// Open while the pencils were the last list to open.
    Scope m_drawing{m_step};
    StickerPool m_dragstickerArray{[this](const ClipPtr& copy, const ClipPtr& entry) { takeSticker(copy, entry); }};
    std::optional<Dustbin> m_dustbin;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::stories
