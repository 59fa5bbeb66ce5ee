#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::coloring {

/// The life inside the tank: fish that swim to and fro, also while the tank is off the screen, and their food.
/// A fish is a clip named "mc_" and its number, whose art faces left.
class FishTank {
public:
    FishTank(Scope& owner, ClipPtr tank);

    /// In the tank's units per frame.
    static double speedOf(int fishNumber);

    /// The fish keeps its place on the screen and its own scale, and glides to a lane.
    void takeIn(const ClipPtr& fish, Action settled);
    /// Gives up the fish that has been in longest, which is left without a parent.
    ClipPtr takeOutOldest();
    /// Drops food, for which the nearest fish goes.
    void feed(Action onBite, Action onEaten);

private:
    struct Swimmer {
        ClipPtr fish;
        /// Negative to the left.
        double speed;
        /// False while it glides or eats.
        bool free = false;

        void turn();
    };

    Swimmer& swimmerOf(const ClipPtr& fish);
    Rect swimArea() const;
    void swim();
    void moveFishToEat(Action onBite, Action onEaten);

    ClipPtr m_tank;
    ClipPtr m_food;
    /// The newest first, which is also from back to front.
    std::vector<Swimmer> m_tankArray;
    Scope m_life;
};

} // namespace pipkinvale::coloring
