#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace platform {

const uint8_t* FrameImage::At(int x, int y) const {
    static const uint8_t kNone[4] = {0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= width || y >= height) return kNone;
    return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
}

FrameImage Screenshot::ReadFramebuffer(int width, int height) {
    FrameImage image;
    if (width <= 0 || height <= 0) return image;
    std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (glGetError() != GL_NO_ERROR) {
        engine::Debug::LogWarning("screenshot: reading the frame failed");
        return image;
    }
    // GL rows start at the bottom; images start at the top.
    image.width = width;
    image.height = height;
    image.rgba.resize(bottomUp.size());
    const size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * row, bottomUp.data() + size_t(height - 1 - y) * row, row);
    return image;
}

bool Screenshot::SavePng(const FrameImage& image, const std::string& path) {
    if (image.empty()) {
        engine::Debug::LogWarning("screenshot: no frame to save to " + path);
        return false;
    }
    std::vector<uint8_t> opaque = image.rgba;
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;  // a window has no see-through pixels
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Debug::LogWarning(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok)
        engine::Debug::LogWarning("screenshot: cannot write " + path + ": " + IMG_GetError());
    else
        engine::Debug::Log("screenshot: wrote " + path);
    return ok;
}

bool Screenshot::Capture(int width, int height, const std::string& path) {
    return SavePng(ReadFramebuffer(width, height), path);
}

std::string Screenshot::NextPath(const std::string& dir) {
    std::filesystem::path base = dir.empty() ? std::filesystem::path(".") : std::filesystem::path(dir);
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto candidate = base / ("screenshot-" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(candidate, ec)) return candidate.string();
    }
}

}  // namespace platform
