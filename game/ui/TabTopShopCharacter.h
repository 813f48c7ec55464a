/*
 * Holds a tab button's state and its link to the shop, which does the switching and calls back to
 * light or dim the button.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/TypeButtonBehavior.h"

namespace game {

class ShopCharacter;

// A tab button of the character shop.
class TabTopShopCharacter : public engine::Component {
public:
    // Must match the button's place in the shop's lists, since its value is used as their index.
    TypeTabShopCharacter type = TypeTabShopCharacter::SKIN;
    engine::Handle<engine::Button> btnTab;
    std::vector<engine::SpritePtr> listSprStateTabs;  // 0 active, 1 inactive
    engine::Handle<engine::Image> imgButton;
    engine::Handle<ShopCharacter> shopController;

    void Start() override;
    // Until the shop is set, a press only plays the click sound.
    void Init(ShopCharacter* _shopController) { shopController = _shopController; }
    void OnClickBtnTab();
    void ActiveTab() { SetSprite(0); }
    void DisableTab() { SetSprite(1); }

private:
    void SetSprite(size_t index);
};

}  // namespace game
