#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace game {

// The clip table the sound manager plays from (content/SoundData.json names clips of the sound
// library).
struct SoundData {
    engine::AudioClipPtr AudioClickBtn;
    engine::AudioClipPtr AudioRevive;
    engine::AudioClipPtr AudioReward;
    engine::AudioClipPtr AudioSpinWheel;
    engine::AudioClipPtr AudioWin;
    engine::AudioClipPtr AudioLose;
    engine::AudioClipPtr AudioLobby;
    engine::AudioClipPtr AudioOverTime;
    std::vector<engine::AudioClipPtr> AudioBgs;  // 0: lobby, 1 and 2: gameplay
    std::vector<engine::AudioClipPtr> AudioImpact;
    std::vector<engine::AudioClipPtr> ListAudioCollects;  // by TypeSoundIngame value − 1
};

void from_json(const nlohmann::json& j, SoundData& d);

}  // namespace game
