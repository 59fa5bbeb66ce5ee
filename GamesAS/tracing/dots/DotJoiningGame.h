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
    void offerPicture();
    /// Puts the picture away with all that runs for it, and gives the next one the turn.
    void leavePicture();

    const DotPicture& picture() const { return m_pictures.at(m_turn); }
    bool dotsRemain() const { return m_currentDot < picture().dotCount(); }
    const ClipPtr& nextDot() const { return picture().dot(m_currentDot + 1); }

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
    void startDrag();
    void stretchLine(const TouchEvent& event);
    void endDrag();
    void join(Join how);
    void watchSegments();

    const Rules m_rules;
    Scope m_armedDots{m_picture};
    Scope m_drag{m_picture};
    std::vector<DotPicture> m_pictures;
    std::size_t m_turn = 0;
    int m_currentDot = 1;
    StrokeLayerPtr m_line;
};

} // namespace pipkinvale::tracing
