#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour when it has none), drawn whole or partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin per method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Simple images keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number is refused with a warning.
    void SetFillAmount(float v);

    // Sizes the rectangle to the sprite's pixel size (one pixel per canvas unit at the
    // reference 100 pixels per unit).
    void SetNativeSize();

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine
