#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture used by UI images; shared, so screens can swap icons cheaply.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // pixels within the texture
    Vector2 pivot{0.5f, 0.5f};  // normalised
    float pixelsPerUnit = 100.f;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
