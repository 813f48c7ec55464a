/*
 * Holds the joystick object's name and the gold added for a win.
 */
#pragma once

namespace game {

class Constants {
public:
    static constexpr const char* MAIN_JOINSTICK = "Movement";
    static constexpr int GOLD_WIN = 100;
};

}  // namespace game
