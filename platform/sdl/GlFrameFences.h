#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>

namespace platform {

// Keeps the CPU at most `kInFlight` frames ahead of the GPU. Software GL queues a frame's
// commands and their buffers until it rasterises them; without a wait, a fast game loop piles
// up frames (and memory) faster than the rasteriser drains them.
class GlFrameFences {
public:
    static constexpr int kInFlight = 2;

    GlFrameFences() = default;
    ~GlFrameFences();
    GlFrameFences(const GlFrameFences&) = delete;
    GlFrameFences& operator=(const GlFrameFences&) = delete;

    // Before a frame's first command: waits for the frame `kInFlight` frames back.
    void WaitForSlot();
    // After a frame's last command.
    void EndFrame();
    // Frames whose wait gave up (a stuck driver); the game goes on without the bound.
    int timeouts() const { return timeouts_; }

private:
    std::array<GLsync, kInFlight> fences_{};
    int next_ = 0;
    int timeouts_ = 0;
};

}  // namespace platform
