#pragma once

#include "GamesAS/kit/OptionPicker.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/kit/StickerPool.h"
#include "shell/shared/GameModule.h"
#include "shell/shared/SoundManagerAndroid.h"

#include <map>

namespace pipkinvale::decoration {

/// What an item of a sub-panel does.
enum class ItemKind {
    /// Dragged out as a free sticker, from a pool of copies.
    Sticker,
    /// Tapped, it switches a part of the scene.
    Tap,
    /// Its copy is dragged onto a slot of the scene.
    Slot,
};

struct PaletteCategory {
    ItemKind kind;
    /// Its sub-panel sits in a scroll area.
    bool scrolls = false;
};

/// What differs between the games that are dressed from a palette.
struct PaletteRules {
    /// Category c is at c - 1.
    std::vector<PaletteCategory> categories;
    /// The frames of "bg" that a visit may start on.
    int scenes = 3;
    /// Of a sticker's copies, by its group, as a fraction of the screen's height.
    std::function<double(int group)> stickerHeight;
    /// Lays out the thing being dressed, "mainObj", once the palette has been measured.
    std::function<void(const ClipPtr& scene, double paletteWidth, double panelsWidth)> placeScene;
    /// Where the camera goes, once the shell's back button is up.
    std::function<void(const ClipPtr& camera)> placeCamera;
    /// From the start to the set-up of the camera.
    Duration cameraDelay = 1000ms;
    PhotoOptions::Banner banner = PhotoOptions::Banner::LeftAlone;
    /// The top banner is asked for at the start.
    bool asksForBanner = false;

    /// Of the main palette and the sub-panel container, as fractions of the screen's height.
    double paletteHeight = 1.3;
    double panelsHeight = 1.5;
    /// Of the scroll areas, as fractions of the authored height of the palette and of the container.
    double columnView = 0.75;
    double panelView = 0.47;
    /// A scrolling sub-panel's area is as wide as the container rather than as the sub-panel.
    bool panelViewAsWideAsContainer = false;
    /// The pools: groups 1 to this, and items 1 to that.
    int stickerGroups = 3;
    int itemsInGroup = 5;
    /// Whether the drag hand and the tap hand teach the game.
    bool hints = true;
    /// Played, guarded, where a copy that fell back ends.
    std::string fallSound;

    /// A new copy of the group stays where it was dropped on `background`, away from the panels and on the screen.
    /// By default anywhere over it.
    std::function<bool(const Node& copy, int group, const ClipPtr& background)> stays;
    /// The same for a placed copy that was moved. By default it stays anywhere but over the panels and off the
    /// screen, and it can be thrown into the bin.
    std::function<bool(const Node& copy, int group, const ClipPtr& background)> staysMoved;
    /// As a category opens.
    std::function<void(int category, const ClipPtr& background)> onOpen;

    /// The child of the palette that holds its buttons and scrolls; empty when the buttons stand in the palette.
    std::string column = "mc";
    /// Whether a button takes taps once `chosen` has been tapped (0 at the start). By default every other one does.
    std::function<bool(int button, int chosen)> takesTaps;
    /// A category button was tapped, before its sub-panel opens.
    std::function<void(int category, const ClipPtr& palette)> onChoose;
    /// A tap item was tapped. By default the scene's slot of its category shows the item's frame.
    std::function<void(int category, int item, const ClipPtr& scene)> onTapItem;
    /// Where the sub-panel container comes to rest, in widths of the palette from the right edge.
    double panelsStop = 0.95;
    /// The items of an open sub-panel grow to this scale.
    double itemScale = 1;
    /// The first hint shows over this button.
    std::string firstHintButton = "o4";
    /// The item of a sub-panel that the drag hint starts from, after the sub-panel's name.
    std::string dragHintItem = "_2";
    bool tapHints = true;
    /// Copies of an item, at most.
    int copiesOfItem = 3;
    /// A new copy is held this far to the left of and above the finger.
    Point stickerGrip;
    /// A press released sooner than this takes no copy.
    Duration shortPress = 170ms;
    /// Where a copy that falls back goes, as a fraction of the screen's height.
    double fallDepth = 1.2;
    /// A copy has left its pool.
    std::function<void(const ClipPtr& copy, int group, int item)> onTake;
};

/// A column of category buttons, the main palette, at the right edge, and beside it the sub-panel of the category
/// that is open. Stickers can be moved again once placed, and thrown into the dustbin that comes out meanwhile.
///
/// The content clip holds "objContainer" with the buttons "o1", "o2", ... in its child "mc"; "shpContainer" with a
/// sub-panel of each name; "mainObj", whose children named with "target" are the slots; the copies of sticker item i
/// of group g, named "o", g, "_", i, "_" and the copy; the drag copy of slot item n, named "o6_" and n twice; and
/// "dustbin1", "tapHand", "dragHand" and the parts of the photo flow.
class PaletteGame : public GameModule {
public:
    PaletteGame(Stage& stage, PaletteRules rules);

    /// The suffix is ignored.
    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    struct Panel {
        ClipPtr clip;
        int category;
        Point place;
        double width;
    };

    void layOut();
    void fillPools();
    void bringPalette();
    void addButtonScroll();
    std::vector<ClipPtr> buttons() const;
    void chooseCategory(int category);
    std::optional<Rect> scrollAreaOf(int category) const;
    std::vector<ClipPtr> itemsOf(int category) const;
    ItemKind kindOf(int category) const;
    void showItems(int category);
    void setBusy(bool busy);

    void tapped(int category, int item);
    void liftSlotCopy(const ClipPtr& item, int number, Point finger);
    void dropSlotCopy(const ClipPtr& item, const ClipPtr& copy, int number);
    void takeSticker(const ClipPtr& copy, const ClipPtr& entry, Point finger);
    void dropSticker(const ClipPtr& copy, const ClipPtr& entry, Duration pressedAt);
    void moveSticker(const ClipPtr& copy);
    void dropMovedSticker(const ClipPtr& copy);
    void fallBack(const ClipPtr& copy, double depth, Action then);
    bool isOverPanels(const Node& copy) const;
    bool isOnScreen(const Node& copy) const;
    int groupOf(const Node& copy) const;

    void showFirstHint();
    void hintItems(Panel& panel);
    void stopHints();
    void bringCamera();

    void play(SoundId& guard, const std::string& path);

    const PaletteRules m_rules;
    ClipPtr m_clip;
    ClipPtr m_palette;
    ClipPtr m_panels;
    ClipPtr m_scene;
    double m_paletteAuthoredHeight = 0;
    double m_panelsAuthoredHeight = 0;
    std::map<int, Panel> m_subPanels;
    Point m_columnPlace;
    bool m_busy = false;
    bool m_tapHintGiven = false;
    bool m_dragHintGiven = false;
    SoundId m_pickSound = 0;
    SoundId m_placingSound = 0;
    SoundId m_fallSound = 0;
    StickerPool m_pool;
    std::optional<Dustbin> m_dustbin;
    std::optional<PhotoSnapshot> m_photo;
    std::optional<OptionPicker> m_picker;
    /// The open sub-panel's handlers.
    Scope m_panel{m_game};
    Scope m_drag{m_game};
    Scope m_hints{m_game};
};

} // namespace pipkinvale::decoration
