#pragma once

namespace engine {

// How Rigidbody::AddForce turns its vector into a change of velocity at the next step.
enum class ForceMode {
    Force,           // newtons over one fixed step: dv = F * dt / mass
    Acceleration,    // over one fixed step, mass ignored: dv = F * dt
    Impulse,         // at once: dv = F / mass
    VelocityChange,  // at once, mass ignored: dv = F
};

}  // namespace engine
