#pragma once

#include "GamesAS/kit/OptionPicker.h"
#include "GamesAS/kit/StickerPool.h"
#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The child drags flowers, pets and garden things out of a column and sets them around the house. A thing set down
/// can be moved again, or thrown in the bin.
class Decoration_Drag_StGm : public StoryMiniGame {
public:
    /// `copies`: how many of each thing may be out at once. `soundsArray` is kept for the art's voices.
    Decoration_Drag_StGm(std::vector<std::string> soundsArray, int copies)
        : soundsArray(std::move(soundsArray)), copies(copies)
    {
    }

private:
    void loadGame(const ClipPtr& story) override;
    void stockOptions();
    void opened();
    void shown(int category);
    void takeOut(const ClipPtr& copy, const ClipPtr& option);
    void dropTaken(const ClipPtr& copy, const ClipPtr& option);
    void moveAgain(const ClipPtr& copy);
    void dropMoved(const ClipPtr& copy);
    void placed(const ClipPtr& copy);
    /// Over the column of categories or that of options, where nothing may stay.
    bool isOverColumns(const Node& copy) const;

    const std::vector<std::string> soundsArray;
    const int copies;
    ClipPtr m_view;
    ClipPtr m_hand;
    bool firstTime = true;
    std::optional<OptionPicker> m_picker;
    std::optional<StickerPool> m_stock;
    std::optional<Dustbin> m_dustbin;
    Scope m_hint{m_step};
};

} // namespace pipkinvale::stories
