#pragma once

#include "GamesAS/kit/OptionPicker.h"

#include <map>

namespace pipkinvale::decoration {

/// The stacks of identical copies from which a decoration is dressed. The category bar stands at the right edge,
/// and a tap on one of its buttons slides in the item panel, on which each of that category's stacks shows its top
/// copy. What a press on a copy does, and where a copy may stay, is up to the game.
///
/// In the screen clip, "shape" followed by the category c, "_", the stack s, "_" and the copy k is copy k of stack s;
/// "shape", c, "_", s and "_tint" is the stack's empty sign, and "shape" and c the category's button.
class StackedCopies {
public:
    struct Category {
        /// Of the copies, as a fraction of the screen's height.
        double copyHeight = 0.15;
        /// Its copies never leave the panel.
        bool tapOnly = false;
        /// Its copies stand in one column, each in a band of its own, rather than in two.
        bool oneColumn = false;
    };

    struct Setup {
        ClipPtr screen;
        std::vector<Category> categories;
        /// Where the middle of the bar comes to rest. By default on the right edge, half of it showing.
        std::function<double(const Node& bar)> barStop;
        /// Where the middle of the open panel comes to rest, from where the middle of the bar does.
        std::function<double(double barStop, const Node& bar, const Node& panel)> panelStop;
        /// Of the panel before its first opening, which makes it as high as the screen.
        double panelHeight = 0.32;
        /// The frame on which a top copy shows.
        int shownFrame = 2;
        /// The same, for a game whose frames differ by category, and between the opening and a later refresh.
        std::function<int(int category, bool refreshing)> frameOf;
        /// Where the i-th stack of n stands in the open panel (`area`, on the stage). By default in two columns.
        std::function<Point(int category, int i, int n, const Rect& area)> homeOf;
        /// The tapped button shows open only once the panel has arrived.
        bool marksOnArrival = false;
        /// A category button was tapped and the panel starts to slide.
        std::function<void(int category)> onTap;
        /// The panel has arrived and shows the category's stacks.
        std::function<void(int category)> onShow;
        /// A press on a copy that stands in the panel or that the game has let out.
        std::function<void(const ClipPtr& copy)> onPress;
    };

    struct Stack {
        /// Still in the stack; the first is the top copy.
        std::vector<ClipPtr> copies;
        /// All of its copies, by number, in the stack or out.
        std::vector<ClipPtr> all;
        ClipPtr sign;
        double scale = 1;
        bool topShown = true;
        Point home;
    };

    /// Fits and hides every copy, and slides the bar in. Closing `owner` forgets everything.
    StackedCopies(Scope& owner, Setup setup);

    /// The category whose stacks show in the panel: 0 until the first has arrived, and while the panel slides.
    int openCategory() const { return m_open; }
    /// Numbers count from 1.
    const Stack& stack(int category, int number) const { return stackOf(category, number); }
    int stackCount(int category) const { return int(m_stacks.at(std::size_t(category - 1)).size()); }
    /// Of the category's copies and signs in the panel, as a fraction of the screen's height.
    double copyHeight(int category) const;
    /// Of a copy, or {0, 0} for anything else.
    std::pair<int, int> whereFrom(const Node& copy) const;
    ClipPtr button(int category) const;
    NodePtr panel() const { return m_panel; }
    NodePtr bar() const { return m_bar; }

    /// The copies of the category that are out of their stacks and show, by stack and copy number.
    std::vector<ClipPtr> placed(int category) const;
    bool inStack(const ClipPtr& copy) const;

    /// Takes the copy out of its stack, if it is in one.
    void take(const ClipPtr& copy);
    /// Puts the copy at the back of its stack, hidden, where its stack shows it when its turn comes.
    void putBack(const ClipPtr& copy);
    /// Shows the next top copy, or the empty sign, of a stack of the open category; other categories wait for their
    /// next opening.
    void refresh(const ClipPtr& copy);
    /// The same for a stack of the open category given by its number; nothing when it has none of that number.
    void refreshStack(int category, int number);
    /// Puts a copy that was let go off the thing being dressed back in its stack, and lets it fall below the screen,
    /// where it hides. While one of the open category falls, no copy can be dragged; once it is down, its stack
    /// shows again.
    void fall(const ClipPtr& copy);
    /// Glides `hand` from the top copy of the open category's stack `number` to `target`, and again, until `hint`
    /// closes. False, and nothing shows, when that stack has no copy to show.
    bool glideHint(Scope& hint, const ClipPtr& hand, int number, const Node& target) const;
    /// Every button takes taps again, the open one too, as after a photo.
    void wakeButtons();
    /// Hides the bar, its buttons, the panel and the empty signs for good, and stops the panel's slide, so that
    /// nothing arrives without it. No stack shows again.
    void putAway();
    /// Hides the panel and what stands in it; the buttons show and all take taps, and no category is open.
    void closeCategory();

private:
    Stack& stackOf(int category, int number) const;
    void scan();
    void open(int category);
    void show(int category);
    void hideStacks();
    void popIn(Stack& stack, const ClipPtr& copy, int category, bool refreshing);
    void showSign(Stack& stack, int category);

    Setup m_setup;
    ClipPtr m_bar;
    ClipPtr m_panel;
    std::vector<ClipPtr> m_buttons;
    mutable std::vector<std::vector<Stack>> m_stacks;
    /// The category and the stack of each copy.
    std::map<const Node*, std::pair<int, int>> m_places;
    std::vector<bool> m_homesSet;
    int m_open = 0;
    bool m_locked = false;
    Scope m_owner;
    /// The bar's and the buttons' slide onto the screen.
    Scope m_arrival{m_owner};
    std::optional<OptionPicker> m_picker;
};

/// Whether the copy's child "hittingarea" meets one of the zones "leaves1" to "leaves" and `zones` of the thing being
/// dressed. A copy without one never does.
bool onZones(const ClipPtr& copy, const ClipPtr& thing, int zones);

/// A category of buttons that never leave the panel: each switches one part of the thing being dressed to the frame
/// of its stack number, and the last takes the part off, hiding it on its next-to-last frame. The button of the frame
/// in use gives way to its stack's sign, the mark of the choice.
class PartSwitch {
public:
    /// `part` may be missing, and then the buttons only sound; `bare`, if any, shows while the part is off.
    /// `onChoose` runs at the tap on a button that switches the part.
    PartSwitch(Scope& owner, StackedCopies& stacks, int category, ClipPtr part, ClipPtr bare, Action onChoose);

    /// As the category arrives in the panel.
    void showInUse();
    /// A press on one of the category's buttons.
    void press(const ClipPtr& button);

private:
    void choose(const ClipPtr& button, int frame);
    void takeOff(const ClipPtr& button);
    void showMark(const ClipPtr& sign, Point at);
    ClipPtr buttonOf(int stack) const;

    StackedCopies& m_stacks;
    const int m_category;
    const ClipPtr m_part;
    const ClipPtr m_bare;
    const Action m_onChoose;
    Scope m_owner;
    /// From the press on a button to its release.
    Scope m_press{m_owner};
};

} // namespace pipkinvale::decoration
