#pragma once

namespace game {

// The player's sound and music switches in the preference store: 1 on (the default), 0 off.
struct SoundSettings {
    static constexpr const char* SoundKey = "SoundSetting";
    static constexpr const char* MusicKey = "MusicSetting";
};

}  // namespace game
