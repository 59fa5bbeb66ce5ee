#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The child zips up the sleeping bags of two dinosaurs, and sends each to sleep with a tap.
class dinoSleep : public StoryMiniGame {
    struct Bed {
        enum class State { Open, Closed, Asleep };

        ClipPtr group;
        State state = State::Open;
        Handle zipPress;
    };

    void loadGame(const ClipPtr& story) override;
    void takeZip(Bed& bed);
    void pullZip(Bed& bed);
    void closeBag(Bed& bed);
    void sendToSleep(Bed& bed);
    void snore();

    void showZipHint();
    void showFaceHint(const Bed& bed);
    void showFadingFaceHint(const Bed& bed);
    void clearHints();

    ClipPtr m_tent;
    ClipPtr m_zipHand;
    ClipPtr m_faceHand;
    std::vector<Bed> m_beds;
    Scope m_hint{m_step};
    Scope m_zipping{m_step};
};

} // namespace pipkinvale::stories
