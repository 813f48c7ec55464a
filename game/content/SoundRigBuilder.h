#pragma once

namespace game {

class SoundManager;

// The sound manager's object with one audio source per channel, clips from content/SoundData.json.
SoundManager* BuildSoundManager();

}  // namespace game
