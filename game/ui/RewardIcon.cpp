/*
 * Picks a cosmetic's picture from an icon table by kind and id, with ItemIcon finding that table
 * through GameManager, and asks the player store whether an item is unlocked.
 */
#include "game/ui/RewardIcon.h"

#include "game/data/DataTexture.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"

namespace game {

engine::SpritePtr RewardIcon(const DataTexture& icons, const RewardEndGame& reward) {
    switch (reward.Type) {
        case TypeEquipment::SKIN:
            return icons.GetIconSkin(reward.Id);
        case TypeEquipment::PET:
            return icons.GetIconPet(reward.Id);
        case TypeEquipment::HAT:
            return icons.GetIconHat(reward.Id);
        case TypeEquipment::SKILL:
            return icons.GetIconSkill(reward.Id);
    }
    // Reached by a kind with no case above; callers get a null sprite.
    return nullptr;
}

engine::SpritePtr ItemIcon(TypeEquipment type, int id) {
    PlayerDataManager* store = GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
    if (!store || !store->DataTexture) return nullptr;
    // Only Type and Id matter to the lookup, so the two remaining fields are 0.
    return RewardIcon(*store->DataTexture, {type, id, 0, 0});
}

// Without a GameManager or a store the answer is false, the same as for a locked item.
bool IsRewardOwned(const RewardEndGame& reward) {
    PlayerDataManager* store = GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
    return store && store->GetUnlockSkin(reward.Type, reward.Id);
}

}  // namespace game
