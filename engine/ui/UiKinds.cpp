/*
 * Keeps a table, indexed by instance id, of which UI types a component is. AsRect and CanvasOn ask
 * Of, which goes to Entry; Entry runs the dynamic_casts when a slot's generation differs from the
 * component's, and otherwise returns the stored answer. With no engine running there is no table
 * to ask, so both look the type up directly.
 */
#include "engine/ui/UiKinds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

UiKinds& UiKinds::Current() {
    return Engine::Current().Owned<UiKinds>();
}

RectTransform* UiKinds::AsRect(const Transform* t) {
    auto* m = const_cast<Transform*>(t);
    if (!m) return nullptr;
    if (!Engine::HasCurrent()) return dynamic_cast<RectTransform*>(m);
    // The bit was set by a successful dynamic_cast in Entry, which is what makes the unchecked
    // static_cast valid.
    return Current().Of(m) & kRectTransform ? static_cast<RectTransform*>(m) : nullptr;
}

Canvas* UiKinds::CanvasOn(const GameObject& go) {
    if (!Engine::HasCurrent()) return go.GetComponent<Canvas>();
    UiKinds& kinds = Current();
    for (const auto& c : go.components())
        if (kinds.Of(c.get()) & kCanvas) return static_cast<Canvas*>(c.get());
    return nullptr;
}

// The reference points into known_, which a later call may grow and move, so it must be read
// before asking about another component.
const UiKinds::Known& UiKinds::Entry(const Component* c) {
    const uint32_t id = c->GetInstanceID();
    const uint32_t generation = c->generation();
    if (id >= known_.size()) known_.resize(id + 1);
    Known& k = known_[id];
    if (k.generation == generation) return k;
    auto* m = const_cast<Component*>(c);
    k.generation = generation;
    k.kinds =
        (dynamic_cast<CanvasGroup*>(m) ? kCanvasGroup : 0) | (dynamic_cast<RectMask*>(m) ? kRectMask : 0) |
        (dynamic_cast<Selectable*>(m) ? kSelectable : 0) | (dynamic_cast<Graphic*>(m) ? kGraphic : 0) |
        (dynamic_cast<Canvas*>(m) ? kCanvas : 0) | (dynamic_cast<RectTransform*>(m) ? kRectTransform : 0);
    k.handler = dynamic_cast<PointerHandler*>(m);
    return k;
}

}  // namespace engine
