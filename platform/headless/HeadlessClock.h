#pragma once

namespace platform {

// Headless runs advance by a fixed 1/60 s so the same seed and input replay exactly.
struct HeadlessClock {
    static constexpr float kFrameSeconds = 1.f / 60.f;
    float Next() const { return kFrameSeconds; }
};

}  // namespace platform
