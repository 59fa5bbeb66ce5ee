/*
 * Drops a fading particle at each pointer move while the system runs. The container, the move
 * listener and the tweens all belong to m_trail, so closing that scope ends everything at once.
 */
#include "shell/shared/ParticleSystem.h"

#include "shell/shared/Library.h"
#include "shell/shared/Utilities.h"

#include <array>

namespace pipkinvale {

void ParticleSystem::startSystem()
{
    constexpr std::array PARTICLES{"confetti", "sphere", "stars"};
    auto& self = current();
    // Ends an earlier run first, so that two starts in a row do not leave two listeners.
    self.m_trail.close();
    const auto container = Clip::make("particles");
    container->setIgnoresPointer(true);
    self.m_trail.attach(container, stage().handle());
    // The kind is picked once, when the listener is made, so one run shows a single kind.
    self.m_trail.onMove([&self, container, kind = dice().pick(PARTICLES)](const TouchEvent& move) {
        self.emitAt(move.position, container, kind);
    });
}

void ParticleSystem::stopSystem()
{
    current().m_trail.close();
}

void ParticleSystem::emitAt(Point position, const ClipPtr& container, const std::string& kind)
{
    const auto particle = EmbeddedAssetsParticles::create(kind);
    Utilities::layOut(particle, 0.045, position);
    particle->setRotation(dice().real(0, 360));
    container->add(particle);

    // The sign is drawn separately for each axis: a particle 40 wide and 30 high drifts 20 left or
    // right and 15 up or down.
    const auto eitherWay = [](double length) { return dice().chance(0.5) ? length : -length; };
    const Point drift{eitherWay(particle->width() / 2), eitherWay(particle->height() / 2)};
    // Each particle removes itself when it has faded, or the container would grow with every move.
    m_trail.tween(particle, 1s).moveTo(position + drift).fadeTo(0).then([particle] { particle->removeFromParent(); });
    container->raise();
}

} // namespace pipkinvale
