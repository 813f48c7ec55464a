/*
 * Turns a pet action into the integer key an animator takes, by hashing the action's name. The
 * enum value selects a string, the string is hashed once, and the result stays in a map shared by
 * all callers. The strings therefore decide the keys: changing one changes the key, while
 * renumbering the enum does not.
 */
#include "game/run/CharacterAnimatorHashedKey.h"

#include "engine/anim/Animator.h"

namespace game {

const char* CharacterActionName(CharacterAction action) {
    switch (action) {
        case CharacterAction::Attack:
            return "Attack";
        case CharacterAction::Tremble:
            return "Tremble";
        case CharacterAction::Victory:
            return "Victory";
        case CharacterAction::Run:
            return "Run";
        case CharacterAction::Idle:
            return "Idle";
        case CharacterAction::Die:
            return "Die";
        case CharacterAction::Action:
            return "Action";
        case CharacterAction::Skill:
            return "Skill";
        case CharacterAction::Taunt:
            return "Taunt";
        case CharacterAction::TauntOption:
            return "TauntOption";
        case CharacterAction::Jumping:
            return "Jumping";
        case CharacterAction::StartJump:
            return "StartJump";
        case CharacterAction::IsTauntAfterAttack:
            return "IsTauntAfterAttack";
        case CharacterAction::VictoryAction:
            return "VictoryAction";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Idle";
}

// A static local is built on the first call, so the map exists whenever a key is asked for.
std::map<CharacterAction, int>& CharacterAnimatorHashedKey::actionHashedKeys() {
    static std::map<CharacterAction, int> keys;
    return keys;
}

int CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction action) {
    auto& keys = actionHashedKeys();
    auto it = keys.find(action);
    if (it == keys.end())
        it = keys.emplace(action, engine::Animator::StringToHash(CharacterActionName(action))).first;
    return it->second;
}

}  // namespace game
