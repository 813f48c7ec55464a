#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

// The texture a decoder writes into, with a pointer to each row in the order decoders write them:
// the top row first (textures keep the bottom row first).
struct PictureRows {
    std::shared_ptr<Texture2D> texture;
    std::vector<uint8_t*> rows;

    void Allocate(int width, int height, std::string name) {
        texture = std::make_shared<Texture2D>(width, height, std::move(name));
        std::vector<uint8_t>& out = texture->MutablePixels();
        rows.resize(size_t(height));
        const size_t row = size_t(width) * 4;
        for (int y = 0; y < height; ++y)
            rows[size_t(y)] = out.data() + size_t(height - 1 - y) * row;
    }
};

}  // namespace engine
