#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// CPU-side RGBA8 image. Back ends upload it and re-upload when `version` changes.
// Row 0 is the bottom row (GL upload order, so pixel (0, 0) sits at uv (0, 0)).
// A texture may be made with a painter instead of pixels: its size is known at once and the
// pixels are painted the first time anyone reads or writes them, so a run that never draws
// (headless) never pays for them.
class Texture2D {
public:
    // Fills the width × height × 4 bytes it is given (they start white and opaque).
    using Painter = std::function<void(std::vector<uint8_t>& rgba)>;

    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };

    Texture2D(int width, int height, std::string name = {});
    Texture2D(int width, int height, std::string name, Painter painter);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    const std::vector<uint8_t>& pixels() const {
        if (painter_) Paint();
        return pixels_;
    }
    // Whether the pixels exist yet (false while a painter waits for the first read).
    bool painted() const { return !painter_; }
    std::vector<uint8_t>& MutablePixels();  // bumps version
    uint64_t version() const { return version_; }
    // Unique for the life of the process: back ends key their caches by it, never by address.
    uint64_t uid() const { return uid_; }
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // Coordinates are clamped to the image.
    Rgba GetPixel(int x, int y) const;

private:
    void Paint() const;

    int width_, height_;
    std::string name_;
    mutable std::vector<uint8_t> pixels_;
    mutable Painter painter_;
    uint64_t version_ = 1;
    uint64_t uid_;
};

}  // namespace engine
