#pragma once

namespace engine {
class Transform;
}

namespace game {

class ShopCharacter;

// The character shop on the screens' canvas: a framed window on the preview stage, the skin and
// pet tabs of paged item cells with their page dots, and the not-enough-gold notice.
ShopCharacter* BuildShopCharacter(engine::Transform* canvas);

// The 3D stage seen through the shop's window: the preview model wearing the skins, the holder of
// the preview pets and a backdrop, riding in front of `camera`; shown with the shop.
void BuildShopStage(ShopCharacter& shop, engine::Transform* camera);

}  // namespace game
