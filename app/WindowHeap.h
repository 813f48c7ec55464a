#pragma once

#include <chrono>

namespace app {

// glibc's allocator over a long window session. Its mmap threshold rises after the first large
// free, so later large buffers (converted sounds, textures, the rasteriser's bins) come from the
// heap and their pages stay when they are freed; and the churn of frames and level loads leaves
// free pages inside the heap that free() never hands back (only the heap's top is trimmed). The
// threshold is fixed at start-up, and every `kTrimSeconds` the free pages inside the heap go back
// to the system (madvise; 0.2 to 1 ms, 10 ms after a level load).
class WindowHeap {
public:
    static constexpr double kTrimSeconds = 1.0;

    // Once, before the window front end boots.
    static void Settle();

    // After each frame: trims when kTrimSeconds have passed since the last trim.
    void AfterFrame();

private:
    std::chrono::steady_clock::time_point lastTrim_ = std::chrono::steady_clock::now();
};

}  // namespace app
