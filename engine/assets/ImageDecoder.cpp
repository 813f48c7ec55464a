/*
 * Checks the size of the encoded bytes, then hands them to the PNG or JPEG decoder according to
 * their content, never the name. Pixel limits are left to those decoders.
 */
#include "engine/assets/ImageDecoder.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/assets/JpegDecoding.h"
#include "engine/assets/PngDecoding.h"

namespace engine {

std::shared_ptr<Texture2D> ImageDecoder::Decode(std::string_view bytes, const Limits& limits,
                                                std::string& error, std::string name) {
    if (bytes.empty()) {
        error = "empty image";
        return nullptr;
    }
    // The cap is inclusive: with the default 4194304, that many bytes pass and 4194305 are
    // refused. INT32_MAX bounds the size even when maxBytes is larger.
    if (bytes.size() > limits.maxBytes || bytes.size() > size_t(INT32_MAX)) {
        error = fmt::format("image of {} bytes is over the cap of {}", bytes.size(), limits.maxBytes);
        return nullptr;
    }
    if (IsPng(bytes)) return DecodePng(bytes, limits, error, std::move(name));
    if (IsJpeg(bytes)) return DecodeJpeg(bytes, limits, error, std::move(name));
    error = "not a PNG or JPEG image";
    return nullptr;
}

}  // namespace engine
