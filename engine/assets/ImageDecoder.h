#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace engine {

// PNG (libpng) and JPEG (libjpeg-turbo) bytes from outside (downloaded pictures) into a texture.
// The header is read first, so a picture that claims more pixels than allowed is refused before
// anything is allocated for it; a PNG whose data inflates past what its header needs is refused
// after inflating no more than that. Safe to call from any thread.
class ImageDecoder {
public:
    struct Limits {
        size_t maxBytes = 4u << 20;
        int maxWidth = 2048;
        int maxHeight = 2048;
    };

    // Null with `error` set when the bytes are too many, not PNG/JPEG, too large or broken.
    static std::shared_ptr<Texture2D> Decode(std::string_view bytes, const Limits& limits, std::string& error,
                                             std::string name = {});
};

}  // namespace engine
