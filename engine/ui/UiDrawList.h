#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// Geometry shared by UI quads and texts, in screen pixels (origin bottom-left).
struct UiPlacement {
    Rect rect;  // unrotated rectangle around `center`
    Vector2 center;
    float rotation = 0.f;  // degrees counter-clockwise about the centre
    Vector3 corners[4];    // bl, tl, tr, br with rotation and scale applied
    bool clipped = false;
    Rect clip;  // scissor rectangle when clipped
};

// An image, raw image or plain colour rectangle.
struct UiQuad : UiPlacement {
    Color color;                         // with the effective alpha and the widget tint
    SpritePtr sprite;                    // Image
    std::shared_ptr<Texture2D> texture;  // the sprite's texture, or the RawImage's
    Rect uv{0.f, 0.f, 1.f, 1.f};         // normalised texture coordinates
    Image::Type type = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool pressed = false;  // the quad shows a widget held down
    Handle<Graphic> source;
};

struct UiText : UiPlacement {
    std::string text;
    float fontSize = 0.f;  // pixels
    bool bestFit = false;
    float minSize = 0.f, maxSize = 0.f;  // pixels, for best fit
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool italic = false;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.f;
    Handle<Graphic> source;
};

// What the UI draws this frame, back to front. `order` interleaves the two lists; each
// list on its own is back to front as well.
struct UiDrawList {
    enum class Kind : uint8_t { Quad, Text };
    struct Item {
        Kind kind;
        uint32_t index;
    };
    std::vector<UiQuad> quads;
    std::vector<UiText> texts;
    std::vector<Item> order;

    void Clear() {
        quads.clear();
        texts.clear();
        order.clear();
    }
};

}  // namespace engine
