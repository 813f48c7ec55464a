#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/InstanceList.h"

namespace engine {

// A burst effect: each cycle of `duration` seconds starts with `burstCount` particles thrown
// out from the object's position; they fly in world space and fade over their lifetime.
// A non-looping system stops by itself once its duration has run (on scaled time unless
// `useUnscaledTime`); the stopped callback then fires once, as it does on Stop().
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.f;
        float lifetime = 1.f;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;  // also replays whenever the object is activated again
    Color startColor = Color::white();
    float startSize = 0.3f;
    float startSpeed = 5.f;
    float startLifetime = 1.f;
    float lifetimeJitter = 0.2f;  // each particle lives startLifetime × [1 − jitter, 1]
    int burstCount = 20;
    int maxParticles = 200;
    float shapeAngle = 180.f;  // half-angle of the cone around the object's up axis; 180: all ways
    float shapeRadius = 0.f;   // particles start up to this far from the centre
    float gravityModifier = 0.f;
    bool fadeOut = true;
    bool useUnscaledTime = false;

    // Starts a new cycle unless already playing; the burst leaves at the next simulation step,
    // so fields set right after creation still apply to it.
    void Play();
    // Stops emitting; the particles in flight finish unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void SetStoppedCallback(std::function<void()> fn) { onStopped_ = std::move(fn); }

    // One step of `dt` seconds; Update calls it with the frame's time.
    void Simulate(float dt);
    void Emit(int count);

    // Drawn size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class RenderWorld;
    static InstanceList<ParticleSystem>& Instances();
    void FireStopped();

    std::vector<Particle> particles_;
    std::function<void()> onStopped_;
    float time_ = 0.f;
    bool playing_ = false;
    bool burstPending_ = false;
    size_t instanceSlot_ = SIZE_MAX;
};

}  // namespace engine
