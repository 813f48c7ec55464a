#pragma once

#include "engine/render/Sprite.h"
#include "game/data/RewardEndGame.h"

namespace game {

struct DataTexture;

// The icon of a cosmetic reward, by its kind.
engine::SpritePtr RewardIcon(const DataTexture& icons, const RewardEndGame& reward);
// The picture of item `id` of a kind from the player store's icon table (shop cells, reward
// screens, wheel slots); none without a table or for an id beyond it.
engine::SpritePtr ItemIcon(TypeEquipment type, int id);

// Whether the player owns the reward's item now.
bool IsRewardOwned(const RewardEndGame& reward);

}  // namespace game
