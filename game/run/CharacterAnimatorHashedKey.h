#pragma once

#include <map>

#include "game/run/CharacterAction.h"

namespace game {

// The animator keys of the pet actions, hashed once on first use.
class CharacterAnimatorHashedKey {
public:
    static int ToAnimatorHashedKey(CharacterAction action);

private:
    static std::map<CharacterAction, int>& actionHashedKeys();
};

}  // namespace game
