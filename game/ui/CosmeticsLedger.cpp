#include "game/ui/CosmeticsLedger.h"

#include "engine/assets/DataAssets.h"
#include "game/data/DataShopSkin.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/flow/TypeEquipment.h"

#include <string>

namespace game {
namespace {

int goldSpent = 0;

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

nlohmann::ordered_json CosmeticsLedger::Report() {
    nlohmann::ordered_json report;
    PlayerDataManager* store = GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
    auto owned = nlohmann::ordered_json::array();
    auto catalogue = engine::DataAssets::Get<DataShopSkin>("DataShopSkin");
    const std::pair<TypeEquipment, const std::vector<DataShop>*> kinds[] = {
        {TypeEquipment::SKIN, &catalogue->listDataShopSkins},
        {TypeEquipment::PET, &catalogue->listDataShopPets},
        {TypeEquipment::HAT, &catalogue->listDataShopHats},
        {TypeEquipment::SKILL, &catalogue->listDataShopSkills},
    };
    for (const auto& [type, list] : kinds)
        for (const DataShop& item : *list)
            if (store && store->GetUnlockSkin(type, item.idSkin))
                owned.push_back({{"type", std::string(TypeEquipmentName(type))}, {"id", item.idSkin}});
    report["owned"] = owned;
    report["equipped"] = {{"skin", store ? store->GetIdEquipSkin(TypeEquipment::SKIN) : -1},
                          {"pet", store ? store->GetIdEquipSkin(TypeEquipment::PET) : -1}};
    return report;
}

}  // namespace game
