#pragma once

#include "GamesAS/decoration/StackedCopies.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "shell/shared/GameModule.h"

#include <set>

namespace pipkinvale::decoration {

/// The child builds a monster: eyes and mouths, spots, food for the mouths to eat, a hat and shoes. The tick ends
/// the building, and the finished monster comes to the middle to have its picture taken.
class MakeYourGrubblingMonster : public GameModule {
public:
    using GameModule::GameModule;

    /// `suffix` is the number of the body, 1 to 11.
    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

    /// The body that a button suffix names; body 1 for anything but the numbers 1 to 11.
    static int bodyNumber(const std::string& suffix);

private:
    enum Kind { Faces = 1, Spots, Food, Hats, Shoes };

    void layOut(int body);
    void categoryTapped(const std::string& button);
    void categoryShown(int category);
    void pressed(const ClipPtr& copy);
    void lift(const ClipPtr& copy);
    void drop(const ClipPtr& copy);
    void miss(const ClipPtr& copy);
    void chew(const ClipPtr& mouth);
    void eatWith(const ClipPtr& mouth);
    void feed(const ClipPtr& food);
    void swallow(const ClipPtr& food, Point into, Duration time);

    void finale();
    void bringCamera();
    void preview(const Image& picture);

    bool onBody(const ClipPtr& copy) const;
    bool isMouth(const Node& copy) const;
    void startDragHint();
    void stopHints();

    ClipPtr m_clip;
    ClipPtr m_body;
    int m_zones = 0;
    bool m_over = false;
    /// Off for good once it has been shown at four different categories.
    bool m_dragHint = true;
    int m_dragHintCount = 0;
    std::set<std::string> m_countedButtons;
    bool m_tapHintGiven = false;
    std::optional<StackedCopies> m_stacks;
    std::optional<PartSwitch> m_hats;
    std::optional<PhotoSnapshot> m_photo;
    Scope m_drag{m_game};
    Scope m_hint{m_game};
    Scope m_chewWatch{m_game};
    /// The confetti and the preview go with the game.
    Scope m_show{m_game};
};

} // namespace pipkinvale::decoration
