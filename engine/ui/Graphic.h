#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class Canvas;

// Something drawn in a UI rectangle. raycastTarget makes it catch pointers (and block
// what lies under it); the element's own colour alpha does not matter for that, so a
// transparent full-screen image still catches taps.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Colour alpha times the canvas groups above.
    float EffectiveAlpha() const;
    // Sets the colour's alpha (fades).
    void SetAlpha(float a) { color.a = a; }

private:
    friend class UiTree;
    bool warnedNoRect_ = false;
};

}  // namespace engine
