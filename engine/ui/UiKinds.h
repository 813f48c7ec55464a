#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Component;
class GameObject;
class PointerHandler;
class RectTransform;
class Transform;

// What a component is to the UI, found once per component instead of by dynamic_cast on every
// pointer event: a component's type never changes, and a slot's generation says when the
// component in it is another one.
class UiKinds {
public:
    enum : uint8_t {
        kCanvasGroup = 1 << 0,
        kRectMask = 1 << 1,
        kSelectable = 1 << 2,
        kGraphic = 1 << 3,
        kCanvas = 1 << 4,
        kRectTransform = 1 << 5,
    };

    static UiKinds& Current();

    // The casts the layout asks on every walk; by dynamic_cast when no engine runs.
    static RectTransform* AsRect(const Transform* t);
    static Canvas* CanvasOn(const GameObject& go);  // the first, as GetComponent<Canvas> finds it

    uint8_t Of(const Component* c) { return Entry(c).kinds; }
    PointerHandler* Handler(Component* c) { return c ? Entry(c).handler : nullptr; }

private:
    struct Known {
        uint32_t generation = 0;  // 0: nothing known
        uint8_t kinds = 0;
        PointerHandler* handler = nullptr;
    };
    const Known& Entry(const Component* c);

    std::vector<Known> known_;  // by instance id
};

}  // namespace engine
