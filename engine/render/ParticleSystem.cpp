/*
 * Runs a burst emitter: Update feeds the frame's time to Simulate, which moves and ages the live
 * particles, then advances the cycle clock and calls Emit when a burst is due. Play only marks a
 * burst as pending; the next Simulate releases it. Particles fly on after playback ends, because
 * their step comes before the check of playing_. Stop and the end of a non-looping cycle both
 * report through FireStopped.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

InstanceList<ParticleSystem>& ParticleSystem::Instances() {
    return Engine::Current().Owned<InstanceList<ParticleSystem>>();
}

ParticleSystem::ParticleSystem() {
    Instances().Add(this, instanceSlot_);
}
ParticleSystem::~ParticleSystem() {
    Instances().Remove(this, instanceSlot_);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Switched off with its object: no callback, nothing left over when it comes back.
    playing_ = false;
    burstPending_ = false;
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    burstPending_ = true;
    time_ = 0.f;
}

void ParticleSystem::Stop(bool clear) {
    if (clear) particles_.clear();
    // Already stopped: the callback must not fire again, though a requested clear has still taken
    // place.
    if (!playing_) return;
    playing_ = false;
    burstPending_ = false;
    FireStopped();
}

void ParticleSystem::FireStopped() {
    if (!onStopped_) return;
    // The callback may replace itself or restart the system.
    auto fn = onStopped_;
    fn();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    if (particles_.capacity() == 0) particles_.reserve(size_t(std::max(maxParticles, 1)));
    Vector3 origin = gameObject() ? transform()->position() : Vector3::zero();
    Quaternion rotation = gameObject() ? transform()->rotation() : Quaternion::identity();
    // With 190 alive and a limit of 200, a burst of 20 adds 10 and drops the rest.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Vector3 dir;
        if (shapeAngle >= 180.f) {
            dir = Random::insideUnitSphere().normalized();
            if (dir.sqrMagnitude() < 0.5f) dir = Vector3::up();
        } else {
            // Uniform over the cap of the cone around local up.
            float cosMax = std::cos(Mathf::Clamp(shapeAngle, 0.f, 180.f) * Mathf::Deg2Rad);
            // Equal steps in cosine cover equal areas of a sphere. At 60 degrees cosMax is 0.5, so
            // a random 0.5 gives 0.75, about 41 degrees off the axis.
            float cosT = Mathf::LerpUnclamped(cosMax, 1.f, Random::value());
            float sinT = std::sqrt(std::max(0.f, 1.f - cosT * cosT));
            float phi = Random::Range(0.f, 2.f * Mathf::PI);
            dir = rotation * Vector3{sinT * std::cos(phi), cosT, sinT * std::sin(phi)};
        }
        Particle p;
        p.position = origin + dir * (shapeRadius * Random::value());
        p.velocity = dir * startSpeed;
        // The floor keeps the lifetime above zero, since ColorOf divides by it.
        p.lifetime =
            std::max(0.01f, startLifetime * (1.f - Mathf::Clamp01(lifetimeJitter) * Random::value()));
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.f) dt = 0.f;
    // Particles in flight first, so a fresh burst starts at its origin.
    Vector3 gravity{0.f, -9.81f * gravityModifier * dt, 0.f};
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and has not been stepped yet, so i stays put. The
            // vector's order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    if (burstPending_) {
        burstPending_ = false;
        Emit(burstCount);
        return;  // the cycle's clock starts with its burst
    }
    time_ += dt;
    float length = std::max(duration, 1e-4f);
    if (time_ + 1e-5f < length) return;  // summed frame times fall a hair short
    if (loop) {
        // The overshoot carries over: 1.02 s into a 1 s cycle leaves 0.02. One step emits one
        // burst at most, even if it spans several cycles.
        time_ = std::max(0.f, time_ - length);
        Emit(burstCount);
        return;
    }
    time_ = length;
    // Cleared before the callback, so that a Play() inside it takes effect.
    playing_ = false;
    FireStopped();
}

float ParticleSystem::SizeOf(const Particle&) const {
    return startSize;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = startColor;
    if (fadeOut) c.a *= 1.f - Mathf::Clamp01(p.age / p.lifetime);
    return c;
}

}  // namespace engine
