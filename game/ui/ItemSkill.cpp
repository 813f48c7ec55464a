/*
 * Gives the shop cell its skill reactions. Unlike hats and pets, a skill has no preview here and
 * its cell asks for no background change.
 */
#include "game/ui/ItemSkill.h"

#include "game/flow/PlayerDataManager.h"
#include "game/ui/ShopCharacter.h"

namespace game {

void ItemSkill::Init(const DataShop& data) {
    ItemSkinShop::Init(data);
    ShowItem(TypeEquipment::SKILL, true, false);
}

void ItemSkill::OnClickBtnView() {
    ItemSkinShop::OnClickBtnView();
}

void ItemSkill::OnUnlockByCoin() {
    // Redraws from the cell's own data, so the unlock button gives way to the state now in the
    // store.
    if (UnlockByCoin(TypeEquipment::SKILL, "shop_skill")) Init(dataShop);
}

void ItemSkill::OnUnlockByVideo() {
    StartVideo("video_shop_pet");  // the skills share the pets' placement
}

void ItemSkill::OnRemove() {
    // Back to the default skill: a skill is always equipped.
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::SKILL, 0);
    Init(dataShop);
}

void ItemSkill::OnUse() {
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::SKILL, dataShop.idSkin);
    // The whole tab is redrawn because the skill used before must stop showing as equipped.
    if (ShopCharacter* shop = shopCharacter.Get()) shop->ReloadLayoutShopSkill();
}

void ItemSkill::OnRewardedVideo(int /*x*/) {
    CountVideo(TypeEquipment::SKILL, true);
    Init(dataShop);
}

}  // namespace game
