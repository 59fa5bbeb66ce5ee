#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A short-lived trail of sparkles behind a finger that moves over a clip.
class ParticleMainClass {
public:
    /// `kind` names a library symbol. The trail goes on until `owner` closes.
    ParticleMainClass(Scope& owner, std::string kind, ClipPtr clip);

    /// Takes every live sparkle away.
    void destroyMainParticle();

private:
    struct Particle {
        ClipPtr clip;
        /// It fades at once when it drifts out of this.
        Rect box;
        /// Each per frame.
        Point speed;
        double fade;
    };

    void burst(Point spot);
    void step();

    std::string m_kind;
    ClipPtr m_clip;
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    Scope m_trail;
};

} // namespace pipkinvale
