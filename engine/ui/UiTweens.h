#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// UI tweens on the tween module's generic To(); each dies with its widget. A missing
// widget is logged and gives an empty handle.
class UiTweens {
public:
    static Tween FillAmount(Image* image, float end, float duration);
    static Tween Fade(CanvasGroup* group, float end, float duration);
    static Tween Fade(Graphic* graphic, float end, float duration);
    static Tween ColorTo(Graphic* graphic, Color end, float duration);
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float end, float duration);
    static Tween AnchorPosY(RectTransform* rect, float end, float duration);
    static Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
};

}  // namespace engine
