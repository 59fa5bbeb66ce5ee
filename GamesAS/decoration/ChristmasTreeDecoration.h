#pragma once

#include "GamesAS/decoration/StackedCopies.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::decoration {

/// The child picks a Christmas tree from a row, then hangs a star, balls, candy and gifts on it from stacks of
/// copies, and switches its lights. There is no end: the tree can be photographed, or swapped for another.
class ChristmasTreeDecoration : public GameModule {
public:
    using GameModule::GameModule;

    /// The suffix is ignored.
    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    enum Kind { Star = 1, Balls, Candy, Lights, Gifts };
    /// Where a carried copy came from.
    enum class Origin { Panel, Leaves, StarArea };

    void showTreeChoice();
    void decorate(const std::string& treeName, Point spot);
    void bringCamera();

    void categoryTapped(int category);
    void categoryShown(int category);
    void pressed(const ClipPtr& copy);
    void lift(const ClipPtr& copy);
    void drop(const ClipPtr& copy);
    void sendStarHome(const ClipPtr& star);

    bool onLeaves(const ClipPtr& copy) const;
    bool onStarArea(const Node& copy) const;

    void startDragHint();
    void startTapHint();
    void stopHints();
    void keepControlsOnTop();

    ClipPtr m_clip;
    ClipPtr m_tree;
    ClipPtr m_carried;
    Origin m_origin = Origin::Panel;
    int m_leafZones = 0;
    /// Each hint is given once in a visit.
    bool m_handDown = true;
    bool m_handTap = true;
    /// The tree choice or the decoration.
    Scope m_screen{m_game};
    Scope m_drag{m_screen};
    Scope m_hint{m_screen};
    std::optional<StackedCopies> m_stacks;
    std::optional<PartSwitch> m_lights;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::decoration
