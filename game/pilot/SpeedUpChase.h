#pragma once

#include "engine/core/Vector.h"

namespace game {

class MapControll;

// How fast the runner can move: forward (its speed with any boost) and sideways (the steering cap).
struct RunnerPace {
    float forward = 20.f;
    float sideways = 105.f;
};

// Where the pilot steers on a race to pick up a speed-up lying ahead of the coming pads: the ground
// it gains is kept after the boost ends, so it reaches a pad the bot also runs for first. The
// nearest speed-up it can reach and still come back from to `padX` before the pads at `padZ`; else
// `padX`.
float SpeedUpChaseX(const MapControll& section, engine::Vector3 runner, float padX, float padZ,
                    RunnerPace pace);

}  // namespace game
