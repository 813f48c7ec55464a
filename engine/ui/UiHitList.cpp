/*
 * Answers which object lies under a screen point from a cached list of nodes. Hit compares the
 * present state with the snapshot taken at the last collection and walks the UI again only on a
 * difference. The nodes and the snapshot belong together, so Collect refreshes them all.
 */
#include "engine/ui/UiHitList.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiHitList::Key UiHitList::CurrentKey() {
    const Engine& e = Engine::Current();
    return {e.layoutVersion(), e.hierarchyVersion(), Screen::width, Screen::height};
}

UiHitList::CanvasFields UiHitList::FieldsOf(const Canvas& c) {
    return {&c, c.referenceResolution, c.matchWidthOrHeight, c.sortingOrder, c.overrideSorting};
}

UiHitList::GroupFields UiHitList::FieldsOf(const CanvasGroup& g) {
    return {&g, g.alpha, g.interactable, g.blocksRaycasts, g.ignoreParentGroups};
}

// Counts are compared first so that the indexed loops stay in range. Entries are matched by
// position and include the object's address, so a reordered list or a replaced canvas also forces
// a new walk.
bool UiHitList::Kept() const {
    if (!collected_ || !(CurrentKey() == key_)) return false;
    const std::vector<Canvas*>& canvases = Canvas::Enabled();
    if (canvases.size() != canvases_.size()) return false;
    for (size_t i = 0; i < canvases.size(); ++i)
        if (!(FieldsOf(*canvases[i]) == canvases_[i])) return false;
    const std::vector<CanvasGroup*>& groups = CanvasGroup::All();
    if (groups.size() != groups_.size()) return false;
    for (size_t i = 0; i < groups.size(); ++i)
        if (!(FieldsOf(*groups[i]) == groups_[i])) return false;
    return true;
}

void UiHitList::Collect() {
    UiTree::Collect(nodes_);
    // Taken after the walk: laying out may itself move rectangles.
    key_ = CurrentKey();
    canvases_.clear();
    for (const Canvas* c : Canvas::Enabled())
        canvases_.push_back(FieldsOf(*c));
    groups_.clear();
    for (const CanvasGroup* g : CanvasGroup::All())
        groups_.push_back(FieldsOf(*g));
    collected_ = true;
}

GameObject* UiHitList::Hit(Vector2 screen) {
    if (!Kept()) Collect();
    const UiNode* hit = UiTree::Raycast(nodes_, screen);
    return hit ? hit->graphic->gameObject() : nullptr;
}

void UiHitList::Clear() {
    nodes_.clear();
    canvases_.clear();
    groups_.clear();
    // This alone forces the next Hit to collect again, whatever key_ still holds.
    collected_ = false;
}

}  // namespace engine
