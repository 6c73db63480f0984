/*
 * Simulates the particles of an effect and turns them into billboards, with one system for each
 * emitter and the main one starting and stopping the rest. Play subscribes Advance to the
 * animation phase; each frame it then moves the particles, drops the expired, adds those due and
 * refills the renderer's list. The subscription is itself the playing state, so Finish ends play
 * by disconnecting it. Emitter settings are shared and read-only, while the particles and counters
 * belong to the system.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Tweens.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tolva::Engine {
namespace {

/// Stepping by this many degrees spreads any number of particles evenly round the emitter.
constexpr float GOLDEN_ANGLE = 137.508f;

ParticleSystem& AddEmitter(SceneObject& object, const std::shared_ptr<const ParticleEffect>& effect, std::size_t index,
                           std::vector<ParticleSystem*> subSystems) {
    // Points at one emitter but shares ownership of the whole effect, so the emitter stays valid
    // as long as a system holds it.
    const std::shared_ptr<const ParticleEmitter> emitter(effect, &effect->emitters[index]);
    auto& renderer = object.Add<BillboardRenderer>(emitter->look);
    renderer.SetEnabled(false);
    return object.Add<ParticleSystem>(emitter, renderer, std::move(subSystems));
}

} // namespace

ParticleSystem& ParticleSystem::AddTo(SceneObject& object, const std::shared_ptr<const ParticleEffect>& effect) {
    if (!effect || effect->emitters.empty()) {
        throw std::invalid_argument("A particle effect needs an emitter");
    }
    std::vector<ParticleSystem*> subSystems;
    for (std::size_t i = 1; i < effect->emitters.size(); ++i) {
        // The children come first because the main system takes their pointers when it is
        // constructed.
        subSystems.push_back(&AddEmitter(object.CreateChild(effect->emitters[i].name), effect, i, {}));
    }
    return AddEmitter(object, effect, 0, std::move(subSystems));
}

ParticleSystem& ParticleSystem::PlayOnce(SceneObject& parent, const std::shared_ptr<const ParticleEffect>& effect) {
    SceneObject& object = parent.CreateChild("Effect");
    ParticleSystem& system = AddTo(object, effect);
    system.Play();
    // Removal is timed by the effect's duration, not by the Stopped event.
    Tweens::DelayedCall(object, effect->Duration(), [&object] { object.Destroy(); });
    return system;
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleEmitter> emitter, BillboardRenderer& renderer,
                               std::vector<ParticleSystem*> subSystems)
    : emitter(std::move(emitter)), renderer(renderer), subSystems(std::move(subSystems)) {}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    for (ParticleSystem* subSystem : subSystems) {
        subSystem->Play();
    }
    isEmitting = true;
    playTime = 0;
    bornCount = 0;
    // A replay in mid-flight only resets the counters above; the subscription and the random
    // sequence carry on.
    if (!IsPlaying()) {
        Runtime& runtime = GetWorld().GetRuntime();
        random = runtime.Seeds().NewRandom();
        renderer.SetEnabled(true);
        frame = runtime.On(Phase::Animation).Subscribe([this] { Advance(GetClock().DeltaTime()); });
    }
}

// The subscription stays, so it is a later Advance that finds nothing left and raises Stopped.
void ParticleSystem::Stop() {
    isEmitting = false;
    for (ParticleSystem* subSystem : subSystems) {
        subSystem->Stop();
    }
}

void ParticleSystem::Start() {
    if (playsOnStart) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // Without this check, disabling a system at rest would raise Stopped.
    if (IsPlaying()) {
        Finish();
    }
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes drag independent of the frame rate: with a drag of 2, one step of
    // 0.5 s keeps e^-1, about 37%, and so do two steps of 0.25 s.
    const float keptSpeed = std::exp(-emitter->drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - UP * emitter->gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
    }
    // Expiry comes before birth, so new particles are first shown at age 0 in the place where they
    // were born.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) {
        Emit(seconds);
    }

    std::vector<Billboard>& billboards = renderer.Billboards();
    billboards.resize(particles.size());
    std::ranges::transform(particles, billboards.begin(), [this](const Particle& particle) { return Show(particle); });

    // The main system stays subscribed, even with no particles of its own, until its sub-systems
    // are done.
    if (!isEmitting && particles.empty() && std::ranges::none_of(subSystems, &ParticleSystem::IsPlaying)) {
        Finish();
    }
}

void ParticleSystem::Emit(float seconds) {
    playTime += seconds;
    const float emittingFor = playTime - emitter->delay;
    if (emittingFor < 0) {
        return;
    }
    // Counts all births due so far, so fractions carry over between frames. With burst 5, rate 10
    // and duration 2, 0.55 s gives 5 + 5 = 10; if 7 are born, 3 follow now. The total stops at 25.
    const int due = emitter->burst + static_cast<int>(emitter->rate * std::min(emittingFor, emitter->duration));
    for (float heading = random.Range(0.0f, 360.0f); bornCount < due; ++bornCount, heading += GOLDEN_ANGLE) {
        particles.push_back(NewParticle(glm::radians(heading)));
    }
    // Decided after the births, so a frame that overshoots the duration still delivers the rest,
    // and a duration of 0 still gives its burst.
    isEmitting = emittingFor < emitter->duration;
}

ParticleSystem::Particle ParticleSystem::NewParticle(float heading) {
    const auto draw = [this](ParticleEmitter::Range range) { return random.Range(range.min, range.max); };
    const glm::vec3 outwards(std::cos(heading), 0, std::sin(heading));
    const float tilt = glm::radians(draw(emitter->tilt));
    // A tilt of 0 flies straight up, 90 level and 180 straight down.
    const glm::vec3 direction = UP * std::cos(tilt) + outwards * std::sin(tilt);
    const glm::vec3 inBox{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const glm::vec3 origin = emitter->offset + outwards * draw(emitter->radius) + emitter->box * inBox;
    const int color = random.Range(0, static_cast<int>(emitter->colors.size()));

    const Transform& transform = GetTransform();
    // The velocity is only rotated, so the object's scale does not change the speed.
    return {.position = transform.TransformPoint(origin),
            .velocity = transform.Rotation() * direction * draw(emitter->speed),
            .color = emitter->colors[static_cast<std::size_t>(color)] * startColor,
            .size = draw(emitter->size),
            .rotation = draw(emitter->rotation),
            .spin = draw(emitter->spin),
            .flutter = draw(emitter->flutter),
            .lifetime = draw(emitter->lifetime),
            .age = 0};
}

Billboard ParticleSystem::Show(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * emitter->sizeOverLife.Evaluate(life);
    // Squashes the height to mimic turning: at 90 degrees a second the particle is edge-on after 1
    // s and full again after 2 s.
    const float facing = std::abs(std::cos(glm::radians(particle.flutter * particle.age)));
    return {.position = particle.position,
            .size = {width, width * emitter->aspect * facing},
            .rotation = particle.rotation + particle.spin * particle.age,
            .color = particle.color.WithAlpha(particle.color.a * emitter->alphaOverLife.Evaluate(life))};
}

void ParticleSystem::Finish() {
    isEmitting = false;
    particles.clear();
    renderer.Billboards().clear();
    renderer.SetEnabled(false);
    frame.Disconnect();
    // Raised last, when the system is already at rest, so a handler may call Play again.
    stopped.RaiseGuarded();
}

} // namespace Tolva::Engine
