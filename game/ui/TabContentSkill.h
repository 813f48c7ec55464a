/*
 * Lets the base class handle the page position, then fills the skill cells.
 */
#pragma once

#include "game/ui/ItemSkill.h"
#include "game/ui/TabEquipmentCharacter.h"

namespace game {

// The skill tab's content.
class TabContentSkill : public TabEquipmentCharacter {
public:
    std::vector<engine::Handle<ItemSkill>> listItems;

    void Init(const std::vector<DataShop>& listData, bool isRestPosTab) override {
        TabEquipmentCharacter::Init(listData, isRestPosTab);
        // Cells beyond the end of the list are left as they were.
        InitCells(listItems, listData);
    }
};

}  // namespace game
