#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The current frame's pixels, RGBA8 with the top row first.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // (x, y) from the top-left; out of range reads as transparent black.
    const uint8_t* At(int x, int y) const;
};

class Screenshot {
public:
    // Reads the frame drawn since the last swap (call before presenting it).
    static FrameImage ReadFramebuffer(int width, int height);
    // Never creates folders. False with the reason in `error` when the file cannot be written whole.
    static bool SavePng(const FrameImage& image, const std::string& path, std::string* error = nullptr);
    static bool Capture(int width, int height, const std::string& path);
    // "screenshot-<n>.png" in `dir`, with the first n not yet taken.
    static std::string NextPath(const std::string& dir);
};

}  // namespace platform
