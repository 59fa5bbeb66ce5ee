#pragma once

#include "GamesAS/kit/PageStore.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::coloring {

/// Pictures whose blocks each take one colour only. Every fill is saved at once; a picture that was finished on an
/// earlier visit can be photographed, or wiped to be coloured again.
class ColorByNumber : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

    /// The "xRRGGBB" in the name of a block or a swatch, which is its second field.
    static std::string colorKeyOf(const Node& node);

private:
    void createGame();
    void addGameImage();
    void addColorPallete();
    void checkForHistory();

    void onColorSelected(const ClipPtr& swatch);
    void select(const ClipPtr& swatch);
    void fillColor(const ClipPtr& block);
    bool accepts(const ClipPtr& block) const;
    void paint(const ClipPtr& block);
    void shakeTween();
    void handAnimOnColor(const ClipPtr& target);

    void celebrate();
    void offerResetAndPhoto();
    /// Puts the picture away, before the next one or a fresh start.
    void resetGame();
    /// Writes the thumbnail that the category screen shows.
    void subSelectionScreenSS() const;

    ClipPtr m_clip;
    ClipPtr m_pictures;
    ClipPtr m_palettes;
    ClipPtr m_hand;
    /// Of the picture that shows, also while an advert keeps the next one waiting.
    int m_gameNo = 1;
    /// Null until the child has chosen a colour for this picture.
    ClipPtr m_selectedColorMc;
    /// The blocks that are not filled yet.
    std::vector<ClipPtr> m_blankBlocks;
    /// True once the hand has moved from the first swatch to its block.
    bool m_firstColorNotClicked = false;
    PageStore m_history{"ColorByNumber"};

    Scope m_picture{m_game};
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::coloring
