/*
 * Runs the cake step, where three activities share one view: picking options, dragging a sticker
 * and taking a photo. Each pick or drop goes to two Cakes, m_shown for the picture on this screen
 * and m_cake for the later scenes, and showOn then redraws the target. loadGame must find the view
 * and the hand before it calls the offer methods, which use both. The sticker is a single clip,
 * m_carried, that is visible only while dragged or falling; o6target stands for it on the cake.
 */
#include "GamesAS/stories/birthday/Decoration_Tap_StGm.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/kit/Tinting.h"
#include "GamesAS/stories/CategoryColumn.h"
#include "GamesAS/stories/StoryGameButtons.h"
#include "GamesAS/stories/Tick.h"
#include "GamesAS/stories/birthday/Sounds.h"
#include "shell/shared/Game.h"

#include <algorithm>

namespace pipkinvale::stories {
namespace {

/// While more categories than this were never opened, the hand points at the next one and the tick stays dim.
constexpr std::size_t skippableCategories = 3;
/// The frame of the option that the hand suggests.
constexpr int suggestedOption = 2;
constexpr Duration fallTime = 500ms;
/// In screen heights.
constexpr double fallDepth = 1.5;
/// The file save numbers a second picture and every later one, so that none takes an earlier one's place.
constexpr const char* cakeFileName = "test2.jpg";

} // namespace

void Decoration_Tap_StGm::loadGame(const ClipPtr& story)
{
    m_view = story->child("mainMovieClip");
    Utilities::fillScreen(m_view);
    Utilities::placeOnStage(m_view->child("panel"), Global::at(1, 0.5));
    // Layers chosen on an earlier visit stay in m_cake, but its sticker goes, in step with the
    // plain cake that m_shown draws.
    m_cake->sticker.reset();
    m_shown.showOn(*m_view->child("mainTarget"));

    const ClipPtr tick = m_view->child("rightSign");
    dimTick(tick);
    Utilities::placeOnStage(tick, {3 * tick->width(), Global::height()});
    m_hand = m_view->child("tapHand");
    pointHandAt(m_hand, *m_view->child("panel.o1"));

    offerOptions();
    offerSticker();
    offerCamera();
}

void Decoration_Tap_StGm::offerOptions()
{
    m_picker.emplace(m_step,
                     pickerFor(m_view, {.onOpen =
                                            [this](int) {
                                                play(birthday::panelSound);
                                                hideAndRewind(m_hand);
                                            },
                                        .onShow = [this](int category) { optionsShown(category); },
                                        .onPick = [this](int category, int frame) { picked(category, frame); }}));
}

void Decoration_Tap_StGm::optionsShown(int category)
{
    play("CommonSounds/Sfx/Sfx Plungepop.mp3");
    // Until the first pick the hand follows the category just opened and points at its option 2.
    if (!m_hasPicked)
        pointHandAt(m_hand, *m_picker->option(category, suggestedOption));
}

void Decoration_Tap_StGm::picked(int category, int frame)
{
    play(pickUpSound);
    m_hasPicked = true;
    hideAndRewind(m_hand);
    // With five categories, a pick after opening one leaves four unopened and the hand moves on;
    // after the second, three are left and the tick lights. Later calls to lightTick change
    // nothing.
    if (m_picker->unopened().size() > skippableCategories)
        pointHandAt(m_hand, *m_picker->unopened().front());
    else
        lightTick(m_step, m_view->child("rightSign"), [this] { finish(); });

    m_picker->markOption(category, frame);
    m_cake->choose(category, frame);
    m_shown.choose(category, frame);
    m_shown.showOn(*m_view->child("mainTarget"));
}

void Decoration_Tap_StGm::offerSticker()
{
    m_source = m_view->child("panel")->clips("drag").at(0);
    m_carried = m_view->child("dragsticker_1");
    m_carried->hide();
    m_step.onPress(m_source, [this](const TouchEvent& touch) { takeSticker(touch.position); });
    m_step.onPress(m_view->child("mainTarget.o6target"), [this] { carrySticker(); });
}

void Decoration_Tap_StGm::takeSticker(Point finger)
{
    // A sticker already on the cake is moved by pressing it there, so the source gives no second
    // one.
    if (m_shown.sticker)
        return;
    // A fall still running would go on moving the clip under the finger and hide it at the end.
    m_fall.cancel();
    play(birthday::pickSound);
    setMarked(*m_source, true);
    Utilities::placeOnStage(m_carried, finger);
    carrySticker();
}

void Decoration_Tap_StGm::carrySticker()
{
    // After a drop on the cake m_carried is hidden but keeps its position, so it reappears where
    // o6target was.
    m_view->child("mainTarget.o6target")->hide();
    m_carried->show();
    m_step.drag(m_carried, [this] { dropSticker(); });
}

void Decoration_Tap_StGm::dropSticker()
{
    const ClipPtr cake = m_view->child("mainTarget");
    if (m_carried->child("hittingArea")->hitTestObject(*cake)) {
        // The clip's origin goes through stage coordinates into the cake's own, so the spot holds
        // in scenes that show the cake elsewhere or at another size.
        m_shown.sticker = cake->fromStage(m_carried->toStage({}));
        m_carried->hide();
    } else {
        m_shown.sticker.reset();
        play(wrongDropSound);
        m_fall = m_step.tween(m_carried, fallTime).y(fallDepth * Global::height()).then([this] {
            setMarked(*m_source, false);
            m_carried->hide();
        });
    }
    // Both outcomes are copied, so a sticker dragged off the cake is gone from the later scenes
    // too.
    m_cake->sticker = m_shown.sticker;
    m_shown.showOn(*cake);
}

void Decoration_Tap_StGm::offerCamera()
{
    const ClipPtr camera = m_view->child("savebtn");
    const NodePtr back = mainScript().homeButton();
    Utilities::placeOnStage(camera, {back->x() + 2.05 * back->width(), 0.75 * camera->height()});

    // The photo flow lays its messages out in the screen's coordinates, which are those of the story clip.
    const PhotoParts parts{.blocker = m_view->child("noTapArea"), .error = m_view->child("errormsg")};
    m_step.attach(parts.blocker, storyClip());
    m_step.attach(parts.error, storyClip());

    const ClipPtr panel = m_view->child("panel");
    const ClipPtr column = m_view->child("subPanel");
    const auto controls = [=, this]() -> std::vector<NodePtr> {
        const StoryGameButtons& buttons = StoryGameButtons::getIns();
        return {buttons.mc_Next, buttons.mc_prev, m_view->child("rightSign"), column, panel};
    };
    // The photo's width is what the column and the panel leave of the view: 1024 less 100 and 200
    // gives 724. The clamp below keeps it at least 1 and at most the screen's width.
    const double width = m_view->width() - column->width() - panel->width();
    m_photo.emplace(m_step, PhotoOptions{.parts = parts,
                                         .controls = controls,
                                         .width = std::clamp(width, 1.0, Global::width()),
                                         .savesFileToo = true,
                                         .fileName = cakeFileName,
                                         .notice = {.style = SavedNotice::Style::None},
                                         .whenFailed = PhotoOptions::Trouble::Alert,
                                         .onStart = [this] { hideAndRewind(m_hand); }});
    m_photo->armCamera(m_step, camera);
}

} // namespace pipkinvale::stories
