/*
 * Flattens the active canvases into one back-to-front list of graphics and finds the front-most
 * one under a point. For each layer, Collect syncs the layout, gathers the group state and clip
 * its ancestors impose, and starts a Walker that goes down the tree adding nodes. State and clip
 * are passed by value, so a group or mask affects its own object and subtree but not its siblings.
 * Raycast and Corners read rectangles without syncing them, so they depend on a Collect before
 * them.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {

// Rectangles that don't meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool IsGoingAway(const GameObject* go) {
    return go->IsDestroyRequested();
}

}  // namespace

// The walk of one layer. `tints` lasts for the whole walk, so a Selectable can tint a graphic
// further down, as long as it is visited no later than that graphic.
struct UiTree::Walker {
    std::vector<UiNode>& out;
    Canvas* layer = nullptr;
    std::unordered_map<const Graphic*, const Selectable*> tints;
    UiKinds& kinds = UiKinds::Current();

    void Visit(GameObject* go, CanvasGroup::State state, bool clipped, Rect clip) {
        if (!go->activeInHierarchy() || IsGoingAway(go)) return;
        // The layer's own object is exempt: its canvas may override sorting too, and the test
        // below would then end the walk at its root.
        if (go != layer->gameObject()) {
            Canvas* c = nullptr;  // the first Canvas, as GetComponent finds it
            for (const auto& comp : go->components())
                if (kinds.Of(comp.get()) & UiKinds::kCanvas) {
                    c = static_cast<Canvas*>(comp.get());
                    break;
                }
            if (c && c->isActiveAndEnabled() && c->overrideSorting) return;  // its own layer
        }
        Transform* tr = go->transform();
        auto* rt = tr && (kinds.Of(tr) & UiKinds::kRectTransform) ? static_cast<RectTransform*>(tr) : nullptr;
        // Synced on the way down, parent before child, and ahead of the unsynced corner read
        // below.
        if (rt) rt->SyncSelf();
        // Groups, masks and tints are settled in this pass before the next one adds nodes, so a
        // mask listed after an image on the same object still clips it.
        for (const auto& comp : go->components()) {
            Component* c = comp.get();
            if (!c->enabled() || c->IsDestroyRequested()) continue;
            const uint8_t kind = kinds.Of(c);
            if (kind & UiKinds::kCanvasGroup) {
                state = static_cast<CanvasGroup*>(c)->Apply(state);
            } else if ((kind & UiKinds::kRectMask) && rt) {
                rt->MarkClips();
                Vector3 k[4];
                rt->CornersUnsynced(k);
                // The clip is the upright box around the corners, so a turned mask clips more
                // loosely than its shape: 100 × 100 at 45 degrees clips to about 141 × 141.
                float x0 = std::min({k[0].x, k[1].x, k[2].x, k[3].x});
                float x1 = std::max({k[0].x, k[1].x, k[2].x, k[3].x});
                float y0 = std::min({k[0].y, k[1].y, k[2].y, k[3].y});
                float y1 = std::max({k[0].y, k[1].y, k[2].y, k[3].y});
                Rect r{x0, y0, x1 - x0, y1 - y0};
                clip = clipped ? Intersect(clip, r) : r;
                clipped = true;
            } else if (kind & UiKinds::kSelectable) {
                auto* s = static_cast<Selectable*>(c);
                if (Graphic* t = s->target()) tints[t] = s;
            }
        }
        for (const auto& comp : go->components()) {
            if (!(kinds.Of(comp.get()) & UiKinds::kGraphic)) continue;
            auto* g = static_cast<Graphic*>(comp.get());
            if (!g->enabled() || g->IsDestroyRequested()) continue;
            if (!rt) {  // a graphic needs a rectangle to draw in
                if (!g->warnedNoRect_)
                    Debug::LogWarning(
                        fmt::format("UI graphic on '{}' has no RectTransform; not drawn", go->name));
                // Kept on the graphic, so the warning comes once and not on every Collect.
                g->warnedNoRect_ = true;
                continue;
            }
            UiNode n;
            n.graphic = g;
            n.rect = rt;
            n.layer = layer;
            n.group = state;
            n.clipped = clipped;
            n.clip = clip;
            auto it = tints.find(g);
            n.tintedBy = it == tints.end() ? nullptr : it->second;
            out.push_back(n);
        }
        // Children follow their parent's own graphics in the list and so draw over them.
        for (GameObject* child : go->children())
            Visit(child, state, clipped, clip);
    }
};

void UiTree::Collect(std::vector<UiNode>& out) {
    out.clear();
    for (Canvas* layer : Canvas::SortedLayers()) {
        GameObject* go = layer->gameObject();
        RectTransform* rt = layer->rectTransform();
        if (!rt) continue;
        rt->SyncLayout();
        // A nested layer inherits the groups and masks of the tree it sits in.
        CanvasGroup::State state;
        bool clipped = false;
        Rect clip;
        if (GameObject* p = go->parent()) {
            state = CanvasGroup::EffectiveFor(p);
            // Goes from the nearest ancestor up, while Visit goes down; intersection gives the
            // same clip in either order.
            for (GameObject* a = p; a; a = a->parent()) {
                auto* mask = a->GetComponent<RectMask>();
                auto* art = dynamic_cast<RectTransform*>(a->transform());
                if (!mask || !mask->enabled() || !art) continue;
                art->MarkClips();
                Rect r = art->ScreenRect();
                clip = clipped ? Intersect(clip, r) : r;
                clipped = true;
            }
        }
        Walker w{out, layer, {}};
        w.Visit(go, state, clipped, clip);
    }
}

const UiNode* UiTree::Raycast(const std::vector<UiNode>& nodes, Vector2 screen) {
    // The list is back to front, so the first hit from its end is the top one. The result points
    // into `nodes` and lasts only until that list changes.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& n = *it;
        if (!n.graphic->raycastTarget || !n.group.blocksRaycasts || n.group.alpha <= 0.f) continue;
        if (n.clipped && !n.clip.Contains(screen)) continue;
        Vector2 local;
        // Tested in the rectangle's local space, so a turned graphic is hit on its real shape, not
        // on its bounding box.
        if (n.rect->ScreenToLocalUnsynced(screen, local) && n.rect->rect().Contains(local)) return &n;
    }
    return nullptr;
}

void UiTree::Corners(const UiNode& node, Vector3 out[4]) {
    node.rect->CornersUnsynced(out);
}

}  // namespace engine
