/*
 * Gives the shop cell its hat reactions, leaving payment and video counting to the base class.
 * Changes end in a reload of the hat tab, since equipping one hat also alters the cell of the hat
 * worn before.
 */
#include "game/ui/ItemHat.h"

#include "game/flow/PlayerDataManager.h"
#include "game/ui/ShopCharacter.h"

namespace game {
namespace {

void Reload(ShopCharacter* shop) {
    if (shop) shop->ReloadLayoutShopHat();
}

}  // namespace

void ItemHat::Init(const DataShop& data) {
    ItemSkinShop::Init(data);
    ShowItem(TypeEquipment::HAT, true, true);
}

void ItemHat::OnClickBtnView() {
    ItemSkinShop::OnClickBtnView();
}

void ItemHat::OnUnlockByCoin() {
    // A refused purchase has changed nothing, so the tab is left alone.
    if (UnlockByCoin(TypeEquipment::HAT, "shop_skin_hat")) Reload(shopCharacter.Get());
}

void ItemHat::OnUnlockByVideo() {
    StartVideo("video_shop_hat");
}

void ItemHat::OnRemove() {
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::HAT, -1);
    Reload(shopCharacter.Get());
}

void ItemHat::OnUse() {
    if (PlayerDataManager* store = Store()) store->SetIdEquipSkin(TypeEquipment::HAT, dataShop.idSkin);
    OnClickBtnView();
    Reload(shopCharacter.Get());
}

void ItemHat::OnRewardedVideo(int /*x*/) {
    CountVideo(TypeEquipment::HAT, false);
    // Needed even when the hat is still locked, because the video count on its cell has gone up.
    Reload(shopCharacter.Get());
}

}  // namespace game
