/*
 * Factories for UI objects; CreateCanvas builds on CreateUIObject, so the RectTransform is in
 * place before the Canvas is added, and its sorting order is set before the object is returned.
 */
#include "engine/ui/UiObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* CreateUIObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<RectTransform>();
    return go;
}

GameObject* CreateCanvas(std::string name, int sortingOrder, Transform* parent) {
    GameObject* go = CreateUIObject(std::move(name), parent);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

}  // namespace engine
