/*
 * Builds an option picker's setup from a view: the buttons are filtered out of "panel" by name,
 * and the options are looked up in "subPanel" when a category asks for them.
 */
#include "GamesAS/stories/CategoryColumn.h"

namespace pipkinvale::stories {

std::vector<ClipPtr> categoryButtons(const Clip& view)
{
    std::vector<ClipPtr> buttons = view.child("panel")->clips();
    std::erase_if(buttons, [](const ClipPtr& part) { return !part->name().starts_with('o'); });
    return buttons;
}

OptionPicker::Setup pickerFor(const ClipPtr& view, PanelCalls calls)
{
    const ClipPtr panel = view->child("panel");
    const ClipPtr column = view->child("subPanel");
    // With "panel" at x 300 and 80 wide, the column's two positions are x 300 and x 220. The
    // underscore that ends the prefix keep categories apart: "o1_" does not match "o10_2".
    return {.buttons = categoryButtons(*view),
            .reveal = std::make_shared<OptionPicker::Column>(column, panel->position(),
                                                             panel->position() - Point{panel->width(), 0}),
            .options = [column](int category) { return column->clips("o" + std::to_string(category) + "_"); },
            .onOpen = std::move(calls.onOpen),
            .onShow = std::move(calls.onShow),
            .onPick = std::move(calls.onPick)};
}

} // namespace pipkinvale::stories
