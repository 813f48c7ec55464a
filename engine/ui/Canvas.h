#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class RectTransform;

// Root of a UI tree drawn over the screen. A root canvas spans the screen and scales its
// reference resolution to it: the scale blends (in log space) the width ratio and the
// height ratio by matchWidthOrHeight (0 = match width, 1 = match height).
// Canvases with a higher sortingOrder are drawn in front and hit first. A canvas inside
// another is part of it, unless overrideSorting gives it its own place in the order.
// A screen canvas places itself in its parent's space, so keep it at the root (or under
// parents that do not move): its world space is then screen pixels.
class Canvas : public Component {
public:
    Vector2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Screen pixels per canvas unit (a nested canvas reports its root's).
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Canvases that draw as their own layer (roots and overriding nested ones), back to
    // front: by sortingOrder, then hierarchy order.
    static std::vector<Canvas*> SortedLayers();
    // Every enabled canvas, in no particular order.
    static const std::vector<Canvas*>& Enabled();
    // Whether `a` is drawn after (in front of) `b`: by their layers, then by hierarchy order
    // inside one layer, a child in front of its parent. Objects outside any canvas are behind.
    static bool DrawnInFrontOf(const GameObject& a, const GameObject& b);

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
    mutable bool warnedScale_ = false;
};

}  // namespace engine
