/*
 * Tells whether a button can be pressed and whether a tap at its centre would reach it, from
 * object state and a UI raycast.
 */
#include "game/pilot/PilotButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool PilotButtons::IsUsable(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

bool PilotButtons::IsInFront(const engine::Button& button) {
    auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
    if (!rect) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return true;
    // Climbs from the object hit through its parents, since the ray may strike a child drawn
    // inside the button.
    for (const engine::GameObject* hit = events->RaycastObject(rect->ScreenCenter()); hit;
         hit = hit->parent())
        if (hit == button.gameObject()) return true;
    return false;
}

}  // namespace game
