/*
 * Keeps one optional scale per reason in a Holds object owned by the current engine. Hold and Lift
 * both go through Set, which stores the entry and then writes the lowest held scale to the
 * engine's time.
 */
#include "game/common/TimeScale.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {
namespace {

// Sized from the last enumerator, so a reason added after Ad would index past the array unless
// this line changes too.
constexpr size_t kReasons = size_t(TimeScaleReason::Ad) + 1;

struct Holds {
    std::array<std::optional<float>, kReasons> scale;

    float Combined() const {
        // Starting at 1 gives normal speed when nothing is held; holds of 0.3 and 0 combine to 0,
        // and lifting the 0 brings back 0.3.
        float combined = 1.f;
        for (const std::optional<float>& s : scale)
            if (s) combined = std::min(combined, *s);
        return combined;
    }
};

// Without an engine (an SDK's late callback) there is no game time to hold.
Holds* Current() {
    return engine::Engine::HasCurrent() ? &engine::Engine::Current().Owned<Holds>() : nullptr;
}

void Set(TimeScaleReason reason, std::optional<float> scale) {
    Holds* holds = Current();
    if (!holds) return;
    holds->scale[size_t(reason)] = scale;
    engine::Time::timeScale = holds->Combined();
}

}  // namespace

void TimeScale::Hold(TimeScaleReason reason, float scale) {
    Set(reason, std::clamp(scale, 0.f, 1.f));
}

void TimeScale::Lift(TimeScaleReason reason) {
    Set(reason, std::nullopt);
}

bool TimeScale::IsHeld(TimeScaleReason reason) {
    const Holds* holds = Current();
    return holds && holds->scale[size_t(reason)].has_value();
}

float TimeScale::Combined() {
    const Holds* holds = Current();
    return holds ? holds->Combined() : 1.f;
}

}  // namespace game
