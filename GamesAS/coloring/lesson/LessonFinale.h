#pragma once

#include "GamesAS/coloring/lesson/LessonPart.h"
#include "GamesAS/coloring/lesson/LessonTools.h"
#include "GamesAS/kit/PhotoSnapshot.h"

namespace pipkinvale::coloring {

/// The sound files that a frame label of a finale cues.
std::vector<std::string> soundsOfLabel(const std::string& label);

/// The finished drawing is praised and comes to life under confetti. The child may pause it, and take a photo.
class LessonFinale {
public:
    struct Setup {
        ClipPtr drawing;
        Framing framing;
        /// Lies above everything else, the back button too.
        ClipPtr overlay;
        /// Whenever the drawing's animation reaches its last frame.
        Action onEnd;
    };

    /// Starts at once.
    LessonFinale(Scope& owner, LessonTools& tools, Setup setup);

private:
    PhotoOptions photoOptions();
    void comeToLife();
    void throwConfetti();
    void offerButtons();
    void togglePause();
    void playLabelSounds();

    LessonTools& m_tools;
    Setup m_setup;
    int m_heardFrame = 0;
    Scope m_scope;
    Scope m_confetti{m_scope};
    PhotoSnapshot m_photo;
};

} // namespace pipkinvale::coloring
