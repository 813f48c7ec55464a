#pragma once

namespace game {

// Which flow opened the reward claim popup.
enum class TypeDialogReward { LUCKY_WHEEL = 0, END_GAME = 1 };

}  // namespace game
