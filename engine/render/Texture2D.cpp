#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace engine {
namespace {
// Pictures are also decoded on worker threads.
std::atomic<uint64_t> g_nextUid{1};
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      name_(std::move(name)),
      pixels_(size_t(width_) * size_t(height_) * 4, 255),
      uid_(g_nextUid++) {}

Texture2D::Texture2D(int width, int height, std::string name, Painter painter)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      name_(std::move(name)),
      painter_(std::move(painter)),
      uid_(g_nextUid++) {}

void Texture2D::Paint() const {
    // Taken out first: a painter that reads its own texture sees the blank image, not a loop.
    Painter painter = std::move(painter_);
    painter_ = nullptr;
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 255);
    painter(pixels_);
    assert(pixels_.size() == size_t(width_) * size_t(height_) * 4 && "a painter changed the image size");
    pixels_.resize(size_t(width_) * size_t(height_) * 4, 255);
}

std::vector<uint8_t>& Texture2D::MutablePixels() {
    if (painter_) Paint();
    ++version_;
    return pixels_;
}

void Texture2D::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (painter_) Paint();
    size_t i = (size_t(y) * size_t(width_) + size_t(x)) * 4;
    pixels_[i] = r, pixels_[i + 1] = g, pixels_[i + 2] = b, pixels_[i + 3] = a;
    ++version_;
}

Texture2D::Rgba Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    if (painter_) Paint();
    size_t i = (size_t(y) * size_t(width_) + size_t(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

}  // namespace engine
