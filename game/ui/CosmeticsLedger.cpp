/*
 * Reports on the player's cosmetics from two sources: a gold counter in this process, and the
 * player data store read against the shop catalogue. Callers add to the counter, while the other
 * figures are worked out afresh on each call. Without a GameManager there is no store, and items
 * then count as not owned. The DataShopSkin asset must be available before CoinItemsLeft or Report
 * is called.
 */
#include "game/ui/CosmeticsLedger.h"

#include "engine/assets/DataAssets.h"
#include "game/data/DataShopSkin.h"
#include "game/data/TypeUnlockSkin.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/flow/TypeEquipment.h"

#include <array>
#include <string>
#include <utility>

namespace game {
namespace {

// Not saved: it starts at 0 with the process.
int goldSpent = 0;

using KindList = std::pair<TypeEquipment, const std::vector<DataShop>*>;

// The pairs point into the catalogue's own vectors, so the caller must keep the catalogue alive
// while using them. Their order is the order of the owned list in Report.
std::array<KindList, 4> Kinds(const DataShopSkin& catalogue) {
    return {KindList{TypeEquipment::SKIN, &catalogue.listDataShopSkins},
            KindList{TypeEquipment::PET, &catalogue.listDataShopPets},
            KindList{TypeEquipment::HAT, &catalogue.listDataShopHats},
            KindList{TypeEquipment::SKILL, &catalogue.listDataShopSkills}};
}

}  // namespace

void CosmeticsLedger::AddGoldSpent(int gold) {
    goldSpent += gold;
}

int CosmeticsLedger::GoldSpent() {
    return goldSpent;
}

void CosmeticsLedger::Reset() {
    goldSpent = 0;
}

int CosmeticsLedger::CoinItemsLeft() {
    PlayerDataManager* store = GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
    auto catalogue = engine::DataAssets::Get<DataShopSkin>("DataShopSkin");
    // An item counts when it has the COIN flag, a price above 0 and is not unlocked. With coin
    // skins priced 0, 500 and 800, of which the 500 one is owned, the result is 1.
    int left = 0;
    // The shop's two tabs: hats and skills are won, not bought there.
    for (const auto& [type, list] : {KindList{TypeEquipment::SKIN, &catalogue->listDataShopSkins},
                                     KindList{TypeEquipment::PET, &catalogue->listDataShopPets}})
        for (const DataShop& item : *list)
            if (HasFlag(item.typeUnlock, TypeUnlockSkin::COIN) && item.numberCoinUnlock > 0 &&
                !(store && store->GetUnlockSkin(type, item.idSkin)))
                ++left;
    return left;
}

nlohmann::ordered_json CosmeticsLedger::Report() {
    nlohmann::ordered_json report;
    PlayerDataManager* store = GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
    // Made an array from the start, so a player who owns nothing is reported as [] and not as
    // null.
    auto owned = nlohmann::ordered_json::array();
    auto catalogue = engine::DataAssets::Get<DataShopSkin>("DataShopSkin");
    // Goes through all four kinds, since hats and skills can be owned although the shop does not
    // sell them.
    for (const auto& [type, list] : Kinds(*catalogue))
        for (const DataShop& item : *list)
            if (store && store->GetUnlockSkin(type, item.idSkin))
                owned.push_back({{"type", std::string(TypeEquipmentName(type))}, {"id", item.idSkin}});
    report["owned"] = owned;
    report["equipped"] = {{"skin", store ? store->GetIdEquipSkin(TypeEquipment::SKIN) : -1},
                          {"pet", store ? store->GetIdEquipSkin(TypeEquipment::PET) : -1}};
    return report;
}

}  // namespace game
