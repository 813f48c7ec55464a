#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// A sprite over the whole of each library texture, same name, pivot in the middle, 100 pixels
// per unit. Unknown names get the missing-texture sprite (logged once by the texture library).
class SpriteLibrary {
public:
    static SpritePtr Get(std::string_view name);
    static const SpritePtr& Missing();
    static void Forget(std::string_view name);
    static void Clear();
};

}  // namespace engine
