#pragma once

#include "platform/audio/Mixer.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Counts up from 1 and is never given twice; 0 names no sound.
using SoundId = int;

/// Plays effects, voices and the one background track by their paths, extension included:
///
///     sounds().playSound(m_game, "CommonSounds/Sfx/Sfx pick.mp3");
///     sounds().playSound(m_round, praise, [this] { nextRound(); });
///
/// A sound starts on the next turn of the loop, and closing its scope stops it. One that is stopped, or found
/// nowhere, reports no end.
class SoundManagerAndroid : public Current<SoundManagerAndroid> {
public:
    ~SoundManagerAndroid();

    SoundId playSound(Scope& owner, const std::string& path, Action ended = {}, int times = 1);
    /// For a sound that outlives the screen which makes it, such as the click of a back button. Not for games.
    SoundId playSound(const std::string& path) { return playSound(m_app, path); }
    /// An id that names no sound any more changes nothing.
    void stopSound(SoundId id);
    /// The sound is still to start, can be heard or is paused: it has neither ended nor been stopped.
    bool isPlaying(SoundId id) const;
    /// Acts only on a sound that can be heard. Its end stays pending.
    void pauseSound(SoundId id);
    /// Plays the rest of the pass in which the sound was paused, and no further one.
    void resumeSound(SoundId id);

    /// Replaces the background track and loops the new one.
    void playBG(Scope& owner, const std::string& path);
    /// Acts only on a track that can be heard, so that one which was silenced cannot come back.
    void pauseBG();
    void resumeBG();
    void stopBG();

    /// Silences every channel of the app, also those that are not ours. A paused track stays resumable,
    /// and a sound that has yet to start still starts.
    void stopAllSounds();

private:
    struct SoundRqst {
        /// Active while the sound is waiting to start, or paused.
        Handle pending;
        Channel channel;
        bool isPaused = false;
        Scope* owner = nullptr;
        std::string path;
        /// Only the owner's tasks hold it, so that what it captures goes with its game.
        std::weak_ptr<Action> ended;

        void play(Duration start, int times);
    };
    struct Track {
        std::string path;
        /// Cancelled with the scope that asked for the track.
        Handle lease;
        Channel channel;
        std::optional<Duration> pausedAt;
    };

    void loopTrackFrom(Duration position);

    /// The last one given.
    SoundId m_soundID = 0;
    std::map<SoundId, SoundRqst> m_soundHolder;
    /// The background track.
    Track m_bgData;
    Scope m_trackScope;
    Scope m_app;
};

inline SoundManagerAndroid& sounds()
{
    return SoundManagerAndroid::current();
}

/// What every way back sounds like.
inline constexpr const char* backButtonSound = "SWFandMusic/ButtonSounds/GVduvizevud_back button.mp3";

} // namespace pipkinvale
