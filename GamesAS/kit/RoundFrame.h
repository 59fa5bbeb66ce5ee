#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Plays the confetti once from its first frame, then hides it on that frame and goes on with `then`.
/// Closing the scope stops watching it and drops `then`.
Handle playConfettiThrough(Scope& scope, const ClipPtr& confetti, Action then);

/// How the confetti of a won round covers the screen.
enum class ConfettiSpread {
    /// 1.01 of the screen's width, above everything on the stage.
    AcrossWidth,
    /// 1.01 of the screen's height, just below the stage's topmost child (the back button stays above it).
    AcrossHeight,
};

/// How a won round ends in the games that play in rounds: the confetti over the whole screen with the round's
/// sound, then the shell's chance of an interstitial, and then the game's next round.
///
///     m_rounds.win({.confetti = m_confetti, .sound = victorySound}, [this] { setUpRound(); });
class RoundFrame {
public:
    struct Finale {
        /// The game's own clip, which the frame puts on the stage for the finale and takes off again.
        ClipPtr confetti;
        std::string sound;
        ConfettiSpread spread = ConfettiSpread::AcrossWidth;
        /// At the confetti's last frame, before the shell gets its chance.
        Action confettiEnded = {};
    };

    /// Closing `game` drops the finale and the next round.
    explicit RoundFrame(Scope& game) : m_game(game) {}

    /// Counts the round as won and plays the finale; when the confetti has played through, the shell may show an
    /// interstitial, and then `nextRound` runs.
    void win(const Finale& finale, Action nextRound);
    /// Ends a finale that is under way, confetti and all, without going on.
    void cancel() { m_finale.close(); }

    /// Rounds won since the game started, the one being celebrated included.
    int roundsWon() const { return m_roundsWon; }

private:
    Scope& m_game;
    Scope m_finale{m_game};
    int m_roundsWon = 0;
};

} // namespace pipkinvale
