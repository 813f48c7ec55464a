#include "app/WindowHeap.h"

#include <malloc.h>

namespace app {

namespace {

// At or above this a block is mapped on its own and unmapped when freed: sounds and pictures,
// not the small objects of a frame.
constexpr int kMmapThresholdBytes = 1 << 20;
// Free memory at the heap's top kept for the next frame's needs rather than given back at
// every free; AfterFrame hands back the rest.
constexpr int kTrimThresholdBytes = 8 << 20;

}  // namespace

void WindowHeap::Settle() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
#endif
}

void WindowHeap::AfterFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (std::chrono::duration<double>(now - lastTrim_).count() < kTrimSeconds) return;
    lastTrim_ = now;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace app
