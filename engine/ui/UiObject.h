#pragma once

#include <string>

namespace engine {

class GameObject;
class Transform;

// A new object with a RectTransform (centred 100 × 100 by default) under `parent`.
GameObject* CreateUIObject(std::string name, Transform* parent);
// A new screen canvas object (1080 × 1920 reference) with the given sorting order.
GameObject* CreateCanvas(std::string name, int sortingOrder = 0, Transform* parent = nullptr);

}  // namespace engine
