#include "engine/ui/ParticleGraphic.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Painter.h"

namespace Tolva::Engine {

void ParticleGraphic::Paint(Painter& painter, const Rect&) {
    if (!particles) {
        return;
    }
    painter.SetTexture(effect->emitters.front().look.texture);
    for (const Billboard& particle : particles->Billboards()) {
        painter.FillTurnedRect({glm::vec2(particle.position) - particle.size * 0.5f, particle.size}, particle.rotation,
                               particle.color * GetColor());
    }
}

void ParticleGraphic::OnEnable() {
    // Particles live in world space, so they run at the world's origin, where no camera is shown them.
    particles = ParticleSystem::PlayOnce(GetWorld().PersistentRoot(), effect).Object().Get<BillboardRenderer>();
    particles->SetEnabled(false);
}

void ParticleGraphic::OnDisable() {
    if (particles) {
        particles->Object().Destroy();
    }
}

} // namespace Tolva::Engine
