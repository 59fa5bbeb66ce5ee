/*
 * Starts effects through the mixer and keeps a request for each id. An effect first waits in its
 * owner's scope and then plays through a channel; a pause ends that channel, while the request
 * keeps what a new one needs. The background track plays in a scope of its own, which closes with
 * the lease taken out on the asker's scope.
 */
#include "shell/shared/SoundManagerAndroid.h"

#include "shell/shared/ContentLookup.h"

namespace pipkinvale {
namespace {

Channel playFile(Scope& scope, const std::string& path, Playback playback)
{
    // A sound found nowhere goes to the mixer all the same, which logs it.
    const auto file = findContent(path, {Root::Application, Root::AssetPack}).value_or(path);
    return mixer().play(scope, file, std::move(playback));
}

} // namespace

SoundManagerAndroid::~SoundManagerAndroid()
{
    // Waiting starts and the lease sit in the scopes of others and call back into this object, so
    // both are cancelled before the members go.
    stopBG();
    for (const auto& [id, request] : m_soundHolder)
        request.pending.cancel();
}

SoundId SoundManagerAndroid::playSound(Scope& owner, const std::string& path, Action ended, int times)
{
    std::erase_if(m_soundHolder, [](const auto& sound) {
        return !sound.second.pending.isActive() && !sound.second.channel.isPlaying();
    });
    const SoundId id = ++m_soundID;
    const auto kept = std::make_shared<Action>(std::move(ended));
    m_soundHolder[id] = {.owner = &owner, .path = path, .ended = kept};
    // stopSound() cancels this task when it removes the entry. Otherwise the [] here would make a
    // blank request with a null owner.
    m_soundHolder[id].pending =
        owner.soon([this, id, times, kept] { m_soundHolder[id].play(0ms, std::max(times, 1)); });
    return id;
}

void SoundManagerAndroid::stopSound(SoundId id)
{
    if (const auto sound = m_soundHolder.extract(id)) {
        sound.mapped().pending.cancel();
        sound.mapped().channel.stop();
    }
}

bool SoundManagerAndroid::isPlaying(SoundId id) const
{
    const auto sound = m_soundHolder.find(id);
    return sound != m_soundHolder.end() && (sound->second.pending.isActive() || sound->second.channel.isPlaying());
}

void SoundManagerAndroid::pauseSound(SoundId id)
{
    if (!m_soundHolder.contains(id) || !m_soundHolder[id].channel.isPlaying())
        return;
    SoundRqst& request = m_soundHolder[id];
    request.isPaused = true;
    // While the channel plays, its end report holds the callback. This empty closing action takes
    // over that hold before stop(), so that the weak pointer can still be locked on resume.
    request.pending = request.owner->onClose([kept = request.ended.lock()] {});
    request.channel.stop();
}

void SoundManagerAndroid::resumeSound(SoundId id)
{
    if (!m_soundHolder.contains(id) || !m_soundHolder[id].isPaused || !m_soundHolder[id].pending.isActive())
        return;
    SoundRqst& request = m_soundHolder[id];
    request.isPaused = false;
    // play() locks the callback for the new channel before cancel() drops the holder that kept it
    // through the pause.
    request.play(request.channel.position(), 1);
    request.pending.cancel();
}

void SoundManagerAndroid::SoundRqst::play(Duration start, int times)
{
    const auto report = [kept = ended.lock()] {
        if (*kept)
            (*kept)();
    };
    channel = playFile(*owner, path, {.start = start, .times = times, .onEnd = report});
}

void SoundManagerAndroid::playBG(Scope& owner, const std::string& path)
{
    stopBG();
    m_bgData.path = path;
    m_bgData.lease = owner.onClose([this] {
        m_trackScope.close();
        m_bgData = {};
    });
    m_trackScope.soon([this] { loopTrackFrom(0ms); });
}

void SoundManagerAndroid::pauseBG()
{
    if (!m_bgData.channel.isPlaying())
        return;
    m_bgData.pausedAt = m_bgData.channel.position();
    m_bgData.channel.stop();
}

void SoundManagerAndroid::resumeBG()
{
    if (const auto position = std::exchange(m_bgData.pausedAt, std::nullopt))
        loopTrackFrom(*position);
}

void SoundManagerAndroid::stopBG()
{
    // Cancelled through a copy, because the closing action overwrites m_bgData and the lease in
    // it.
    Handle(m_bgData.lease).cancel();
}

void SoundManagerAndroid::stopAllSounds()
{
    mixer().stopAll();
}

void SoundManagerAndroid::loopTrackFrom(Duration position)
{
    m_bgData.channel = playFile(m_trackScope, m_bgData.path, {.start = position, .times = Playback::forever});
}

} // namespace pipkinvale
