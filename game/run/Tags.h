#pragma once

namespace game {

// Object tags the content builders give and the runner's collider, the boss and the walls match.
struct Tags {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* BOT = "Bot";
    static constexpr const char* BOSS = "Boss";
    static constexpr const char* RIGHT_HAND = "RightHand";
    static constexpr const char* LEFT_HAND = "LeftHand";
    static constexpr const char* BOSS_RIGHT_HAND = "BossRightHand";
    static constexpr const char* BOSS_LEFT_HAND = "BossLeftHand";

    // Track triggers.
    static constexpr const char* SET_MAP = "SetMap";
    static constexpr const char* POSITION_REVIVE = "PositionRevice";  // the inherited spelling
    static constexpr const char* ENTER_TRAP = "EnterTrap";
    static constexpr const char* EXIT_TRAP = "ExitTrap";
    static constexpr const char* WIN = "Win";

    // Pick-ups and loot traps.
    static constexpr const char* COIN = "Coin";
    static constexpr const char* SPEED_UP = "SpeedUp";
    static constexpr const char* SPEED_DOWN = "SpeedDown";
    static constexpr const char* SWORD = "Sword";
    static constexpr const char* BANANA = "Banana";
    static constexpr const char* PUDDLE = "Puddle";
    static constexpr const char* WIND = "Wind";
    static constexpr const char* KEY = "Key";  // taken by its own component, not the runner's collider
};

}  // namespace game
