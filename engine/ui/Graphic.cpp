/*
 * Lookups from a graphic to its rectangle, its canvas and its faded alpha, computed on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    // Starts at the graphic's own object; a disabled canvas is passed over for one further up.
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (Canvas* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::EffectiveFor(gameObject()).alpha;
}

}  // namespace engine
