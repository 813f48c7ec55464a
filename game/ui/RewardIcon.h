#pragma once

#include "engine/render/Sprite.h"
#include "game/data/RewardEndGame.h"

namespace game {

struct DataTexture;

// The icon of a cosmetic reward, by its kind.
engine::SpritePtr RewardIcon(const DataTexture& icons, const RewardEndGame& reward);

// Whether the player owns the reward's item now.
bool IsRewardOwned(const RewardEndGame& reward);

}  // namespace game
