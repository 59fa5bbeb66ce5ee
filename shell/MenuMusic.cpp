/*
 * Keeps one looping tune behind the menus and stores its on/off switch, so that the choice
 * outlasts the object.
 */
#include "shell/MenuMusic.h"

#include "platform/device/Device.h"
#include "platform/storage/Store.h"

namespace pipkinvale {
namespace {

constexpr const char* switchKey = "play";

/// Remembers the switch.
Store& musicBtn()
{
    return store("switch");
}

} // namespace

MenuMusic::MenuMusic()
{
    // Written only when nothing is stored, so an earlier "off" survives.
    if (!musicBtn().has(switchKey))
        musicBtn().set(switchKey, "on");
}

void MenuMusic::playBGSound()
{
    stop();
    if (isSwitchedOn() && device().isActive())
        m_bgSoundChannel = mixer().play(m_scope, "GVDuvizevudbg.mp3", {.times = Playback::forever});
}

void MenuMusic::keepPlaying()
{
    if (!m_bgSoundChannel.isPlaying())
        playBGSound();
}

bool MenuMusic::isSwitchedOn() const
{
    return musicBtn().get(switchKey).text() == "on";
}

void MenuMusic::flipSwitch()
{
    // Stored first, because playBGSound reads the switch again: after "off" it stops the tune and
    // starts nothing.
    musicBtn().set(switchKey, isSwitchedOn() ? "off" : "on");
    playBGSound();
}

} // namespace pipkinvale
