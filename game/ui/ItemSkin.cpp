/*
 * Gives the shop cell its character skin reactions, pairing each change in the store with a change
 * of the skin worn by the shop's model. The store is written first and the cells are redrawn last,
 * because they read their state from it.
 */
#include "game/ui/ItemSkin.h"

#include "game/flow/PlayerDataManager.h"
#include "game/run/SkinCharacterController.h"
#include "game/ui/ShopCharacter.h"

namespace game {
namespace {

void Preview(ShopCharacter* shop, int id) {
    // The model is reached through the shop, so without a shop or a model the preview is skipped.
    if (SkinCharacterController* model = shop ? shop->SkinCharacterController() : nullptr)
        model->ChangeSkin(TypeEquipment::SKIN, id);
}

void Reload(ShopCharacter* shop) {
    if (shop) shop->ReloadLayoutShopSkin();
}

}  // namespace

void ItemSkin::Init(const DataShop& data) {
    ItemSkinShop::Init(data);
    // Skin icons keep the size set on the cell instead of taking their sprite's size.
    ShowItem(TypeEquipment::SKIN, false, true);
}

void ItemSkin::OnClickBtnView() {
    ItemSkinShop::OnClickBtnView();
    // Dresses the model only; nothing is equipped until the use button is clicked.
    Preview(shopCharacter.Get(), dataShop.idSkin);
}

void ItemSkin::OnUnlockByCoin() {
    if (!UnlockByCoin(TypeEquipment::SKIN, "shop_skin")) return;
    Preview(shopCharacter.Get(), dataShop.idSkin);
    Reload(shopCharacter.Get());
}

void ItemSkin::OnUnlockByVideo() {
    StartVideo("video_shop_skin");
}

void ItemSkin::OnRemove() {
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::SKIN, -1);
    Preview(shopCharacter.Get(), 0);  // the default look
    Init(dataShop);
}

void ItemSkin::OnUse() {
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::SKIN, dataShop.idSkin);
    Preview(shopCharacter.Get(), dataShop.idSkin);
    Reload(shopCharacter.Get());
}

void ItemSkin::OnRewardedVideo(int /*x*/) {
    CountVideo(TypeEquipment::SKIN, true);
    // The model tries the skin on after each counted video, whether or not that video unlocked it.
    Preview(shopCharacter.Get(), dataShop.idSkin);
    Reload(shopCharacter.Get());
}

}  // namespace game
