#include "game/ui/ElementPackIap.h"

#include <fmt/format.h>

#include "game/common/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/IapController.h"

namespace game {
namespace {

IapController* Iap() {
    return GameManager::Instance ? GameManager::Instance->IapController() : nullptr;
}

PlayerDataManager* Store() {
    return GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
}

const DataElementGift* FirstGift(const IapController* iap, IdPack id) {
    const DataShopIap* data = iap ? iap->Data() : nullptr;
    if (!data) return nullptr;
    auto it = data->dictInfoPackage.find(id);
    return it == data->dictInfoPackage.end() || it->second.listRewardPack.empty()
               ? nullptr
               : &it->second.listRewardPack.front();
}

std::string PriceOf(const IapController* iap, IdPack id) {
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
    if (!IsNoAdsPack(id)) {
        if (const DataElementGift* first = FirstGift(iap, id))
            if (engine::Text* amount = txtAmount.Get()) amount->text = fmt::format("+{0}", first->amount);
    } else if (PlayerDataManager* store = Store(); store && store->IsNoAds()) {
        if (engine::Button* buy = btnBuy.Get()) buy->interactable = false;
    }
    if (engine::Text* price = txtPrice.Get()) price->text = PriceOf(iap, id);
}

void ElementPackIap::OnClickBtnBuy() {
    if (IapController* iap = Iap()) {
        iap->EventPurchaseSuccess = [self = engine::Handle<ElementPackIap>(this)](IdPack pack, bool success) {
            if (ElementPackIap* row = self.Get()) row->OnPurchaseSucess(pack, success);
        };
        iap->PurchaseProduct(int(id));
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void ElementPackIap::OnPurchaseSucess(IdPack pack, bool /*success*/) {
    if (IsNoAdsPack(pack))
        if (engine::Button* buy = btnBuy.Get()) buy->interactable = false;
}

}  // namespace game
