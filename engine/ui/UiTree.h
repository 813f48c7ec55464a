#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;

// One visible graphic of the UI, in draw order.
struct UiNode {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    Canvas* layer = nullptr;
    CanvasGroup::State group;  // the groups above, combined
    bool clipped = false;
    Rect clip;                             // screen pixels, when clipped
    const Selectable* tintedBy = nullptr;  // the widget this graphic shows the state of
};

// Walks the active canvases in drawing order: layers back to front (sortingOrder, then
// hierarchy order), inside a layer depth-first in sibling order (later siblings on top).
// Drawing and pointer hits both read this one order.
class UiTree {
public:
    // Enabled graphics on active objects, back to front; lays the trees out on the way.
    static void Collect(std::vector<UiNode>& out);
    // The front-most pointer target at a screen point: a raycastTarget graphic whose
    // groups block raycasts and are not faded out, inside its clip. nullptr if none.
    static const UiNode* Raycast(const std::vector<UiNode>& nodes, Vector2 screen);
    // Screen-space corners (bl, tl, tr, br) of a node's rectangle; the tree is laid out.
    static void Corners(const UiNode& node, Vector3 out[4]);

private:
    struct Walker;
};

}  // namespace engine
