/*
 * Starts sounds and keeps their timing by the clock, with the speakers as an optional listener.
 * Playing a file looks up its path and its remembered length, then makes a state that the channel
 * handles share with the callbacks for the sound's end and the scope's close. Positions are worked
 * out from the start time and not asked of the speakers. A sound settles once, by ending or by
 * being stopped, and its final position marks it as over.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/SoundFile.h"
#include "platform/audio/Speakers.h"
#include "platform/core/Log.h"
#include "platform/data/Strings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t playedLogLength = 4096;

} // namespace

struct Channel::State {
    std::string path;
    Duration length{};
    /// When the first pass would have begun, had it started at the beginning.
    Duration origin{};
    /// From the origin; nothing for an endless sound.
    std::optional<Duration> total;
    /// Set once it no longer plays.
    std::optional<Duration> finalPosition;
    Handle end;
    Handle ownership;
    /// Null without speakers. The mixer stops every channel before they go.
    Speakers* speakers = nullptr;
    int speakersId = 0;

    Duration position() const
    {
        if (finalPosition)
            return *finalPosition;
        const Duration elapsed = now() - origin;
        // For a 2 s sound played three times from 0.5 s, the total is 6 s; 3.1 s after the start,
        // 3.6 s have elapsed and the position is 1.6 s. At the total itself the remainder would be
        // 0, so the length is given instead.
        return total && elapsed >= *total ? length : Duration(std::fmod(elapsed.count(), length.count()));
    }

    void settleAt(Duration position)
    {
        // The callbacks hold this state and the state holds their handles, so both are cancelled
        // to break that circle. It also keeps a stopped sound from reporting an end.
        finalPosition = position;
        end.cancel();
        ownership.cancel();
    }
};

bool Channel::isPlaying() const
{
    return m_state && !m_state->finalPosition;
}

void Channel::stop() const
{
    // A second stop changes nothing, so the first final position stands.
    if (!isPlaying())
        return;
    const auto state = m_state; // the callbacks that go may hold this handle
    if (state->speakers)
        state->speakers->stop(state->speakersId);
    state->settleAt(state->position());
}

Duration Channel::position() const
{
    return m_state ? m_state->position() : 0ms;
}

Duration Channel::length() const
{
    return m_state ? m_state->length : 0ms;
}

void Channel::setVolume(double volume) const
{
    if (isPlaying() && m_state->speakers)
        m_state->speakers->setVolume(m_state->speakersId, volume);
}

Mixer::Mixer(bool usesSpeakers)
    : m_speakers(usesSpeakers ? std::make_unique<Speakers>() : nullptr), m_playedRing(playedLogLength)
{
}

Mixer::~Mixer()
{
    // Must come while the speakers still exist. Handles kept elsewhere are settled by it, and so
    // no longer reach for their pointer to the speakers.
    stopAll();
}

Channel Mixer::play(Scope& scope, const FileRef& file, Playback playback)
{
    const auto fullPath = files().locate(file);
    if (!fullPath) {
        logMissingFile(file.path);
        return {};
    }
    const auto length = measure(*fullPath);
    if (!length) {
        logError(file.path + " is damaged: it holds no sound");
        return {};
    }

    playback.start = std::clamp(playback.start, Duration(0), *length);
    Channel channel;
    channel.m_state = std::make_shared<Channel::State>(
        Channel::State{.path = file.path, .length = *length, .origin = now() - playback.start});
    const auto& state = channel.m_state;
    // The callback holds its own copy of the channel, so the sound plays on when the caller drops
    // the one returned.
    state->ownership = scope.onClose([channel] { channel.stop(); });
    if (playback.times != Playback::forever) {
        state->total = *length * std::max(playback.times, 1);
        // The speakers run a little behind the clock, and are left to finish by themselves.
        state->end = scope.after(*state->total - playback.start, [state, onEnd = std::move(playback.onEnd)] {
            // Settled before the callback runs, so that it finds this sound no longer playing.
            state->settleAt(state->length);
            if (onEnd)
                onEnd();
        });
    }
    if (m_speakers) {
        state->speakers = m_speakers.get();
        state->speakersId = m_speakers->start(*fullPath, std::move(playback));
    }
    remember(channel);
    return channel;
}

void Mixer::remember(const Channel& channel)
{
    // Ended channels are cleared out only here, so readers of the list must still check each one.
    std::erase_if(m_channels, [](const Channel& other) { return !other.isPlaying(); });
    m_channels.push_back(channel);
    // A set does not move its strings, so the views in the ring stay valid as more paths are
    // added.
    const std::string& path = *m_playedPaths.insert(channel.m_state->path).first;
    // The count keeps growing while the slot wraps: sound number 4097 goes to slot 0, over the
    // oldest.
    m_playedRing[m_playedCount++ % playedLogLength] = {path, now()};
}

std::vector<Mixer::Played> Mixer::played() const
{
    const std::size_t count = std::min(m_playedCount, playedLogLength);
    std::vector<Played> oldestFirst;
    oldestFirst.reserve(count);
    // After 5000 sounds this runs from 904 to 4999, and slot 904 holds the oldest one left.
    for (std::size_t i = m_playedCount - count; i < m_playedCount; ++i)
        oldestFirst.push_back(m_playedRing[i % playedLogLength]);
    return oldestFirst;
}

void Mixer::stopAll()
{
    // The list is emptied first, so the loop walks its own copy whatever stopping a channel sets
    // off.
    for (const auto& channel : std::exchange(m_channels, {}))
        channel.stop();
}

std::optional<Duration> Mixer::lengthOf(const FileRef& file)
{
    const auto fullPath = files().locate(file);
    return fullPath ? measure(*fullPath) : std::nullopt;
}

std::optional<Duration> Mixer::measure(const std::string& fullPath)
{
    // A failure is remembered too, as an empty length, so a damaged file is opened once and not at
    // each play.
    const auto [entry, isNew] = m_lengths.try_emplace(fullPath);
    if (isNew)
        if (const auto sound = SoundFile::open(fullPath))
            entry->second = sound->length();
    return entry->second;
}

int Mixer::timesPlayed(std::string_view fragment) const
{
    const auto first = m_playedRing.begin();
    // Until the ring has filled, the slots past the count hold no sound and are left out.
    const auto end = first + std::ptrdiff_t(std::min(m_playedCount, playedLogLength));
    return int(std::count_if(first, end, [&](const Played& sound) { return contains(sound.path, fragment); }));
}

std::vector<std::string> Mixer::playing() const
{
    std::vector<std::string> paths;
    for (const auto& channel : m_channels)
        if (channel.isPlaying())
            paths.push_back(channel.m_state->path);
    return paths;
}

bool Mixer::isPlaying(std::string_view fragment) const
{
    return std::ranges::any_of(playing(), [&](const std::string& path) { return contains(path, fragment); });
}

} // namespace platform
