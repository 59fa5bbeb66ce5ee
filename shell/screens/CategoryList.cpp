/*
 * Does the shared work of a scrolling list of tiles. show() clears the old list, loads the clip
 * and hands over to the subclass's build(), which calls back into the helpers here for captions,
 * corner buttons and, last, scrolling and taps. Until that last step m_scroller is null and the
 * list is not ready.
 */
#include "shell/screens/CategoryList.h"

#include "shell/ShellClips.h"
#include "shell/catalogue/Category.h"
#include "shell/popups/PromotionVideo.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/Global.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {
namespace {

constexpr int translatedFrame = 3;
constexpr int englishFrame = 4;
constexpr Duration dropTime = 200ms;

} // namespace

bool CategoryList::show(Entry entry)
{
    // Drops the scroller too, after which position() is 0. A caller that wants to keep its place
    // must read it before and pass it in the entry.
    destroy();
    m_screen = openScreen(m_scope, clipName(), "categoryList");
    if (!m_screen)
        return false;
    stage().setFrameRate(frameRates::menu);
    build(entry);
    return true;
}

void CategoryList::destroy()
{
    // Closed first, because the handlers in it use the scroller and the screen.
    m_scope.close();
    m_scroller = nullptr;
    m_screen = nullptr;
}

void CategoryList::showLanguageFrame(const ClipPtr& strip)
{
    strip->gotoAndStop(Global::isEnglish() ? englishFrame : translatedFrame);
}

void CategoryList::caption(const ClipPtr& tile, const std::string& categoryBlock, const std::string& promotionBlock)
{
    // A promotion is looked up by its whole instance name, a category by its prefix.
    if (PromotionVideo::isPromotionTile(tile->name()))
        loadFont::initFont(tile->textField("txt"), Language::text(promotionBlock, tile->name()));
    else
        loadFont::initFont(tile->textField("txt"), Language::text(categoryBlock, Category(tile->name()).prefix()));
}

void CategoryList::AddHomeButton(double inset)
{
    const ClipPtr home = cornerButton("homeBtn", "homeButton", 0);
    home->setX(home->width() * inset);
    dropIn(home, m_handlers.homeTapped);
}

void CategoryList::AddSettingButton()
{
    dropIn(cornerButton("settingBtn", "settingButton", Global::width()), m_handlers.settingsTapped);
}

void CategoryList::AddSelectionScreenListeners(const ClipPtr& strip, const ClipPtr& tiles, const Rect& viewport,
                                               double position)
{
    // Only touches on the screen's own clip drag the strip, so a popup over it holds it still.
    m_scroller = std::make_unique<Scroller>(
        m_scope, Scroller::Setup{.content = strip, .touchArea = m_screen, .viewport = viewport});
    m_scroller->jumpTo(position);

    for (const ClipPtr& tile : tiles->clips()) {
        // Both choices are members of m_handlers, so the reference in the tap stays good as long
        // as the list; the name is copied.
        const auto& tapped =
            PromotionVideo::isPromotionTile(tile->name()) ? m_handlers.promotionTapped : m_handlers.categoryTapped;
        m_scope.onTap(tile, [&tapped, name = tile->name()] { tapped(name); });
    }
}

void CategoryList::dropIn(const ClipPtr& button, const Action& tapped)
{
    m_screen->add(button);
    // The tween ends where the button stands now, so its place must be set before this call.
    m_scope.tween(button, dropTime).from(Property::Y, -button->height());
    m_scope.onTap(button, tapped);
}

} // namespace pipkinvale
