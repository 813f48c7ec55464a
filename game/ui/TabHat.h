/*
 * Applies the base class's page reset, then fills the hat cells.
 */
#pragma once

#include "game/ui/ItemHat.h"
#include "game/ui/TabEquipmentCharacter.h"

namespace game {

// The hat tab's content.
class TabHat : public TabEquipmentCharacter {
public:
    std::vector<engine::Handle<ItemHat>> listItemHats;

    void Init(const std::vector<DataShop>& listData, bool isRestPosTab) override {
        TabEquipmentCharacter::Init(listData, isRestPosTab);
        // With 6 entries and 4 cells, the first 4 are filled and one warning is logged.
        InitCells(listItemHats, listData);
    }
};

}  // namespace game
