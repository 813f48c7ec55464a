/*
 * Builds tweens of widget properties, each from a getter, a setter, an end value and a duration
 * handed to Tweens::To. The widget is passed as the tween's target, and the lambdas hold it as a
 * raw pointer, so they may run only while it lives. Present turns a null widget away before a
 * lambda can capture it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Takes a plain pointer so one check serves every widget type; `what` names the calling method in
// the log.
bool Present(const void* target, const char* what) {
    if (target) return true;
    Debug::LogWarning(fmt::format("UiTweens::{}: no target", what));
    return false;
}

}  // namespace

Tween UiTweens::FillAmount(Image* image, float end, float duration) {
    if (!Present(image, "FillAmount")) return {};
    return Tweens::To(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end,
        duration);
}

Tween UiTweens::Fade(CanvasGroup* group, float end, float duration) {
    if (!Present(group, "Fade")) return {};
    return Tweens::To(
        group, [group] { return group->alpha; }, [group](float v) { group->alpha = v; }, end, duration);
}

Tween UiTweens::Fade(Graphic* graphic, float end, float duration) {
    if (!Present(graphic, "Fade")) return {};
    // Writes the alpha alone and leaves red, green and blue to others. ColorTo writes the alpha
    // too, so the two would overwrite each other on one graphic.
    return Tweens::To(
        graphic, [graphic] { return graphic->color.a; }, [graphic](float v) { graphic->color.a = v; }, end,
        duration);
}

Tween UiTweens::ColorTo(Graphic* graphic, Color end, float duration) {
    if (!Present(graphic, "ColorTo")) return {};
    // The std::function types state the value type, since a template can't deduce it from a bare
    // lambda.
    return Tweens::To(graphic, std::function<Color()>([graphic] { return graphic->color; }),
                      std::function<void(Color)>([graphic](Color c) { graphic->color = c; }), end, duration);
}

// Writes both axes at once, so it conflicts with an AnchorPosX or AnchorPosY running on the same
// rectangle.
Tween UiTweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    if (!Present(rect, "AnchorPos")) return {};
    return Tweens::To(rect, std::function<Vector2()>([rect] { return rect->anchoredPosition(); }),
                      std::function<void(Vector2)>([rect](Vector2 v) { rect->SetAnchoredPosition(v); }), end,
                      duration);
}

// One axis only, so another tween may drive the other.
Tween UiTweens::AnchorPosX(RectTransform* rect, float end, float duration) {
    if (!Present(rect, "AnchorPosX")) return {};
    return Tweens::To(
        rect, [rect] { return rect->anchoredPosition().x; },
        [rect](float x) { rect->SetAnchoredPositionX(x); }, end, duration);
}

// Sets y alone; paired with AnchorPosX it lets the two axes take different durations.
Tween UiTweens::AnchorPosY(RectTransform* rect, float end, float duration) {
    if (!Present(rect, "AnchorPosY")) return {};
    return Tweens::To(
        rect, [rect] { return rect->anchoredPosition().y; },
        [rect](float y) { rect->SetAnchoredPositionY(y); }, end, duration);
}

Tween UiTweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    if (!Present(rect, "SizeDelta")) return {};
    return Tweens::To(rect, std::function<Vector2()>([rect] { return rect->sizeDelta(); }),
                      std::function<void(Vector2)>([rect](Vector2 v) { rect->SetSizeDelta(v); }), end,
                      duration);
}

}  // namespace engine
