/*
 * Gives the shop cell its pet reactions: the base class does the payment and counting, and this
 * code keeps the pet shown beside the model in step with the store. Unlocking or using a pet
 * redraws the whole tab, while taking it off redraws this cell alone.
 */
#include "game/ui/ItemPet.h"

#include "game/flow/PlayerDataManager.h"
#include "game/ui/ShopCharacter.h"

namespace game {
namespace {

// The pet shown beside the model, and the tab redrawn.
void ShowAndReload(ShopCharacter* shop, int id) {
    if (!shop) return;
    shop->ChangePet(id);
    shop->ReloadLayoutShopPet();
}

}  // namespace

void ItemPet::Init(const DataShop& data) {
    ItemSkinShop::Init(data);
    ShowItem(TypeEquipment::PET, true, true);
}

void ItemPet::OnClickBtnView() {
    ItemSkinShop::OnClickBtnView();
    // Looking at a pet only changes the one on show; the equipped id in the store stays as it was.
    if (ShopCharacter* shop = shopCharacter.Get()) shop->ChangePet(dataShop.idSkin);
}

void ItemPet::OnUnlockByCoin() {
    if (UnlockByCoin(TypeEquipment::PET, "shop_pet")) ShowAndReload(shopCharacter.Get(), dataShop.idSkin);
}

void ItemPet::OnUnlockByVideo() {
    StartVideo("video_shop_pet");
}

void ItemPet::OnRemove() {
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::PET, -1);
    if (ShopCharacter* shop = shopCharacter.Get()) shop->InitPet();  // no pet left on show
    Init(dataShop);
}

void ItemPet::OnUse() {
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::PET, dataShop.idSkin);
    ShowAndReload(shopCharacter.Get(), dataShop.idSkin);
}

void ItemPet::OnRewardedVideo(int /*x*/) {
    CountVideo(TypeEquipment::PET, true);
    // The pet is put on show after each counted video, even if more videos are needed to own it.
    ShowAndReload(shopCharacter.Get(), dataShop.idSkin);
}

}  // namespace game
