#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// CPU-side RGBA8 image. Back ends upload it and re-upload when `version` changes.
class Texture2D {
public:
    Texture2D(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& MutablePixels();  // bumps version
    uint64_t version() const { return version_; }
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

private:
    int width_, height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
