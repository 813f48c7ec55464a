/*
 * Fills a SoundData from JSON by looking clip names up in the clip library; wrong or missing
 * fields give a null clip or an empty list instead of an error.
 */
#include "game/common/SoundData.h"

#include "engine/audio/AudioClipLibrary.h"

namespace game {
namespace {

engine::AudioClipPtr Clip(const nlohmann::json& j, const char* field) {
    auto it = j.find(field);
    if (it == j.end() || !it->is_string()) return nullptr;
    return engine::AudioClipLibrary::Get(it->get<std::string>());
}

std::vector<engine::AudioClipPtr> Clips(const nlohmann::json& j, const char* field) {
    std::vector<engine::AudioClipPtr> out;
    auto it = j.find(field);
    if (it == j.end() || !it->is_array()) return out;
    // A non-string entry is dropped and later ones move up: ["a", 5, "b"] puts b at index 1.
    for (const auto& name : *it)
        if (name.is_string()) out.push_back(engine::AudioClipLibrary::Get(name.get<std::string>()));
    return out;
}

}  // namespace

void from_json(const nlohmann::json& j, SoundData& d) {
    // Each field is assigned, so loading over a filled SoundData leaves no old clip.
    d.AudioClickBtn = Clip(j, "AudioClickBtn");
    d.AudioRevive = Clip(j, "AudioRevive");
    d.AudioReward = Clip(j, "AudioReward");
    d.AudioSpinWheel = Clip(j, "AudioSpinWheel");
    d.AudioWin = Clip(j, "AudioWin");
    d.AudioLose = Clip(j, "AudioLose");
    d.AudioLobby = Clip(j, "AudioLobby");
    d.AudioOverTime = Clip(j, "AudioOverTime");
    d.AudioBgs = Clips(j, "AudioBgs");
    d.AudioImpact = Clips(j, "AudioImpact");
    d.ListAudioCollects = Clips(j, "ListAudioCollects");
}

}  // namespace game
