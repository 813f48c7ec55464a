#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture (or the uvRect part of it, in normalised coordinates), e.g. a
// downloaded picture or a video frame.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    // Sizes the rectangle to the texture's pixels covered by uvRect.
    void SetNativeSize();
};

}  // namespace engine
