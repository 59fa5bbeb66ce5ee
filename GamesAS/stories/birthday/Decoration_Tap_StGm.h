#pragma once

#include "GamesAS/kit/OptionPicker.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/stories/StoryMiniGame.h"
#include "GamesAS/stories/birthday/Choices.h"

namespace pipkinvale::stories {

/// The child chooses the cake's dish, toppings and candles, drags one sticker onto it, and may take its photo.
class Decoration_Tap_StGm : public StoryMiniGame {
public:
    explicit Decoration_Tap_StGm(std::shared_ptr<Cake> cake) : m_cake(std::move(cake)) {}

private:
    void loadGame(const ClipPtr& story) override;

    void offerOptions();
    void optionsShown(int category);
    void picked(int category, int frame);

    void offerSticker();
    void takeSticker(Point finger);
    void carrySticker();
    void dropSticker();

    void offerCamera();

    /// What the later scenes show. It keeps an earlier visit's choice for each category that is left alone.
    const std::shared_ptr<Cake> m_cake;
    /// What this visit shows: it starts plain.
    Cake m_shown;
    ClipPtr m_view;
    ClipPtr m_hand;
    ClipPtr m_source;
    ClipPtr m_carried;
    bool m_hasPicked = false;
    Tween m_fall;
    std::optional<OptionPicker> m_picker;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::stories
