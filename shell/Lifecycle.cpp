/*
 * Maps the back key and the app's activation changes to what the current screen needs. Back goes
 * up from that screen, unless the screens are changing. Going to the background stops the music
 * and pauses a song, and coming back restarts the sound that belongs to the screen.
 */
#include "shell/Lifecycle.h"

#include "platform/device/Device.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/StageEvents.h"

namespace pipkinvale {

Lifecycle::Lifecycle(ShellCore& core, MenuFlow& menus, ContentFlow& content)
    : m_core(core), m_menus(menus), m_content(content)
{
    device().setKeepAwake(true);
    device().onBackKey(m_scope, [this] { handleKeys(); });
    device().onActivate(m_scope, [this] { handleActivate(); });
    device().onDeactivate(m_scope, [this] { handleDeactivate(); });
    m_scope.onEvent(events::CameraPopUp, [this] { m_CameraPopUpBool = true; });
    m_scope.onEvent(events::CameraPopUpEnded, [this] { m_CameraPopUpBool = false; });
}

bool Lifecycle::isBetweenScreens() const
{
    return m_core.transition.isPlaying() || m_core.pacer.isInSlot() || m_menus.isLeavingHome() || m_content.isLeaving();
}

void Lifecycle::handleKeys()
{
    if (!isBetweenScreens())
        goUp();
    // Runs even between screens, when the key does nothing else.
    m_menus.popups().gate.RemoveInappPopUp();
}

void Lifecycle::goUp()
{
    switch (m_core.currFrame) {
    case Screen::Games:
    case Screen::StoryGames:
    case Screen::Songs:
        return m_content.goBack();
    case Screen::SubSelectionScreen:
        return m_menus.OnClickSubSelectionBackButton();
    case Screen::SelectionScreen:
        // An open settings popup takes the key first, so one press closes it and the next leaves
        // the screen.
        if (SettingsPopup& settings = m_menus.popups().settings; settings.isOpen())
            return settings.OnClickCloseSetting();
        return m_menus.OnClickHomeBackButton();
    case Screen::HomeScreen:
        return device().quit();
    case Screen::Splash:
    case Screen::GridMoreApps:
        return;
    }
}

void Lifecycle::handleActivate()
{
    device().setKeepAwake(true);
    switch (m_core.currFrame) {
    case Screen::Games:
    case Screen::StoryGames:
    case Screen::Splash:
        return sounds().resumeBG();
    case Screen::Songs:
        return m_content.song().resumeSongs();
    // The remaining screens start their music again, since handleDeactivate stopped it rather than
    // paused it.
    default:
        return m_core.music.playBGSound();
    }
}

void Lifecycle::handleDeactivate()
{
    m_core.music.stop();
    if (m_core.currFrame == Screen::Songs)
        m_content.song().pauseSong();
    // While the photo permission dialog is open, a deactivation leaves the content's other sounds
    // alone; only the music and a song have been halted by now.
    if (m_CameraPopUpBool)
        return;
    if (m_core.currFrame == Screen::Games)
        sounds().pauseBG();
    sounds().stopAllSounds();
}

} // namespace pipkinvale
