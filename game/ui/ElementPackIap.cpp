/*
 * Fills a shop row for one pack and starts its purchase. Init looks up gifts and price by id, so
 * id has to be set before it is called; Start only wires the button. A press leaves a callback on
 * the IapController and asks it to buy, and the result comes back through OnPurchaseSucess, which
 * can turn the button off. Managers or widgets that are absent are skipped without an error.
 */
#include "game/ui/ElementPackIap.h"

#include "engine/ui/Image.h"
#include "game/common/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/IapController.h"
#include "game/ui/PackGifts.h"
#include "game/ui/RewardIcon.h"

namespace game {
namespace {

IapController* Iap() {
    return GameManager::Instance ? GameManager::Instance->IapController() : nullptr;
}

PlayerDataManager* Store() {
    return GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
}

const InfoPackage* PackOf(const IapController* iap, IdPack id) {
    const DataShopIap* data = iap ? iap->Data() : nullptr;
    if (!data) return nullptr;
    auto it = data->dictInfoPackage.find(id);
    return it == data->dictInfoPackage.end() ? nullptr : &it->second;
}

std::string PriceOf(const IapController* iap, IdPack id) {
    // A default InfoPrice supplies the fallback text, the same for a missing controller as for a
    // pack without a price entry.
    if (!iap) return InfoPrice{}.localizedPrice();
    auto it = iap->DictInfoPricePack().find(id);
    return it == iap->DictInfoPricePack().end() ? InfoPrice{}.localizedPrice() : it->second.localizedPrice();
}

}  // namespace

void ElementPackIap::Start() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.AddListener([this] { OnClickBtnBuy(); });
}

void ElementPackIap::Init() {
    IapController* iap = Iap();
    // Every gift the pack grants, so the row promises what a purchase brings.
    if (const InfoPackage* pack = PackOf(iap, id)) {
        const PackGifts gifts = PackGifts::Of(*pack);
        if (engine::Text* amount = txtAmount.Get()) amount->text = gifts.Caption();
        if (engine::GameObject* pet = objPet.Get()) {
            pet->SetActive(gifts.pet);
            if (engine::Image* picture = pet->GetComponent<engine::Image>(); picture && gifts.pet)
                picture->sprite = ItemIcon(TypeEquipment::PET, IapController::kPetOfPacks);
        }
    }
    // Read from the store, so the button is already off when ads were removed earlier, not just
    // after a purchase made from this row.
    if (IsNoAdsPack(id))
        if (PlayerDataManager* store = Store(); store && store->IsNoAds())
            if (engine::Button* buy = btnBuy.Get()) buy->interactable = false;
    if (engine::Text* price = txtPrice.Get()) price->text = PriceOf(iap, id);
}

void ElementPackIap::OnClickBtnBuy() {
    if (IapController* iap = Iap()) {
        // Captures a Handle instead of this because the purchase can finish after the row is
        // destroyed; Get then gives null and the result is dropped. Assigning replaces the
        // previous callback, so the row pressed last gets the result. It is set before
        // PurchaseProduct so that a result arriving during that call is not missed.
        iap->EventPurchaseSuccess = [self = engine::Handle<ElementPackIap>(this)](IdPack pack, bool success) {
            if (ElementPackIap* row = self.Get()) row->OnPurchaseSucess(pack, success);
        };
        iap->PurchaseProduct(int(id));
    }
    // Outside the block above, so the click sounds even when there is no controller.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void ElementPackIap::OnPurchaseSucess(IdPack pack, bool /*success*/) {
    if (IsNoAdsPack(pack))
        if (engine::Button* buy = btnBuy.Get()) buy->interactable = false;
}

}  // namespace game
