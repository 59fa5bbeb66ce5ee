#pragma once

#include "songs/TapSoundClassAndroid.h"

#include <set>

namespace pipkinvale::songs {

/// Makes the actors of one scene answer taps, and keeps their timelines in order. The art decides everything, by
/// instance names and frame labels; docs/songs.md lists them.
class TAPDocClassAndroid {
public:
    /// Forgets the actors of the scene before.
    void setAll();
    /// "_INNER": a running timeline whose tap clips, sync clips and "_MULTI" groups are registered with it.
    void innerClipSet(const ClipPtr& clip);
    /// "_TAP": plays when tapped.
    void tapClipSet(const ClipPtr& clip);
    /// "_SYNC": plays when tapped, and sets tap clips going.
    void syncClipSet(const ClipPtr& clip);
    /// "_OS": only sounds when tapped.
    void onlySoundClipSet(const ClipPtr& clip);
    /// The registered actors start to take taps.
    void divideAllClips();

    /// To be called on every frame.
    void manageAndStop();
    void removeTAPStuff();

    TapSoundClassAndroid tapSound;

private:
    struct Actor {
        ClipPtr clip;
        /// Where the last pass found it, so that standing on a sound cue plays it once.
        int lastFrame = 0;
    };
    /// A "_SYNC_D" clip waits for its inner animation to reach the side that was tapped.
    struct Wait {
        ClipPtr rightleftClip;
        ClipPtr syncInnerChild;
        /// "ONLEFT" or "ONRIGHT".
        std::string rightleftName;
    };

    void tapTapClip(const ClipPtr& clip);
    void tapSyncClip(const ClipPtr& clip, const std::string& touched);
    void tapSoundOnlyClip(const Clip& clip);

    /// What the labels ask of each kind of actor on this frame.
    void tapClipStop(Actor& actor);
    void syncClipStop(Actor& actor);
    void passWait();
    void endLyricOnlyRun(Clip& clip);
    void releaseParent(const Clip& clip);
    void playCue(Actor& actor);
    /// Plays every tap clip from its label of this name, if it has one.
    void getAllClipLabels(const std::string& name);
    void hold(Clip& inner);

    std::vector<ClipPtr> m_innerClipArr;
    std::vector<Actor> m_tapClipArr;
    std::vector<Actor> m_syncClipArr;
    /// The sound-only clips.
    std::vector<ClipPtr> m_osClipArr;
    /// The names of lyric-only clips in their tap run, and of inner clips that are held.
    std::set<std::string> m_dic;
    std::optional<Wait> m_wait;
    Scope m_taps;
};

} // namespace pipkinvale::songs
