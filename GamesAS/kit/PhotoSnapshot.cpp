/*
 * Takes a picture of the stage in a chain of callbacks: the game's own question where wanted, the
 * system's permission, the hiding of the controls, an optional wait, the capture and the handing
 * over to the photo library. What a stage changes on screen is mostly tied to a scope whose
 * closing undoes it, so the order in which scopes close matters. `m_step` spans the time from
 * asking the system to `end`, and blocks a second photo meanwhile. The library's answer comes to
 * `stored` on its own, and may do so after `end`.
 */
#include "GamesAS/kit/PhotoSnapshot.h"

#include "GamesAS/kit/PushButton.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Store.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Effects.h"
#include "shell/shared/Game.h"

namespace pipkinvale {
namespace {

using Trouble = PhotoOptions::Trouble;

constexpr const char* answerStore = "CheckPhotoPermissionGranted";
constexpr const char* grantedKey = "bool";
constexpr const char* deniedKey = "denied";
constexpr double questionHeight = 0.65;
constexpr int fileQuality = 80;

ClipPtr findEither(const ClipPtr& clip, const char* name, const char* otherName)
{
    const ClipPtr found = clip->find(name);
    return found ? found : clip->find(otherName);
}

// Acts, and later undoes, only where the state differs: a control that the game had hidden already
// stays hidden afterwards.
void setVisibleDuring(Scope& scope, const NodePtr& node, bool visible)
{
    if (!node || node->isVisible() == visible)
        return;
    node->setVisible(visible);
    scope.onClose([node, visible] { node->setVisible(!visible); });
}

// The raising is not undone, and happens to a node that is visible already too.
void showOnTopDuring(Scope& scope, const NodePtr& node)
{
    if (!node)
        return;
    node->raise();
    setVisibleDuring(scope, node, true);
}

/// The day, the month counted from 0, the year and the milliseconds since 1970.
std::string fileNameOfNow()
{
    const Date date = device().date();
    // Day 5 of month 3 starts the name with "52".
    return std::to_string(date.day) + std::to_string(date.month - 1) + std::to_string(date.year) +
           std::to_string(date.epochMilliseconds) + ".jpg";
}

} // namespace

PhotoParts PhotoParts::of(const ClipPtr& clip)
{
    return {.question = clip->find("requestPopUp"),
            .blocker = clip->find("noTapArea"),
            .saved = findEither(clip, "savepop", "savePop"),
            .savedBackdrop = clip->find("savepopbg"),
            .error = findEither(clip, "errormsg", "errorMsg")};
}

PhotoSnapshot::PhotoSnapshot(Scope& owner, PhotoOptions options) : m_options(std::move(options)), m_flow(owner)
{
    const auto prepare = [](const ClipPtr& part, double height, double y) {
        if (!part)
            return;
        Utilities::layOut(part, height, Global::at(0.5, y));
        part->hide();
    };
    const PhotoParts& parts = m_options.parts;
    prepare(parts.question, questionHeight, 0.5);
    prepare(parts.saved, m_options.notice.height, m_options.notice.y);
    prepare(parts.error, m_options.errorHeight, m_options.errorY);
    for (const ClipPtr& cover : {parts.blocker, parts.savedBackdrop}) {
        // Slightly larger than the screen, so that no edge shows. A cover that comes out narrower
        // than the screen is stretched: 800 wide on a screen of 1000 becomes 1010.
        prepare(cover, 1.01, 0.5);
        if (cover && cover->width() < Global::width())
            cover->setWidth(1.01 * Global::width());
    }
    // The game below can be played on while the message shows.
    if (parts.saved)
        parts.saved->setIgnoresPointer(true);
}

void PhotoSnapshot::armCamera(Scope& scope, const ClipPtr& button)
{
    // Kept so that `hideControls` can leave the button out of the picture.
    m_camera = button;
    armButton(scope, button, [this] { takePhoto(); });
}

void PhotoSnapshot::takePhoto()
{
    // Only the system's question and the capture count as busy. While the game's own question or
    // an error shows, a tap gets through and replaces it.
    if (m_busy.isActive())
        return;
    m_popUp.close();
    // Either key means that the system has answered, a refusal included.
    if (m_options.asksFirst && !store(answerStore).has(grantedKey) && !store(answerStore).has(deniedKey))
        askOwnQuestion();
    else
        askSystem();
}

void PhotoSnapshot::cancel()
{
    m_flow.close();
}

void PhotoSnapshot::askOwnQuestion()
{
    const ClipPtr& question = m_options.parts.question;
    showOverBlocker(question);
    // Stores nothing, so the next photo asks again.
    m_popUp.onTap(question->child("no"), [this] { m_popUp.close(); });
    m_popUp.onTap(question->child("yes"), [this] {
        m_popUp.close();
        askSystem();
    });
}

void PhotoSnapshot::askSystem()
{
    if (m_options.asksFirst)
        stage().dispatch(events::CameraPopUp);
    // The handler serves twice: while it is pending it marks the flow as busy, and when `m_step`
    // closes, by whatever way, it sends the shell the event that matches `CameraPopUp`.
    m_busy = m_step.onClose([tellsShell = m_options.asksFirst] {
        if (tellsShell)
            stage().dispatch(events::CameraPopUpEnded);
    });
    if (m_options.click == PhotoOptions::Click::AtStart)
        sounds().playSound(m_flow, m_options.clickSound);
    if (m_options.onStart)
        m_options.onStart();
    photoLibrary().requestPermission(m_step, [this](bool granted) { answered(granted); });
}

void PhotoSnapshot::answered(bool granted)
{
    if (m_options.asksFirst)
        store(answerStore).set(granted ? grantedKey : deniedKey, true);
    // A message from the photo before must not get into this picture.
    m_notice.close();
    if (!granted) {
        report(m_options.whenRefused);
        end(false);
        return;
    }
    hideControls();
    if (m_options.wait > 0s)
        m_step.after(m_options.wait, [this] { capture(); });
    else
        capture();
}

void PhotoSnapshot::hideControls()
{
    // The banner is not tied to `m_posing`; with `HiddenUntilSaved` it is `stored` that asks for
    // it again.
    if (m_options.banner != PhotoOptions::Banner::LeftAlone)
        AdsHandler::hideBannerAd_forTop();
    std::vector<NodePtr> controls = m_options.controls ? m_options.controls() : std::vector<NodePtr>{};
    // The camera button may be gone by now; `setVisibleDuring` skips the null.
    controls.insert(controls.end(), {m_camera.lock(), mainScript().homeButton()});
    for (const NodePtr& control : controls)
        setVisibleDuring(m_posing, control, false);
}

void PhotoSnapshot::capture()
{
    if (m_options.pose)
        m_options.pose(m_posing);
    const Image picture = Image::capture(stage(), int(m_options.width.value_or(Global::width())), int(Global::height()),
                                         {}, m_options.background);
    // The picture is taken, so the controls come back and the pose ends before anything else runs.
    m_posing.close();

    if (m_options.savesFileToo)
        photoLibrary().saveFile(m_options.fileName.empty() ? fileNameOfNow() : m_options.fileName,
                                picture.toJpeg(fileQuality));
    // Tied to `m_flow`, because `end` closes `m_step` below, while the answer may still be on its
    // way.
    photoLibrary().add(m_flow, picture, [this](bool saved) { stored(saved); });
    if (m_options.click == PhotoOptions::Click::AtCapture)
        sounds().playSound(m_flow, m_options.clickSound);
    if (m_options.onCapture)
        m_options.onCapture(picture);
    if (m_options.notice.when == SavedNotice::When::Captured)
        showNotice();
    end(true);
}

void PhotoSnapshot::end(bool granted)
{
    using enum PhotoOptions::Flash;
    if (m_options.flash == AlsoWhenRefused || (granted && m_options.flash == AtCapture))
        CamFlash::show(m_flash);
    // Closed before `onEnd`, so that the game finds the flow no longer busy and may take another
    // photo from there.
    m_step.close();
    if (m_options.onEnd)
        m_options.onEnd(granted);
}

void PhotoSnapshot::stored(bool saved)
{
    if (!saved) {
        // With `When::Captured` the message is up already, and would claim a success.
        m_notice.close();
        report(m_options.whenFailed);
        return;
    }
    if (m_options.banner == PhotoOptions::Banner::HiddenUntilSaved)
        AdsHandler::check_n_showBannerAd_forTop();
    if (m_options.notice.when == SavedNotice::When::Saved)
        showNotice();
}

void PhotoSnapshot::showNotice()
{
    const SavedNotice& notice = m_options.notice;
    const ClipPtr message = m_options.parts.saved;
    // Ends a message that is still on its way, so that its tweens do not work against the new
    // ones.
    m_notice.close();
    if (notice.style == SavedNotice::Style::Toast)
        Toast::showToast(m_notice, "Saved to Photos", 0, Global::width(), 2ms);
    if (!message || notice.style == SavedNotice::Style::Toast || notice.style == SavedNotice::Style::None)
        return;

    // The backdrop is raised first, so the message ends up in front of it.
    showOnTopDuring(m_notice, m_options.parts.savedBackdrop);
    showOnTopDuring(m_notice, message);
    const auto gone = [this] { m_notice.close(); };
    if (notice.style == SavedNotice::Style::Fade) {
        // The fade before this one left it at 0.
        message->setAlpha(1);
        m_notice.tween(message, notice.leaving).delay(notice.resting).fadeTo(0).then(gone);
        return;
    }
    // On a screen 1000 high, a message of 0.32 starts at -320, rests at 500 with `y` 0.5, and
    // returns to -320. The default times make that 3 seconds each way, without a rest.
    const double above = -message->height();
    message->setY(above);
    m_notice.tween(message, notice.arriving).y(notice.y * Global::height()).ease(notice.ease).then([=, this] {
        m_notice.tween(message, notice.leaving).delay(notice.resting).y(above).ease(notice.ease).then(gone);
    });
}

// `Silent` passes both checks and shows nothing.
void PhotoSnapshot::report(Trouble trouble)
{
    if (trouble == Trouble::Alert)
        dialogs().show(m_popUp, {.title = "Please Try Again Later"});
    if (trouble != Trouble::Message)
        return;
    const ClipPtr& message = m_options.parts.error;
    const ClipPtr button = findEither(message, "okbtn", "close");
    showOverBlocker(message);
    m_popUp.onTap(button ? button : message, [this] {
        // Played in `m_flow`, as `m_popUp` closes right after.
        if (!m_options.okSound.empty())
            sounds().playSound(m_flow, m_options.okSound);
        m_popUp.close();
    });
}

void PhotoSnapshot::showOverBlocker(const ClipPtr& popUp)
{
    // The blocker goes up before the pop-up; in the other order it would cover the buttons and
    // keep the taps from them.
    showOnTopDuring(m_popUp, m_options.parts.blocker);
    showOnTopDuring(m_popUp, popUp);
}

} // namespace pipkinvale
