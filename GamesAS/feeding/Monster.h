#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::feeding {

/// The clips of one hungry monster. It shows one act at a time; those that end return the clip to watch.
class Monster {
public:
    explicit Monster(ClipPtr clip) : m_clip(std::move(clip)) {}

    const ClipPtr& clip() const { return m_clip; }
    ClipPtr hitArea() const { return m_clip->child("hitArea"); }

    /// Hides and rewinds every act.
    void rest() const;
    void hide() const;
    ClipPtr popUp() const { return perform("poppingAnimation"); }
    void waitHungrily() const { perform("hungryAnimation"); }
    /// Holds still with its mouth open, and returns the mouth.
    ClipPtr gape(int eyeCount) const;
    /// With that frame of the food in its mouth, and the juice that goes with it.
    ClipPtr eat(std::optional<int> eatingFrame) const;
    ClipPtr retreat() const { return perform("retreatAnimation"); }

private:
    ClipPtr perform(const std::string& act) const;

    ClipPtr m_clip;
};

} // namespace pipkinvale::feeding
