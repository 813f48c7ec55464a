/*
 * Creates the SoundManager object and hangs one child object with an audio source on it per
 * channel. The clip table is read once as raw JSON, and Channel looks up its clip there before the
 * source is stored in the manager's matching field. A channel without a clip still gets a source,
 * so the fields are filled either way.
 */
#include "game/content/SoundRigBuilder.h"

#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/GameObject.h"
#include "game/common/SoundManager.h"

namespace game {
namespace {

// The name serves twice, as the child object's name and as the key in the clip table, so renaming
// a channel here means renaming its key too.
engine::AudioSource* Channel(engine::GameObject* parent, const std::string& name, const nlohmann::json& clips,
                             bool loop = false) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    engine::AudioClipPtr clip;
    // A missing key or a value that is not a string leaves the clip null.
    if (auto it = clips.find(name); it != clips.end() && it->is_string())
        clip = engine::AudioClipLibrary::Get(it->get<std::string>());
    auto* source = go->AddComponent<engine::AudioSource>(clip);
    source->SetLoop(loop);
    return source;
}

}  // namespace

SoundManager* BuildSoundManager() {
    engine::GameObject* go = engine::GameObject::Create("SoundManager");
    auto* sound = go->AddComponent<SoundManager>();
    sound->soundData = engine::DataAssets::Get<SoundData>("SoundData");

    nlohmann::json table = engine::DataAssets::LoadJson("SoundData");
    // An empty object replaces a table without "Channels", so the lookups simply find nothing.
    nlohmann::json clips =
        table.is_object() && table.contains("Channels") ? table["Channels"] : nlohmann::json::object();

    sound->bgMusic = Channel(go, "bgMusic", clips, true);
    sound->fxSound = Channel(go, "fxSound", clips);
    sound->fxSoundFootStep = Channel(go, "fxSoundFootStep", clips, true);
    sound->Body_impact = Channel(go, "Body_impact", clips);
    sound->Boxing_finish_him = Channel(go, "Boxing_finish_him", clips);
    sound->change_hero = Channel(go, "change_hero", clips);
    sound->coin = Channel(go, "coin", clips);
    sound->drown = Channel(go, "drown", clips);
    sound->item_powerup = Channel(go, "item_powerup", clips);
    sound->jump_fight_boxing = Channel(go, "jump_fight_boxing", clips);
    sound->punch_body = Channel(go, "punch_body", clips);
    sound->spiderman_climb = Channel(go, "spiderman_climb", clips, true);
    sound->superman_fly = Channel(go, "superman_fly", clips, true);
    sound->swim = Channel(go, "swim", clips, true);
    sound->wall_break = Channel(go, "wall_break", clips);
    sound->Win = Channel(go, "Win", clips);
    return sound;
}

}  // namespace game
