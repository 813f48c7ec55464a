/*
 * Turns animator trigger names into integer keys at compile time, so setting a trigger passes an
 * int and no string is hashed while the game runs. A key stands for the exact text in its call:
 * change that text and the key no longer matches a trigger of the old name in the animator.
 */
#pragma once

#include "engine/core/Hash.h"

namespace game {

// Animator trigger keys shared by the runner, the bot, the enemies and the boss.
struct AnimatorParameters {
    static constexpr int IDLE = engine::StringToHash("Idle");
    static constexpr int BEGIN = engine::StringToHash("Begin");
    static constexpr int TAKE_DAMAGE = engine::StringToHash("TakeDamage");
    static constexpr int DIE = engine::StringToHash("Die");
    static constexpr int RUN = engine::StringToHash("Run");
    static constexpr int HANG = engine::StringToHash("Hang");
    static constexpr int SLIP = engine::StringToHash("Slip");
    static constexpr int JUMP = engine::StringToHash("Jump");
    static constexpr int ATTACK = engine::StringToHash("Attack");
    static constexpr int FLY = engine::StringToHash("Fly");
    static constexpr int SWIM = engine::StringToHash("Swim");
    static constexpr int CLIMB = engine::StringToHash("Climb");
    static constexpr int SAD = engine::StringToHash("Sad");
    static constexpr int CHEER = engine::StringToHash("Cheer");
    static constexpr int DIE_FLY = engine::StringToHash("DieFly");
};

}  // namespace game
