#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// CPU-side RGBA8 image. Back ends upload it and re-upload when `version` changes.
// Row 0 is the bottom row (GL upload order, so pixel (0, 0) sits at uv (0, 0)).
class Texture2D {
public:
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };

    Texture2D(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& MutablePixels();  // bumps version
    uint64_t version() const { return version_; }
    // Unique for the life of the process: back ends key their caches by it, never by address.
    uint64_t uid() const { return uid_; }
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // Coordinates are clamped to the image.
    Rgba GetPixel(int x, int y) const;

private:
    int width_, height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    uint64_t uid_;
};

}  // namespace engine
