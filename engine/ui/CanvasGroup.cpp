/*
 * Combines the alpha, interactable and raycast settings of nested groups, and keeps a list of the
 * engine's CanvasGroup instances. Constructor and destructor maintain that list through a slot
 * stored in each group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/InstanceList.h"

namespace engine {
namespace {

InstanceList<CanvasGroup>& Groups() {
    return Engine::Current().Owned<InstanceList<CanvasGroup>>();
}

}  // namespace

CanvasGroup::CanvasGroup() {
    Groups().Add(this, instanceSlot_);
}

CanvasGroup::~CanvasGroup() {
    Groups().Remove(this, instanceSlot_);
}

const std::vector<CanvasGroup*>& CanvasGroup::All() {
    InstanceList<CanvasGroup>& list = Groups();
    // Compact gets a reference to each group's slot, so it can update the slots as entries move.
    list.Compact([](CanvasGroup* g) -> size_t& { return g->instanceSlot_; });
    return list.items();
}

// Goes one step down the tree: alpha 0.5 under 0.5 gives 0.25.
CanvasGroup::State CanvasGroup::Apply(State above) const {
    if (ignoreParentGroups) above = {};
    return {above.alpha * Mathf::Clamp01(alpha), above.interactable && interactable,
            above.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::EffectiveFor(const GameObject* go) {
    State s;
    for (const GameObject* g = go; g; g = g->parent()) {
        for (const auto& c : g->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            s.alpha *= Mathf::Clamp01(group->alpha);
            s.interactable = s.interactable && group->interactable;
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
            // Checked after this group's own values are counted, so only what lies further up is
            // ignored.
            if (group->ignoreParentGroups) return s;
        }
    }
    return s;
}

}  // namespace engine
