#include "engine/assets/ImageDecoder.h"

#include <cstring>

#include <fmt/format.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

std::shared_ptr<Texture2D> ImageDecoder::Decode(std::string_view bytes, const Limits& limits,
                                                std::string& error, std::string name) {
    if (bytes.empty()) {
        error = "empty image";
        return nullptr;
    }
    if (bytes.size() > limits.maxBytes || bytes.size() > size_t(INT32_MAX)) {
        error = fmt::format("image of {} bytes is over the cap of {}", bytes.size(), limits.maxBytes);
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = int(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        error = fmt::format("not a PNG or JPEG image ({})", stbi_failure_reason());
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) {
        error =
            fmt::format("image of {}x{} is over the cap of {}x{}", w, h, limits.maxWidth, limits.maxHeight);
        return nullptr;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        error = fmt::format("image does not decode ({})", stbi_failure_reason());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(w, h, std::move(name));
    std::vector<uint8_t>& out = texture->MutablePixels();
    const size_t row = size_t(w) * 4;
    // Textures keep the bottom row first.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + size_t(h - 1 - y) * row, pixels + size_t(y) * row, row);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
