#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A column of category buttons. A tap on one slides a second column out, on which that category's options pop up.
/// Categories count from 1. What a pick changes, and how everything sounds, is up to the game.
class OptionPicker {
public:
    struct Setup {
        /// Frame 1 is closed and frame 2 open.
        std::vector<ClipPtr> buttons;
        /// Asked whenever they are about to show. Each name ends in "_" and the option's number.
        std::function<std::vector<ClipPtr>(int category)> options;

        /// Hidden until the first category opens. Its two places are in its parent's units.
        NodePtr column;
        Point closedAt;
        Point openAt;
        Duration popTime = 200ms;
        Ease popEase = Ease::QuintOut;

        /// The column starts to slide.
        std::function<void(int category)> onOpen;
        /// It has arrived, and the options pop up.
        std::function<void(int category)> onShow;
        std::function<void(int category, int number)> onPick;
    };

    /// The picker must last as long as `owner` is open.
    OptionPicker(Scope& owner, Setup setup);

    /// The buttons that were never tapped, in their order.
    const std::vector<ClipPtr>& unopened() const { return m_unopened; }
    /// Null when the category has none of that number.
    ClipPtr option(int category, int number) const;
    /// Darkens that option, and no other of its category.
    void markOption(int category, int number) const;

private:
    void open(int category);
    void showOptions();

    const Setup m_setup;
    std::vector<ClipPtr> m_unopened;
    /// 0 until the first tap.
    int m_open = 0;
    Scope m_picker;
    /// Closing it hides the options.
    Scope m_category{m_picker};
};

} // namespace pipkinvale
