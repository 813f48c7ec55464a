#pragma once

#include <cstdint>

#include "app/replay/ReplayFile.h"

namespace app {

// The state a replay checks: what a player would notice first when playback went astray.
class ReplayState {
public:
    // Frames between checkpoints (3 s at 60 frames a second).
    static constexpr int64_t kCheckpointFrames = 180;

    static ReplayCheckpoint Capture(int64_t frame);
};

}  // namespace app
