#pragma once

#include "engine/render/IRenderBackend.h"

namespace platform {

// Headless back end: draws nothing and keeps the counts of the last frame it was given.
class NullRenderer : public engine::IRenderBackend {
public:
    struct Stats {
        int frames = 0;  // frames rendered so far
        int frame = 0;   // engine frame of the last list
        bool hasCamera = false;
        bool hasUi = false;
        int meshes = 0;
        int culledMeshes = 0;
        int sprites = 0;
        int texts = 0;
        int particles = 0;
    };

    void Render(const engine::DrawList& list) override;
    const Stats& stats() const { return stats_; }

private:
    Stats stats_;
};

}  // namespace platform
