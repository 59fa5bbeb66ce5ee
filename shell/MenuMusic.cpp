#include "shell/MenuMusic.h"

#include "platform/device/Device.h"
#include "platform/storage/Store.h"

namespace pipkinvale {
namespace {

constexpr const char* switchKey = "play";

Store& switchStore()
{
    return store("switch");
}

} // namespace

MenuMusic::MenuMusic()
{
    if (!switchStore().has(switchKey))
        switchStore().set(switchKey, "on");
}

void MenuMusic::playBGSound()
{
    stop();
    if (isSwitchedOn() && device().isActive())
        m_channel = mixer().play(m_scope, "GVDuvizevudbg.mp3", {.times = Playback::forever});
}

void MenuMusic::keepPlaying()
{
    if (!m_channel.isPlaying())
        playBGSound();
}

bool MenuMusic::isSwitchedOn() const
{
    return switchStore().get(switchKey).text() == "on";
}

void MenuMusic::flipSwitch()
{
    switchStore().set(switchKey, isSwitchedOn() ? "off" : "on");
    playBGSound();
}

} // namespace pipkinvale
