#pragma once

#include "platform/audio/Mixer.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale::coloring {

/// The big pencil that follows the finger, and chats for as long as the finger is down. Frame 1 of its clip is at rest
/// and every other frame a way of talking; each frame holds one child for each crayon, under that crayon's name.
class TalkingPencil {
public:
    /// A label "PS_name" plays "name.mp3" of the folder, whose path ends in a slash.
    TalkingPencil(Scope& owner, ClipPtr clip, std::string voiceFolder);

    const ClipPtr& clip() const { return m_clip; }

    /// Zooms in, in the colour of that crayon.
    void appearAs(const std::string& crayon);
    void startTalking();
    void stopTalking();

private:
    void showFrame(int frame);
    /// On every frame of a talk.
    void onEnter();
    /// Rests a little, and then talks again.
    void animalSoundLoop();

    ClipPtr m_clip;
    std::string m_voiceFolder;
    double m_fullScale;
    std::string m_colourSelected;
    /// The frame of the last talk.
    int m_previousRandomValue = 0;
    Channel m_voice;
    Scope m_life;
    /// The talk, or the pause before the next one.
    Scope m_chat{m_life};
};

} // namespace pipkinvale::coloring
