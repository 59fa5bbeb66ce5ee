#pragma once

#include "shell/shared/SoundManagerAndroid.h"

namespace pipkinvale::coloring {

/// The monster that the child colours. It rests, does one of three little turns with its voice, rests again,
/// and dances when it is asked to.
class PaintedMonster {
public:
    static constexpr int count = 11;

    /// Takes "idleN" and "danceN" of the clip, and shows the first at rest.
    PaintedMonster(Scope& owner, const ClipPtr& clip, int number, Point position);

    /// Takes the strokes.
    ClipPtr body() const { return m_idle->child("body"); }
    /// Also in the middle of a dance.
    void wipe();

    /// Swaps its resting eyes for those that can be turned, or back.
    void watchFinger(bool watches);
    void lookAt(Point onStage);
    void dance(Action done);
    /// Stands still for its picture, whatever it was doing.
    const Clip& pose();

private:
    void dressDancer();
    void undressDancer();
    void alignCoat();
    void rest();
    void doTurn();
    void followTurn();

    int m_number;
    ClipPtr m_idle;
    ClipPtr m_dancer;
    /// The picture of the strokes that the dancer wears.
    NodePtr m_coat;
    /// Where the picture lies on the dancer's trunk.
    Point m_coatSpot;
    int m_lastTurn = 1;
    Scope m_life;
    /// The rest, turn or dance under way.
    Scope m_doing{m_life};
    /// Voices and dance tracks outlast their animations, but not the start of a dance.
    Scope m_sounding{m_life};
};

} // namespace pipkinvale::coloring
