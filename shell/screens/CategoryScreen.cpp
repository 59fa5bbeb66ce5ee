/*
 * Shows one category's buttons, lets them scroll where the layout asks for it, and turns one tap
 * into one choice. show() builds everything into m_scope, with the taps in the nested m_listeners,
 * so that the screen can fall silent while it is still visible. A tapped button plays its press
 * animation first, and the choice is reported on its last frame. The scroll position outlives the
 * screen, for a return from the content.
 */
#include "shell/screens/CategoryScreen.h"

#include "platform/storage/Store.h"
#include "services/Analytics.h"
#include "services/adverts/AdsHandler.h"
#include "shell/ShellClips.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/PageThumbnail.h"
#include "shell/shared/ParticleSystem.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

#include <algorithm>

namespace pipkinvale {
namespace {

constexpr double backgroundHeight = 1.012;
constexpr double titleHeight = 0.1;
constexpr int titleFrame = 15;
constexpr Duration titleDropTime = 900ms;
constexpr Duration holderSlideTime = 1500ms;
constexpr double viewportSize = 1.05;
constexpr double pressedScale = 0.85;

// A stored false, 0 or empty text counts as nothing, while a list or record counts even when it is
// empty.
bool holdsSomething(const Store& pages, const std::string& key)
{
    // A full page would be read from the disk only to learn this.
    if (pages.isLarge(key))
        return true;
    const Value& value = pages.get(key);
    return value.isList() || value.isRecord() || value.boolean() || value.number() != 0 || !value.text().empty();
}

/// Fits a saved page into the frame of its button.
void OnSSLoaded(const ClipPtr& picture, const ClipPtr& blank, Thumbnail fit)
{
    picture->scaleToWidth(blank->width());
    if (fit == Thumbnail::Stretched)
        picture->setHeight(blank->height());
    // Needs the final size, so it comes after the scaling. A picture of 200 by 150 goes to -100,
    // -75, which centres it on the container's origin.
    picture->setPosition(Point{picture->width(), picture->height()} / -2);
    blank->child("container")->add(picture);
}

} // namespace

bool CategoryScreen::show(Entry entry)
{
    // Also notes the scroll position of a screen that is still up, for use further down.
    remove();
    m_screen = openScreen(m_scope, "MainFla/SubSelectionScreens/" + m_core.category.key(), "categoryScreen");
    if (!m_screen)
        return false;
    stage().setFrameRate(frameRates::standard);
    // Listed with the content buttons, so that back falls silent together with them.
    m_listeners.onTap(m_core.backButton.add(), m_handlers.backTapped);

    if (const ClipPtr background = m_screen->find("bg"))
        stretchOverScreen(background, Stretch::ToWidth, backgroundHeight);
    if (const ClipPtr title = m_screen->find("title"))
        addTitle(title, entry);
    AddSubSelectionScreenListeners(addHolder(entry));
    return true;
}

void CategoryScreen::AddSubSelectionScreenListeners(const ClipPtr& holder)
{
    // A clip without a catalogue record gets no tap and no thumbnail.
    for (const ClipPtr& button : holder->clips())
        if (const ButtonRecord* record = m_core.catalogue.find(m_core.category.key(), button->name()))
            offer(button, *record);
}

void CategoryScreen::remove()
{
    // Without this, a second call would find no scroller and overwrite the saved position with 0.
    if (!m_screen)
        return;
    // Read while the scroller still exists. A layout that does not scroll saves 0.
    m_SubSelection_ScrollPoint = m_scroller ? m_scroller->position() : 0;
    m_scope.close();
    m_scroller = nullptr;
    m_screen = nullptr;
    m_core.backButton.remove();
}

void CategoryScreen::addTitle(const ClipPtr& title, Entry entry)
{
    // With an inner clip the title is written as text; without one, the frame of the art is all
    // there is to set.
    const ClipPtr lettered = title->find("mc");
    (lettered ? lettered : title)->gotoAndStop(titleFrame);
    if (lettered) {
        // The art knows which colour suits it.
        const TextFieldPtr field = lettered->textField("main.txt");
        loadFont::initFont(field, Language::text(Language::SUBSELECTION_SCREEN, m_core.category.prefix()),
                           field->style().color);
    }
    Utilities::scalingHeight(title, titleHeight);
    // Slightly above the top edge: a title 80 high goes to -4.
    title->setPosition({Global::width() / 2, -0.05 * title->height()});
    if (entry == Entry::FromList)
        m_scope.tween(title, titleDropTime).from(Property::Y, -title->height());
}

ClipPtr CategoryScreen::addHolder(Entry entry)
{
    // The screen's size decides which holder is used and how it is fitted.
    const HolderLayout& layout = m_core.category.layoutOn({Global::width(), Global::height()});
    const ClipPtr holder = m_screen->child(layout.holder);
    // A clip may carry a second holder for another layout, which would otherwise show together
    // with the chosen one.
    for (const char* name : {"mc", "mc2"})
        if (const ClipPtr other = m_screen->find(name); other && other != holder)
            other->removeFromParent();

    // Scrolling layouts take the second branch: they are fitted by height and may be wider than
    // the screen.
    if (layout.fit == HolderLayout::Fit::Width)
        Utilities::scalingwidth(holder, layout.fraction);
    else
        Utilities::scalingHeight(holder, layout.fraction);

    if (layout.fit == HolderLayout::Fit::Scrolling) {
        AddScrollOnMovieclip(holder, entry);
    } else {
        holder->setPosition(Global::stageCenter());
        // Starts one screen width to the right of the centre.
        if (entry == Entry::FromList)
            m_scope.tween(holder, holderSlideTime).moveFrom(Global::at(1.5, 0.5));
    }
    return holder;
}

void CategoryScreen::AddScrollOnMovieclip(const ClipPtr& holder, Entry entry)
{
    // The area slides and the holder scrolls in it, so the child may drag before the slide is over.
    const ClipPtr area = Clip::make("scrollArea");
    m_screen->add(area);
    area->add(holder);
    holder->setPosition({});
    // Centres a holder narrower than the screen: 800 on 1000 starts at 100. For a wider one the
    // difference is negative and the limit of 0 keeps it at the left edge.
    area->setX(std::max(0.0, (Global::width() - holder->width()) / 2));
    addShield(m_screen);
    const Rect viewport = Rect::between({}, Global::at(viewportSize, viewportSize));
    m_scroller = std::make_unique<Scroller>(
        m_scope, Scroller::Setup{.content = holder, .touchArea = m_screen, .viewport = viewport});

    // The frame rate for scrolling waits for the end of the slide, or comes at once when there is
    // none.
    const auto settle = [] { stage().setFrameRate(frameRates::scrolling); };
    if (entry == Entry::FromList) {
        m_scope.tween(area, holderSlideTime).from(Property::X, viewport.width).then(settle);
    } else {
        // Only a return from content uses the saved position; from the list the holder starts at
        // its beginning.
        m_scroller->jumpTo(m_SubSelection_ScrollPoint);
        settle();
    }
}

void CategoryScreen::offer(const ClipPtr& button, const ButtonRecord& record)
{
    button->gotoAndStop(1);
    // Keeps the button under a finger near its edge while it is shrunk.
    const NodePtr reach = Utilities::touchCatcher(button->localBounds());
    // The catcher sits inside the button and shrinks with it, so it is enlarged by as much. For a
    // button at 0.9 it gets 0.9 / 0.85, about 1.06, and 1.06 times 0.85 is 0.9 again.
    reach->setScale(button->scaleX() / pressedScale);
    // The matrix is copied now, while the button is at rest, and brings back its exact scale when
    // the finger leaves.
    const auto spring = [button, reach, atRest = button->matrix()] {
        button->setMatrix(atRest);
        reach->removeFromParent();
    };
    m_listeners.on(button, Touch::Over, [button, reach] {
        button->setScale(pressedScale);
        button->add(reach);
    });
    m_listeners.on(button, Touch::Out, spring);
    // Once the listeners are closed no Out arrives, so closing them has to release a pressed
    // button itself.
    m_listeners.onClose(spring);
    // The record is held by reference, so it must stay in place in the catalogue while the screen
    // is up.
    m_listeners.onTap(button, [this, button, &record] { OpenAndLoadGame(button, record); });
    addThumbnail(button);
}

void CategoryScreen::OpenAndLoadGame(const ClipPtr& button, const ButtonRecord& record)
{
    // Silences every button and back before anything else, so that a second tap during the
    // animation cannot make a second choice.
    RemoveSubSelectionScreenListeners();
    ParticleSystem::stopSystem();
    GameCompletionTimer::startTimer(record.key);
    FirebaseHandler::fireEvent(FirebaseHandler::GAME_OPENED_SUBSCRIBED, record.key);
    sounds().playSound(levelSelectSound);
    AdsHandler::hideBannerAd();

    button->gotoAndPlay(2);
    // The watch goes into the scope that was just closed. A call to
    // RemoveSubSelectionScreenListeners() from outside therefore cancels the opening.
    m_listeners.everyFrame([this, button, &record] {
        if (!button->isOnLastFrame())
            return;
        // Ends the watch, so the choice is reported once.
        RemoveSubSelectionScreenListeners();
        button->gotoAndStop(1);
        m_handlers.chosen(record);
    });
}

void CategoryScreen::addThumbnail(const ClipPtr& button)
{
    const Thumbnail fit = m_core.category.style().thumbnail;
    const ClipPtr blank = button->find("blankMc");
    if (fit == Thumbnail::None || !blank)
        return;
    const PageThumbnail saved{m_core.category.prefix(), suffixOf(button->name())};
    // Both are needed: the store tells whether the page has content, and the picture file must be
    // there as well.
    if (!holdsSomething(store(saved.prefix), saved.key()) || !AssetLoaderAndroid::exists(saved.path()))
        return;
    // Thumbnails are saved as large as their pages: a whole book of them would take more memory than all the rest.
    const int shownWidth = int(std::ceil(blank->stageBounds().width));
    const auto show = [blank, fit](const ClipPtr& picture) { OnSSLoaded(picture, blank, fit); };
    // Tied to m_scope, so a picture that is still loading is dropped with the screen. The width is
    // rounded up: a frame 180.3 wide asks for 181.
    AssetLoaderAndroid::load(m_scope, saved.path(), show, {}, shownWidth);
}

} // namespace pipkinvale
