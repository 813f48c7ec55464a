/*
 * Rewinds the tab when asked, through the base class, then fills the pet cells.
 */
#pragma once

#include "game/ui/ItemPet.h"
#include "game/ui/TabEquipmentCharacter.h"

namespace game {

// The pet tab's content.
class TabContentPet : public TabEquipmentCharacter {
public:
    // In catalogue order: entry i goes to cell i.
    std::vector<engine::Handle<ItemPet>> listItems;

    void Init(const std::vector<DataShop>& listData, bool isRestPosTab) override {
        TabEquipmentCharacter::Init(listData, isRestPosTab);
        InitCells(listItems, listData);
    }
};

}  // namespace game
