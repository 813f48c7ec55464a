/*
 * Turns a handle's id into the core it names, or null, so callers need just one null test. The
 * casts accept null too and can wrap Live directly.
 */
#include "engine/tween/TweenLookup.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween_lookup {

TweenCore* Live(const TweenId& id) {
    // Serials start at 1, so 0 marks an empty handle.
    if (id.serial == 0) return nullptr;
    TweenManager* m = TweenManager::Find(false);
    return m ? m->Resolve(id) : nullptr;
}

TweenCore* Controllable(const TweenId& id, const char* what) {
    TweenCore* c = Live(id);
    if (!c) return nullptr;
    if (c->parent) {
        Debug::LogWarning(
            fmt::format("Tween.{}: the tween is driven by its sequence; control the sequence", what));
        return nullptr;
    }
    return c->CheckTargets() ? c : nullptr;
}

TweenerCore* AsTweener(TweenCore* c) {
    // The static_cast relies on every core that is not a sequence being a TweenerCore; another
    // direct subclass of TweenCore would break it.
    return c && !c->IsSequence() ? static_cast<TweenerCore*>(c) : nullptr;
}

SequenceCore* AsSequence(TweenCore* c) {
    return c && c->IsSequence() ? static_cast<SequenceCore*>(c) : nullptr;
}

}  // namespace engine::tween_lookup
