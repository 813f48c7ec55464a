#pragma once

#include "game/data/TypeGift.h"

namespace game {

// One gift of a reward: its kind and how much of it.
struct DataElementGift {
    TypeGift type = TypeGift::GOLD;
    int amount = 0;

    DataElementGift() = default;
    DataElementGift(TypeGift type_, int amount_) : type(type_), amount(amount_) {}
};

}  // namespace game
