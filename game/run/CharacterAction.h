#pragma once

namespace game {

// The animation actions of the pets; the game uses Action and Run.
enum class CharacterAction {
    Attack = 0,
    Tremble = 1,
    Victory = 2,
    Run = 3,
    Idle = 4,
    Die = 5,
    Action = 6,
    Skill = 7,
    Taunt = 8,
    TauntOption = 9,
    Jumping = 10,
    StartJump = 11,
    IsTauntAfterAttack = 12,
    VictoryAction = 13,
};

const char* CharacterActionName(CharacterAction action);

}  // namespace game
