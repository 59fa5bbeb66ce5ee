#pragma once

#include "GamesAS/kit/OptionPicker.h"
#include "GamesAS/stories/StoryMiniGame.h"
#include "GamesAS/stories/house/HouseParts.h"

namespace pipkinvale::stories {

/// The child chooses the house's roof, door and windows with taps. It starts from the choices made before.
class Decoration_Tap_StGm_HouseBuilder : public StoryMiniGame {
public:
    /// Each choice is written into `parts` as soon as it is made.
    explicit Decoration_Tap_StGm_HouseBuilder(std::shared_ptr<HouseParts> parts) : selectedArr(std::move(parts)) {}

private:
    void loadGame(const ClipPtr& story) override;
    void offerParts();
    void opened();
    void shown(int category);
    void picked(int category, int number);
    /// The part of the house that shows the category's choice on the frame of its number.
    ClipPtr partOf(int category) const;

    const std::shared_ptr<HouseParts> selectedArr;
    ClipPtr m_view;
    ClipPtr m_hand;
    bool firstTime = true;
    std::optional<OptionPicker> m_picker;
};

} // namespace pipkinvale::stories
