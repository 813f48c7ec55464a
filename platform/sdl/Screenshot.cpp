/*
 * Turns the frame in the GL framebuffer into a PNG on disk. ReadFramebuffer copies the pixels into
 * a top-down FrameImage, SavePng encodes that through a memory-backed SDL stream before it writes
 * the file, and Capture chains the two. A failed read travels as an empty image, which SavePng
 * refuses. Reading needs a current GL context, while saving works from plain memory.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/FileOutput.h"

namespace platform {

// The pointer reaches four bytes, R, G, B, A, and holds until rgba changes. With width 10, pixel
// (2, 1) starts at (1 * 10 + 2) * 4 = byte 48.
const uint8_t* FrameImage::At(int x, int y) const {
    static const uint8_t kNone[4] = {0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= width || y >= height) return kNone;
    return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
}

FrameImage Screenshot::ReadFramebuffer(int width, int height) {
    FrameImage image;
    if (width <= 0 || height <= 0) return image;
    std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 4);
    // Rows must be packed tightly to fit bottomUp: at an alignment of 8, a 3-pixel row of 12 bytes
    // would be padded to 16 and run past the buffer.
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

namespace {

// A growable in-memory file for SDL_image to write the PNG into.
struct MemoryFile {
    std::vector<uint8_t> bytes;
    size_t at = 0;
};

MemoryFile& Of(SDL_RWops* rw) {
    return *static_cast<MemoryFile*>(rw->hidden.unknown.data1);
}

// The stream borrows file, which must outlive it; closing frees the SDL_RWops and leaves the bytes
// for the caller.
SDL_RWops* OpenMemoryFile(MemoryFile& file) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &file;
    rw->size = [](SDL_RWops* r) -> Sint64 { return Sint64(Of(r).bytes.size()); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        MemoryFile& f = Of(r);
        Sint64 base = whence == RW_SEEK_CUR   ? Sint64(f.at)
                      : whence == RW_SEEK_END ? Sint64(f.bytes.size())
                                              : 0;
        if (base + offset < 0) return -1;
        f.at = size_t(base + offset);
        return Sint64(f.at);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
        MemoryFile& f = Of(r);
        const size_t n = size * count;
        // Overwriting inside the file must not shrink it: 4 bytes written at 8 of a 10-byte file
        // grow it to 12, at 2 they leave it at 10.
        if (f.bytes.size() < f.at + n) f.bytes.resize(f.at + n);
        std::memcpy(f.bytes.data() + f.at, data, n);
        f.at += n;
        return count;
    };
    rw->close = [](SDL_RWops* r) -> int {
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

}  // namespace

bool Screenshot::SavePng(const FrameImage& image, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& reason) {
        engine::Debug::LogWarning("screenshot: cannot write " + path + ": " + reason);
        if (error) *error = reason;
        return false;
    };
    if (image.empty()) return fail("no frame to save");
    // The surface borrows these pixels, so the copy has to live until SDL_FreeSurface; it also
    // leaves the caller's image untouched.
    std::vector<uint8_t> opaque = image.rgba;
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;  // a window has no see-through pixels
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    // Encoded in memory, then written with every step checked: the folder is never created, and a
    // full disk is a failure rather than a truncated picture.
    MemoryFile png;
    SDL_RWops* rw = OpenMemoryFile(png);
    // The final 1 makes SDL_image close rw, so it is not freed here.
    const bool encoded = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) return fail(std::string("encoding failed: ") + IMG_GetError());
    std::string reason;
    if (!engine::FileOutput::Write(path, {reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size()},
                                   &reason))
        return fail(reason);
    engine::Debug::Log("screenshot: wrote " + path);
    return true;
}

bool Screenshot::Capture(int width, int height, const std::string& path) {
    return SavePng(ReadFramebuffer(width, height), path);
}

// Gaps are reused: with 1 and 3 present the answer is 2. Nothing is reserved, so two calls without
// a save between them give the same path. A failed existence check counts as not taken.
std::string Screenshot::NextPath(const std::string& dir) {
    std::filesystem::path base = dir.empty() ? std::filesystem::path(".") : std::filesystem::path(dir);
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto candidate = base / ("screenshot-" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(candidate, ec)) return candidate.string();
    }
}

}  // namespace platform
