/*
 * Sheds sparkles where a pressed finger moves over a clip. Press and release only switch
 * `m_emitting`; each move in between adds a burst, and `step` moves, fades and removes the
 * sparkles frame by frame. The sparkles are children of the clip, so their places and boxes are in
 * its units.
 */
#include "GamesAS/kit/ParticleMainClass.h"

#include "shell/shared/Library.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

constexpr int particlesPerMove = 8;
constexpr double reach = 25;
constexpr double fastestFade = 0.005;
/// A sparkle goes as soon as it is no more opaque than this.
constexpr double faintest = 0.8;
constexpr double particleHeight = 0.007;

} // namespace

ParticleMainClass::ParticleMainClass(Scope& owner, std::string kind, ClipPtr clip)
    : m_kind(std::move(kind)), m_clip(std::move(clip)), m_trail(owner)
{
    m_trail.onPress(m_clip, [this] { m_emitting = true; });
    m_trail.on(m_clip, Touch::Release, [this] { m_emitting = false; });
    m_trail.on(m_clip, Touch::Move, [this](const TouchEvent& touch) {
        if (m_emitting)
            burst(m_clip->fromStage(touch.position));
    });
    m_trail.everyFrame([this] { step(); });
    // The clip may outlive the trail, so the sparkles have to be taken off it.
    m_trail.onClose([this] { destroyMainParticle(); });
}

void ParticleMainClass::destroyMainParticle()
{
    for (const Particle& particle : m_particles)
        particle.clip->removeFromParent();
    m_particles.clear();
}

void ParticleMainClass::burst(Point spot)
{
    for (int i = 0; i < particlesPerMove; ++i) {
        const ClipPtr sparkle = Library::create(m_kind);
        Utilities::layOut(sparkle, particleHeight, spot);
        sparkle->setRotation(dice().real(0, 360));
        // Those that start at 0.8 or less go at their first step.
        sparkle->setAlpha(dice().real(0.5, 1));
        // Otherwise a sparkle under the finger could take the touches meant for the clip.
        sparkle->setIgnoresPointer(true);
        m_clip->add(sparkle);
        // Added up, the sideways parts work against each other and the others build up: (0.7, 0.5)
        // and (-0.4, 0.6) give a speed of (0.3, 1.1) per frame.
        const Point rightAndDown{dice().unit(), dice().unit()};
        const Point leftAndDown{-dice().unit(), dice().unit()};
        // The box reaches 25 units to each side of the spot.
        m_particles.push_back({sparkle, Rect::around(spot, 2 * reach, 2 * reach), rightAndDown + leftAndDown,
                               fastestFade * dice().unit()});
    }
}

void ParticleMainClass::step()
{
    for (Particle& particle : m_particles) {
        Node& sparkle = *particle.clip;
        sparkle.setAlpha(std::max(0.0, sparkle.alpha() - particle.fade));
        sparkle.moveBy(particle.speed);
        // Outside its box a sparkle's fade grows by 1, which takes its alpha to 0 in the next
        // frame and so removes it.
        if (sparkle.alpha() <= faintest)
            sparkle.removeFromParent();
        else if (!particle.box.contains(sparkle.position()))
            particle.fade += 1;
    }
    // A missing parent marks the dead ones. They are erased after the loop, as erasing inside it
    // would upset the iteration.
    std::erase_if(m_particles, [](const Particle& particle) { return !particle.clip->parent(); });
}

} // namespace pipkinvale
