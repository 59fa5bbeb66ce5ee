#pragma once

#include "GamesAS/tracing/dots/DotPicture.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::tracing {

/// The child draws a rubber band from dot to dot, hears the numbers counted and sees the picture come alive.
/// The pictures are shuffled once and repeat without end. A game built on this says what happens around the joining.
class DotJoiningGame : public GameModule {
public:
    void removeAllStuff() override;

protected:
    struct Rules {
        /// Whether a tap on the next dot joins it too.
        bool joinsByTap;
        /// How many frames before the end of its closing segment a picture comes alive.
        int framesEarly;
    };
    enum class Join { ByDrag, ByTap };

    DotJoiningGame(Stage& stage, Rules rules) : GameModule(stage), m_rules(rules) {}

    void shufflePictures(const std::vector<ClipPtr>& clips);
    /// Shows the picture whose turn it is, with dot 1 waiting for the child.
    void playGame();
    /// Puts the picture away with all that runs for it, and gives the next one the turn.
    void leavePicture();

    const DotPicture& picture() const { return m_mcArray.at(m_mcCounter); }
    bool dotsRemain() const { return m_ptCounter < picture().ptTotalCounter(); }
    /// The dot to be reached next.
    const ClipPtr& currentDotMC() const { return picture().dot(m_ptCounter + 1); }

    virtual void speak(int number) = 0;
    virtual void onPress() {}
    /// Every movement of a drag, before it can reach a dot.
    virtual void onDrag() {}
    /// The dot that was reached is the current one by now.
    virtual void onJoin(Join) {}
    /// The finishing animation has just started.
    virtual void onComplete() = 0;

    /// For all that belongs to the picture in play.
    Scope m_picture{m_game};

private:
    void armDots();

    // The press, the movements and the release of a drag.
    void mcDown();
    void drawLine(const TouchEvent& event);
    void removeLine();

    void join(Join how);
    /// On every tick: watches the segments for the picture to be complete.
    void mcEnterFrame();

    const Rules m_rules;
    Scope m_armedDots{m_picture};
    Scope m_drag{m_picture};
    /// The pictures in the order of play, and the index of the present one.
    std::vector<DotPicture> m_mcArray;
    std::size_t m_mcCounter = 0;
    /// The number of the dot reached last.
    int m_ptCounter = 1;
    /// Holds the rubber band.
    StrokeLayerPtr m_shapeDot;
};

} // namespace pipkinvale::tracing
