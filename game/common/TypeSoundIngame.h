#pragma once

namespace game {

// Collect sounds of the run; value − 1 indexes SoundData::ListAudioCollects.
enum class TypeSoundIngame { NONE = 0, PICK_COIN = 1, COLLECT_SPEED = 2 };

}  // namespace game
