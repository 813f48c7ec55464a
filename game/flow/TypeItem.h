#pragma once

namespace game {

// The two currencies of the top bar.
enum class TypeItem { Coin = 0, Key = 1 };

}  // namespace game
