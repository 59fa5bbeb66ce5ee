#pragma once

#include "shell/shared/Prelude.h"

#include <set>

namespace pipkinvale::stories {

/// The panel of the greeting card: three buttons, each of which slides out a scrolling list.
/// What the entries do is up to the card.
class CardLists {
public:
    enum class List { Designs, Stickers, Pencils };

    /// `onChosen` follows a tap on a button, and `onOpened` the slide that it starts.
    CardLists(Scope& owner, ClipPtr story, Action onChosen, std::function<void(List)> onOpened);

    /// From the top down, without the blank one that ends each list.
    std::vector<ClipPtr> entries(List list) const;
    /// How many of the buttons were never tapped.
    int untriedCount() const { return int(m_totalMainButtons.size()); }
    /// All that shows of the panel, its lists and its hints.
    std::vector<NodePtr> parts() const;

private:
    void choose(List list);
    void open(List list);
    double backingHome() const { return m_panel->x() - m_panel->width(); }
    /// In pixels: as much of the backing as comes out, so that no screen cuts an entry off or covers a button.
    double windowWidth() const;

    const ClipPtr m_story;
    const ClipPtr m_panel;
    const ClipPtr m_backing;
    const Action m_onChosen;
    const std::function<void(List)> m_onOpened;
    /// For each list, the clip that holds its entries. It is on the stage only while the list is open.
    std::vector<ClipPtr> m_contents;
    /// Those whose buttons were never tapped.
    std::set<List> m_totalMainButtons{List::Designs, List::Stickers, List::Pencils};
    std::set<List> m_hinted;
    Scope m_buttons;
    Scope m_list{m_buttons};
    Scope m_scrollHint{m_list};
};

} // namespace pipkinvale::stories
