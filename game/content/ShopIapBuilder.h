#pragma once

namespace engine {
class Transform;
}

namespace game {

class ShopIAP;

// The purchase shop on the screens' canvas: six coin packs in two columns, the two no-ads packs
// under them, a close button.
ShopIAP* BuildShopIap(engine::Transform* canvas);

}  // namespace game
