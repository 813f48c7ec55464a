/*
 * Keeps the list of enabled canvases for each engine, computes how canvas units scale to screen
 * pixels, and decides what is drawn in front of what. Enabling a canvas registers it; disabling or
 * destroying it takes it out. Both ordering functions compare sortingOrder first and fall back on
 * keys built from sibling positions.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace engine {
namespace {

// The engine's enabled canvases; changed only by enable/disable, read through copies.
struct EnabledCanvases {
    // Pointers are not owned; the canvas destructor removes its own entry.
    std::vector<Canvas*> list;
};

// Needs a current engine, so code that may run without one has to check first.
std::vector<Canvas*>& Registry() {
    return Engine::Current().Owned<EnabledCanvases>().list;
}

// Sibling indices from the scene down to the object, for ordering across hierarchies.
std::vector<int> HierarchyKey(const GameObject* go) {
    // Collected from the object upwards, then reversed. The second child of the first root in
    // scene 0 gets {0, 0, 1}, and vectors compare element by element from the scene down.
    std::vector<int> key;
    for (const GameObject* g = go; g; g = g->parent()) {
        const auto& siblings = g->parent() ? g->parent()->children() : g->scene()->GetRootGameObjects();
        key.push_back(int(std::find(siblings.begin(), siblings.end(), g) - siblings.begin()));
    }
    Engine& e = Engine::Current();
    int sceneIndex = e.sceneCount();  // objects kept across loads come last
    for (int i = 0; i < e.sceneCount(); ++i)
        if (e.GetSceneAt(i) == go->scene()) sceneIndex = i;
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// The canvas whose layer draws the object: the nearest enabled one that is a root or sorts itself.
const Canvas* LayerOf(const GameObject& go) {
    // A disabled canvas, or a nested one that does not override sorting, is passed over and the
    // search goes on upwards.
    for (const GameObject* g = &go; g; g = g->parent())
        if (const Canvas* c = UiKinds::CanvasOn(*g);
            c && c->enabled() && (c->isRootCanvas() || c->overrideSorting))
            return c;
    return nullptr;
}

}  // namespace

Canvas::~Canvas() {
    Unregister();
}

void Canvas::Awake() {
    // A canvas needs a RectTransform, so one is added if the object has a plain transform. The
    // pointer is then fetched afresh for the link back to this canvas.
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
    if (auto* rt = rectTransform()) rt->canvas_ = this;
}

void Canvas::OnEnable() {
    Register();
}
void Canvas::OnDisable() {
    Unregister();
}
void Canvas::OnDestroy() {
    Unregister();
}

void Canvas::Register() {
    auto& list = Registry();
    // The search keeps a canvas from being listed twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::Unregister() {
    // A canvas may be destroyed when no engine is current. Erasing one that is not listed does
    // nothing, so repeated calls are harmless.
    if (Engine::HasCurrent()) std::erase(Registry(), this);
}

RectTransform* Canvas::rectTransform() const {
    return UiKinds::AsRect(transform());
}

Canvas* Canvas::rootCanvas() const {
    // Climbs all the way up and keeps the last enabled canvas found, so the outermost wins. With
    // none above, the canvas is its own root.
    const Canvas* root = this;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (Canvas* c = UiKinds::CanvasOn(*g); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    float w = float(Screen::width), h = float(Screen::height);
    // Empty sizes would mean dividing by zero or taking the logarithm of zero below.
    if (w <= 0.f || h <= 0.f || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) {
        if (!warnedScale_) {
            Debug::LogWarning(fmt::format("Canvas '{}': screen {}x{} or reference {}x{} is empty; scale 1",
                                          gameObject()->name, Screen::width, Screen::height,
                                          referenceResolution.x, referenceResolution.y));
            warnedScale_ = true;
        }
        return 1.f;
    }
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // With reference 1080x1920, a 2160x960 screen gives logs of 1 and -1; at match 0.5 they cancel
    // to scale 1, where averaging the ratios 2 and 0.5 would give 1.25.
    float logW = std::log2(w / referenceResolution.x);
    float logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * match);
}

// This is the live list: enabling or disabling a canvas while looping over it changes it, so copy
// it first.
const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

std::vector<Canvas*> Canvas::SortedLayers() {
    std::vector<std::pair<Canvas*, std::vector<int>>> layers;
    for (Canvas* c : Registry()) {
        if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        // Keys are built once per canvas here, since the sort compares each canvas several times.
        layers.emplace_back(c, HierarchyKey(c->gameObject()));
    }
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
        if (a.first->sortingOrder != b.first->sortingOrder)
            return a.first->sortingOrder < b.first->sortingOrder;
        return a.second < b.second;
    });
    std::vector<Canvas*> out;
    out.reserve(layers.size());
    for (auto& l : layers)
        out.push_back(l.first);
    return out;
}

bool Canvas::DrawnInFrontOf(const GameObject& a, const GameObject& b) {
    const Canvas* la = LayerOf(a);
    const Canvas* lb = LayerOf(b);
    if (la != lb) {
        // Just one of the two has a layer here, and that one is in front.
        if (!la || !lb) return la != nullptr;
        if (la->sortingOrder != lb->sortingOrder) return la->sortingOrder > lb->sortingOrder;
        return HierarchyKey(la->gameObject()) > HierarchyKey(lb->gameObject());
    }
    // A child's key extends its parent's, so it sorts after it: drawn later, in front.
    return HierarchyKey(&a) > HierarchyKey(&b);
}

}  // namespace engine
