/*
 * Runs the base page reset if requested, then fills the skin cells.
 */
#pragma once

#include "game/ui/ItemSkin.h"
#include "game/ui/TabEquipmentCharacter.h"

namespace game {

// The skin tab's content.
class TabContentSkin : public TabEquipmentCharacter {
public:
    std::vector<engine::Handle<ItemSkin>> listItems;

    void Init(const std::vector<DataShop>& listData, bool isRestPosTab) override {
        TabEquipmentCharacter::Init(listData, isRestPosTab);
        // An empty handle skips its entry; later entries keep their own cells.
        InitCells(listItems, listData);
    }
};

}  // namespace game
