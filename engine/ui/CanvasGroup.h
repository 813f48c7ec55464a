#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a whole UI subtree: the effective alpha of every graphic below is the
// product of the group alphas above it; a group that is not interactable disables the
// widgets below it, and one that does not block raycasts lets pointers pass through its
// graphics. ignoreParentGroups stops the groups further up from applying.
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    // The combined state of the enabled groups on `go` and its ancestors.
    static State EffectiveFor(const GameObject* go);
    // This group applied below `above` (the state of the groups over it).
    State Apply(State above) const;

    // Every group of the current engine, in creation order (what a kept UI walk compares).
    static const std::vector<CanvasGroup*>& All();

private:
    size_t instanceSlot_ = SIZE_MAX;
};

}  // namespace engine
