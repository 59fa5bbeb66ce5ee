#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::stories {

/// The Next and Previous buttons of a story's steps, on the bottom edge of the screen. There is one of each at most.
class StoryGameButtons : public Current<StoryGameButtons> {
public:
    /// Those of the story that is running.
    static StoryGameButtons& getIns() { return current(); }

    /// Each replaces the button that was there. Next ends at this fraction of the screen's width.
    void addNextButton(Action onTap, double across = 1);
    void addPreviousButton(Action onTap);
    void removeNextButton();
    void removePreviousButton();

    /// Null while there is none. A step may hide them for a while, as for a photo.
    ClipPtr mc_Next;
    ClipPtr mc_prev;

private:
    Scope m_next;
    Scope m_previous;
};

} // namespace pipkinvale::stories
