/*
 * Lays out the card's three scrolling lists and slides one at a time out from the button panel.
 * The constructor gathers each list's entries into a content clip; a button tap then runs choose,
 * which closes the previous list's scope and starts the slide, and the end of the slide runs open,
 * which adds the scroller and reports back. Handlers capture this, so the object must stay where
 * it was built.
 */
#include "GamesAS/stories/birthday/CardLists.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

using List = CardLists::List;

/// Lengths are fractions of the screen's height.
struct Layout {
    List list;
    const char* button;
    /// Followed by their numbers it names the entries, and by itself the blank one.
    const char* entry;
    int first;
    int last;
    double height;
    double step;
};

// The rows must follow the order of List, because m_contents is filled row by row and indexed by
// the enum's value.
constexpr Layout layouts[] = {
    {List::Designs, "greetingBtn", "greeting", 1, 5, 0.15, 0.17},
    {List::Stickers, "stickerBtn", "sticker", 0, 8, 0.15, 0.17},
    {List::Pencils, "colorBtn", "colorpencil", 1, 5, 0.1, 0.16},
};

/// This sticker is a wide banner.
constexpr const char* lowEntry = "sticker8";
constexpr double lowEntryHeight = 0.07;
constexpr double windowHeight = 0.54;
constexpr double handHeight = 0.09;
constexpr Duration slideTime = 500ms;
/// How far the backing comes out, as a fraction of its width.
constexpr double slideReach = 0.7;
constexpr Duration hintTime = 1s;

ClipPtr gatherEntries(const Clip& story, const Layout& layout, double x)
{
    const ClipPtr content = Clip::make();
    // One pass beyond last fetches the blank entry, whose name has no number: for the designs, 6
    // gives plain greeting after greeting1 to greeting5.
    for (int number = layout.first; number <= layout.last + 1; ++number) {
        const ClipPtr entry = story.child(layout.entry + (number <= layout.last ? std::to_string(number) : ""));
        // childCount is read before the entry is added, so the first entry gets 1/12 of the
        // screen's height and the third design 1/12 + 2 * 0.17, about 0.42.
        Utilities::layOut(entry, entry->name() == lowEntry ? lowEntryHeight : layout.height,
                          {x, (1.0 / 12 + content->childCount() * layout.step) * Global::height()});
        entry->show();
        content->add(entry);
    }
    return content;
}

} // namespace

CardLists::CardLists(Scope& owner, ClipPtr story, Action onChosen, std::function<void(List)> onOpened)
    : m_story(std::move(story)), m_panel(m_story->child("fullView.Panel")),
      m_backing(m_story->child("fullView.SubPanel")), m_onChosen(std::move(onChosen)), m_onOpened(std::move(onOpened)),
      m_buttons(owner)
{
    Utilities::placeOnStage(m_panel, Global::at(1, 0.5));
    // backingHome reads the panel's x, so the panel must be placed first.
    m_backing->setX(backingHome());
    Utilities::scalingHeight(m_story->child("dragHand"), handHeight);
    m_story->child("dragHand")->hide();
    for (const Layout& layout : layouts) {
        m_contents.push_back(gatherEntries(*m_story, layout, windowWidth() / 2));
        const ClipPtr button = m_panel->child(layout.button);
        button->gotoAndStop(1);
        m_buttons.onTap(button, [this, list = layout.list] { choose(list); });
    }
}

std::vector<ClipPtr> CardLists::entries(List list) const
{
    std::vector<ClipPtr> all = m_contents[std::size_t(list)]->clips();
    all.pop_back();
    return all;
}

std::vector<NodePtr> CardLists::parts() const
{
    std::vector<NodePtr> all{m_panel, m_backing, m_story->child("dragHand")};
    all.insert(all.end(), m_contents.begin(), m_contents.end());
    return all;
}

double CardLists::windowWidth() const
{
    return slideReach * m_backing->stageBounds().width;
}

void CardLists::choose(List list)
{
    m_list.close();
    // This comes before m_onChosen, whose handler may read untriedCount and must find this tap
    // counted.
    m_totalMainButtons.erase(list);
    for (const Layout& layout : layouts)
        m_panel->child(layout.button)->gotoAndStop(layout.list == list ? 2 : 1);
    hideAndRewind(m_panel->child("tapHand"));
    // Every slide starts from home, even when another list was already out.
    m_backing->setX(backingHome());
    m_list.tween(m_backing, slideTime).x(backingHome() - slideReach * m_backing->width()).then([this, list] {
        open(list);
    });
    m_onChosen();
}

void CardLists::open(List list)
{
    const Point corner = m_backing->toStage({0, 0.1 * m_backing->height()});
    const ClipPtr& content = m_contents[std::size_t(list)];
    const auto scroller =
        Utilities::addScroll(m_list, {.content = content,
                                      .container = m_story,
                                      .area = {corner.x, corner.y, windowWidth(), windowHeight * Global::height()},
                                      .axis = Axis::Vertical});
    // A finger that carries a sticker off to the card lets go of the list.
    m_list.onMove([scroller, corner](const TouchEvent& touch) {
        if (touch.position.x < corner.x)
            scroller->jumpTo(scroller->position());
    });
    // insert reports true only the first time, so each list shows its drag hint once.
    if (m_hinted.insert(list).second) {
        const ClipPtr hand = m_story->child("dragHand");
        hand->raise();
        glideHand(m_scrollHint, hand, {corner.x, 0.7 * Global::height()}, {corner.x, 0.3 * Global::height()}, hintTime);
        // The content has a parent only once the list is on the stage, so this follows addScroll.
        m_scrollHint.onPress(content->parent(), [this] { m_scrollHint.close(); });
    }
    m_onOpened(list);
}

} // namespace pipkinvale::stories
