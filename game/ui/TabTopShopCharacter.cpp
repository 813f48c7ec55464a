/*
 * Passes a press on a tab button to the shop and swaps the button's picture.
 */
#include "game/ui/TabTopShopCharacter.h"

#include "game/common/SoundManager.h"
#include "game/ui/ShopCharacter.h"

namespace game {

void TabTopShopCharacter::Start() {
    if (engine::Button* button = btnTab.Get()) button->onClick.AddListener([this] { OnClickBtnTab(); });
}

void TabTopShopCharacter::OnClickBtnTab() {
    // The enum value is the tab index, so PET opens tab 1.
    if (ShopCharacter* shop = shopController.Get()) shop->ActiveContentTab(int(type));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void TabTopShopCharacter::SetSprite(size_t index) {
    // An index with no sprite, such as 1 in a list of one, keeps the current picture.
    if (engine::Image* image = imgButton.Get(); image && index < listSprStateTabs.size())
        image->sprite = listSprStateTabs[index];
}

}  // namespace game
