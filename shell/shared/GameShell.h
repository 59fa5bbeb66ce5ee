#pragma once

#include "shell/shared/Prelude.h"

#include <array>

namespace pipkinvale {

/// What games may use of MainScript, reached as `mainScript()`.
class GameShell : public Current<GameShell> {
public:
    /// The drawing lessons, in order.
    static constexpr std::array<const char*, 24> LTDContent{
        "Monkey", "Panda",     "Parrot", "Penguin", "Daisy",   "Sunflower", "Colacup", "Cupcake",
        "Apple",  "Cherry",    "Bed",    "Vase",    "Ant",     "Snake",     "Rocket",  "Spacesuit",
        "Ball",   "TeddyBear", "Fish",   "Turtle",  "Raddish", "Tomato",    "Jeep",    "Scooter"};

    /// Goes on with `next` between two rounds: before it returns, or after an interstitial when one is due and
    /// `countGames` is a multiple of 3. Closing `owner` drops `next`.
    virtual void adsForGames(Scope& owner, Action next, int countGames) = 0;

    /// The back button; null while there is none, as during setHome().
    virtual ClipPtr homeButton() const = 0;
    /// Puts up a new back button, with no tap handler.
    virtual void AddBackButton() = 0;
    virtual void RemoveBackButton() = 0;

    /// The button key of the running game or story; the drawing lesson moves it on.
    std::string gameName;
    /// Colour-by-number shows its hints until the first right fill of the app's run.
    bool colorNumberBool = true;

protected:
    ~GameShell() = default;
};

inline GameShell& mainScript()
{
    return GameShell::current();
}

} // namespace pipkinvale
