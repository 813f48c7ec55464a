#pragma once

#include <functional>
#include <random>

#include "engine/core/Vector.h"

namespace game {

class GameController;
class UiController;

// The autopilot's hand at the end of a level: taps the duel's tap button as often as its block
// allows, and stops the swinging force bar aiming at its centre with a small seeded error.
class DuelPilot {
public:
    // Standard deviation of the aim, as a share of the bar's half width.
    static constexpr float kAimSpread = 0.04f;

    explicit DuelPilot(uint64_t seed);

    // A new level: a new aim for its force bar.
    void Reset();
    // One frame of the duel. `tap` presses and releases at a screen point; the click lands two
    // frames later, so the force bar's marker is led by two frames of its movement.
    void Step(const GameController& level, UiController& ui, const std::function<void(engine::Vector2)>& tap);

    // Where the pilot stops the marker (local x) and the taps it made in this level.
    float aim() const { return aim_; }
    int taps() const { return taps_; }

private:
    bool TapIfReady(UiController& ui, const std::function<void(engine::Vector2)>& tap, bool finisher);

    std::mt19937_64 rng_;
    float aimShare_ = 0.f;
    float aim_ = 0.f;
    bool haveMarker_ = false;
    float lastMarker_ = 0.f;
    int cooldownFrames_ = 0;
    int taps_ = 0;
    bool finisherTapped_ = false;
};

}  // namespace game
