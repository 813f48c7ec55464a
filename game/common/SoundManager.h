/*
 * Gives game code one place to start and stop music and effects, either by an enum value or
 * through a method named after the effect. The enum overloads are told apart by the argument's
 * type at compile time, and a template overload catches enum types that have no version of their
 * own. The private helpers work one level lower, on a clip or on a channel handle. Music has a
 * single tween and a direction flag beside it, which outside code can read only as the tween.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <type_traits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/common/Singleton.h"
#include "game/common/SoundData.h"
#include "game/common/TypeSoundIngame.h"
#include "game/run/LevelResult.h"

namespace game {

// The game's one audio component: music with a one-second fade, one shared effect channel and
// dedicated channels for the run's recurring effects.
class SoundManager : public Singleton<SoundManager> {
public:
    enum class GameSound { BGM = 0, BGM_BONUS = 1, BGM_BONUS_2 = 2, Footstep = 3, Spin = 4, Lobby = 5 };
    enum class Other { MineExplode = 0, FireExtinguished = 1, ObjectExploded = 2 };

    static constexpr float kMusicFadeSeconds = 1.f;

    std::shared_ptr<SoundData> soundData;
    engine::Handle<engine::AudioSource> bgMusic;
    engine::Handle<engine::AudioSource> fxSound;
    engine::Handle<engine::AudioSource> fxSoundFootStep;
    engine::Handle<engine::AudioSource> Body_impact;
    engine::Handle<engine::AudioSource> Boxing_finish_him;
    engine::Handle<engine::AudioSource> change_hero;
    engine::Handle<engine::AudioSource> coin;
    engine::Handle<engine::AudioSource> drown;
    engine::Handle<engine::AudioSource> item_powerup;
    engine::Handle<engine::AudioSource> jump_fight_boxing;
    engine::Handle<engine::AudioSource> punch_body;
    engine::Handle<engine::AudioSource> spiderman_climb;
    engine::Handle<engine::AudioSource> superman_fly;
    engine::Handle<engine::AudioSource> swim;
    engine::Handle<engine::AudioSource> wall_break;
    engine::Handle<engine::AudioSource> Win;
    float bgVol = 1.f;
    bool isPlayFootStep = false;

    void Start() override;

    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    bool IsOnVibration() const;

    void PlayBGM(int index);
    void StopBGM();

    // The enum's type picks the sound table, not its number: 1 is BGM_BONUS as a GameSound,
    // FireExtinguished as an Other and PICK_COIN as a TypeSoundIngame. Keep values in their enum
    // type up to this call, since a plain int matches none of the overloads and does not compile.
    void PlayFxSound(GameSound value);
    void PlayFxSound(LevelResult value);
    void PlayFxSound(TypeSoundIngame value);
    void PlayFxSound(Other value);
    // For the four enum types above, the non-template overload wins as the better match. Another
    // enum type still compiles but lands here, where it plays nothing and logs its number, for
    // example "3 is not supported". Supporting a new enum therefore means declaring an overload
    // for it.
    template <typename E>
    requires std::is_enum_v<E>
    void PlayFxSound(E value) { engine::Debug::LogError(fmt::format("{0} is not supported", int(value))); }

    void StopSound(GameSound value);
    void StopSound(LevelResult value);
    void StopSound(TypeSoundIngame value);
    void StopSound(Other value);
    // Mirrors the catch-all of PlayFxSound, so an enum type that gains a play overload needs a
    // stop overload too, or stopping it just logs an error.
    template <typename E>
    requires std::is_enum_v<E>
    void StopSound(E value) { engine::Debug::LogError(fmt::format("{0} is not supported", int(value))); }

    void PlaySoundButton();
    void PlaySoundReward();
    void PlaySoundRevive();
    void PlaySoundSpin();
    void PlaySoundOverTime();
    void PlaySoundCollectible(TypeSoundIngame typeSound);
    void PlaySoundWin();
    void PlayBodyImpact();
    void PlayBoxing_finish_him();
    void PlayChangeHero();
    void PlayCoin();
    void PlayDown();
    void PlayItem_powerup();
    void PlayJump_to_Boxing();
    void PlayPunchBody();
    void PlayWallBreak();
    void PlaySpiderMan_Climb(bool isTrue);
    void PlaySuperman_Fly(bool isTrue);
    void PlaySwim(bool isTrue);
    void PlayFootStep();
    void StopFootStep();
    void SetSoundWhenStartNewLevel();

    // The running music fade, if any (fade-in on a new clip, fade-out on a stop).
    const engine::Tween& musicFade() const { return musicFade_; }

private:
    static bool SoundOn();
    void PlayMusic(const engine::AudioClipPtr& clip);
    void PlayRandomBgm();
    void FadeOutMusic();
    void OneShot(const engine::AudioClipPtr& clip);
    void PlayChannel(const engine::Handle<engine::AudioSource>& channel);
    void SwitchLoop(const engine::Handle<engine::AudioSource>& channel, bool isTrue);

    engine::Tween musicFade_;
    // One tween member serves both fade directions, so this flag has to change together with
    // musicFade_.
    bool musicFadeIsOut_ = false;
};

}  // namespace game
