// Downloaded creative pictures: whatever the bytes, the decoder answers within its caps.
#include "FuzzSupport.h"
#include "engine/assets/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = FuzzText(data, size);
    engine::ImageDecoder::Limits limits;
    limits.maxWidth = limits.maxHeight = 256;
    std::string error;
    const auto texture = engine::ImageDecoder::Decode(bytes, limits, error);
    if (texture && (texture->width() > limits.maxWidth || texture->height() > limits.maxHeight))
        __builtin_trap();
    if (!texture && error.empty()) __builtin_trap();
    return 0;
}
