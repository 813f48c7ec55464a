#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;

// The UI's pointer targets, laid out and collected once, then kept while nothing that decides
// them changes: the engine's layout and hierarchy versions, the screen's size, and the fields of
// every canvas and canvas group (plain fields, which no setter reports). Poses and hit flags are
// read live at each hit.
class UiHitList {
public:
    // The object of the front-most pointer target at a screen point, or nullptr.
    GameObject* Hit(Vector2 screen);
    void Clear();

private:
    struct Key {
        uint64_t layout = 0;
        uint64_t hierarchy = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Key&) const = default;
    };
    struct CanvasFields {
        const Canvas* canvas = nullptr;
        Vector2 reference;
        float match = 0.f;
        int order = 0;
        bool overrides = false;
        bool operator==(const CanvasFields&) const = default;
    };
    struct GroupFields {
        const CanvasGroup* group = nullptr;
        float alpha = 0.f;
        bool interactable = false;
        bool blocksRaycasts = false;
        bool ignoreParentGroups = false;
        bool operator==(const GroupFields&) const = default;
    };
    static Key CurrentKey();
    static CanvasFields FieldsOf(const Canvas& c);
    static GroupFields FieldsOf(const CanvasGroup& g);
    bool Kept() const;
    void Collect();

    std::vector<UiNode> nodes_;
    bool collected_ = false;
    Key key_;
    std::vector<CanvasFields> canvases_;
    std::vector<GroupFields> groups_;
};

}  // namespace engine
