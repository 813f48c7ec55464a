#pragma once

#include "game/flow/GameServices.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ShopCharacter;

// The character shop on the screens' canvas: a framed window on the preview stage, the skin and
// pet tabs of paged item cells with their page dots, and the not-enough-gold notice.
ShopCharacter* BuildShopCharacter(engine::Transform* canvas);

// The screen the shop opens over stays open beneath it; the shop hides it while it shows, so
// nothing of it shows (or takes presses) through the window.
void HideUnderShop(ShopCharacter& shop, engine::GameObject* screenBehind);

// The 3D stage seen through the shop's window: the preview model wearing the skins, the holder of
// the preview pets and a backdrop, riding in front of `camera`; shown with the shop.
void BuildShopStage(ShopCharacter& shop, engine::Transform* camera, const ServicesRef& services);

}  // namespace game
