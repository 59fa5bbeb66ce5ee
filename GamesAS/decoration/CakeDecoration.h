#pragma once

#include "GamesAS/decoration/StackedCopies.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/kit/StickerPool.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::decoration {

/// The child picks a cake from a row, chooses its sponge, icing and trim, and dresses it with candles, fruit and
/// sprinkles, which can be moved again or thrown into the bin.
class CakeDecoration : public GameModule {
public:
    using GameModule::GameModule;

    /// The suffix is ignored.
    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    void showCakeChoice();
    void decorate(const std::string& cakeName, Point spot);
    void bringControls();
    void bringCamera();

    void categoryTapped(int category);
    void categoryShown(int category);
    void pressed(const ClipPtr& copy);
    void pressLayer(const ClipPtr& item, int category, int number);
    void pressEraser(const ClipPtr& eraser, int category);
    void choose(int category, int number);
    void pressSticker(const ClipPtr& copy);
    void dropSticker(const ClipPtr& copy);
    void goBack(const ClipPtr& copy);

    bool onCake(const ClipPtr& copy) const;
    bool onDropZone(const ClipPtr& copy) const;
    std::vector<ClipPtr> keptStickers() const;
    void pose(Scope& capture);
    void stopHints();

    ClipPtr m_clip;
    ClipPtr m_cake;
    ClipPtr m_dropZone;
    ClipPtr m_camera;
    ClipPtr m_backButton;
    int m_cakeNumber = 1;
    int m_zones = 0;
    double m_centring = 0;
    /// Each category's hint shows at its first opening in the life of the game.
    std::array<bool, 7> m_hinted{};
    /// The cake choice or the decoration.
    Scope m_screen{m_game};
    Scope m_drag{m_screen};
    Scope m_hint{m_screen};
    std::optional<StackedCopies> m_stacks;
    std::optional<Dustbin> m_dustbin;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::decoration
