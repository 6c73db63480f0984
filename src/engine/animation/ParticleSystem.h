#pragma once

#include "engine/animation/ParticleEffect.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Tolva::Engine {

/// Runs one emitter on game time, and starts and stops its sub-systems with itself. It costs nothing until it is
/// played, nor after its last particle has gone. Disabling it removes its particles.
class ParticleSystem final : public Component {
public:
    /// Puts the effect's main emitter on the object and each further one on a new child, as a sub-system.
    /// Throws std::invalid_argument for an effect without emitters.
    static ParticleSystem& AddTo(SceneObject& object, const std::shared_ptr<const ParticleEffect>& effect);

    /// Plays the effect on a new child of `parent`, which is destroyed when the effect is over.
    static ParticleSystem& PlayOnce(SceneObject& parent, const std::shared_ptr<const ParticleEffect>& effect);

    ParticleSystem(std::shared_ptr<const ParticleEmitter> emitter, BillboardRenderer& renderer,
                   std::vector<ParticleSystem*> subSystems);

    /// Starts the emission over; particles in flight stay. Does nothing while disabled.
    void Play();
    /// Plays by itself in the first frame in which its object is active.
    void PlayOnStart() { playsOnStart = true; }
    /// Ends the emission, and lets the particles live out their time.
    void Stop();
    /// From Play until the emission is over and every particle has gone, those of the sub-systems too.
    bool IsPlaying() const { return frame.IsConnected(); }
    /// Raised once each time that IsPlaying turns false.
    const Event<>& Stopped() const { return stopped; }

    /// Tints the particles born from now on; the sub-systems have their own.
    void SetStartColor(Color value) { startColor = value; }
    Color StartColor() const { return startColor; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float flutter;
        float lifetime;
        float age;
    };

    void Start() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Emit(float seconds);
    Particle NewParticle(float heading);
    Billboard Show(const Particle& particle) const;
    void Finish();

    std::shared_ptr<const ParticleEmitter> emitter;
    BillboardRenderer& renderer;
    std::vector<ParticleSystem*> subSystems;
    Color startColor;
    Random random{0};
    std::vector<Particle> particles;
    bool playsOnStart = false;
    bool isEmitting = false;
    float playTime = 0;
    int bornCount = 0;
    Event<> stopped;
    Subscription frame;
};

} // namespace Tolva::Engine
