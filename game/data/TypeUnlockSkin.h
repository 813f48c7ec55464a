#pragma once

namespace game {

// The ways a cosmetic item can be unlocked; the flags combine.
enum class TypeUnlockSkin { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

constexpr TypeUnlockSkin operator|(TypeUnlockSkin a, TypeUnlockSkin b) {
    return TypeUnlockSkin(int(a) | int(b));
}

constexpr bool HasFlag(TypeUnlockSkin value, TypeUnlockSkin flag) {
    return (int(value) & int(flag)) != 0;
}

}  // namespace game
