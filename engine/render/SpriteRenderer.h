#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite on a quad in the world (bars over heads, flat decals). `size` is the drawn size in
// world units; the sprite's pivot sits at the object's position.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    explicit SpriteRenderer(SpritePtr s);
    ~SpriteRenderer() override;

    SpritePtr sprite;
    Color color = Color::white();
    Vector2 size{1.f, 1.f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

private:
    friend class RenderWorld;
    static InstanceList<SpriteRenderer>& Instances();
    size_t instanceSlot_ = SIZE_MAX;
};

}  // namespace engine
