#pragma once

#include "platform/audio/Playback.h"
#include "platform/core/Scope.h"
#include "platform/storage/Files.h"

#include <map>
#include <set>

namespace platform {

class Speakers;

/// A cheap handle to one playing of a sound. Dropping it stops nothing, and an empty one is safe to use.
class Channel {
public:
    Channel() = default;

    bool isPlaying() const;
    /// Reports no end.
    void stop() const;
    /// Within the present pass. After a stop it stays where it was; after the end it is the length.
    Duration position() const;
    /// Of one pass.
    Duration length() const;
    void setVolume(double volume) const;

private:
    friend class Mixer;
    struct State;

    std::shared_ptr<State> m_state;
};

/// Plays MP3 files on overlapping channels. Positions and ends follow the loop's clock,
/// so the app behaves the same with a sound device, without one and headless.
class Mixer : public Current<Mixer> {
public:
    struct Played {
        std::string_view path;
        Duration time;
    };

    explicit Mixer(bool usesSpeakers);
    ~Mixer();

    /// Plays until the sound ends or the scope closes. A missing or damaged file is logged, and yields an empty
    /// channel.
    Channel play(Scope& scope, const FileRef& file, Playback playback = {});
    /// Reports no end.
    void stopAll();
    /// Nothing for a missing or damaged file.
    std::optional<Duration> lengthOf(const FileRef& file);

    // For tests

    /// The last few thousand sounds that were started, oldest first. Their paths last as long as the mixer.
    std::vector<Played> played() const;
    /// How many of those have a path that contains `fragment`.
    int timesPlayed(std::string_view fragment) const;
    void forgetPlayed() { m_playedCount = 0; }
    /// The paths of the sounds that are playing now, oldest first.
    std::vector<std::string> playing() const;
    bool isPlaying(std::string_view fragment) const;

private:
    std::optional<Duration> measure(const std::string& fullPath);
    void remember(const Channel& channel);

    std::unique_ptr<Speakers> m_speakers;
    std::map<std::string, std::optional<Duration>> m_lengths;
    std::vector<Channel> m_channels;
    /// What `played` reads: a ring that is made whole at the start, so that it takes no more memory however long the
    /// app runs, and the paths in it, each kept once.
    std::vector<Played> m_playedRing;
    std::size_t m_playedCount = 0;
    std::set<std::string, std::less<>> m_playedPaths;
};

inline Mixer& mixer()
{
    return Mixer::current();
}

} // namespace platform
