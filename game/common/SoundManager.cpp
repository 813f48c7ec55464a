/*
 * Turns game events into playback on several audio sources. Music goes through PlayMusic, which
 * loops one clip on `bgMusic` and fades it in to `bgVol`; FadeOutMusic ends it, and `musicFade_`
 * with `musicFadeIsOut_` tracks the one fade in progress. Short effects share `fxSound` as
 * one-shots, while others have a source of their own. The sound setting acts twice: SettingFxSound
 * mutes `fxSound` and `fxSoundFootStep`, and the other effect sources are guarded by SoundOn at
 * play time. The PlayFxSound and StopSound overloads route enum values to these paths.
 */
#include "game/common/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundSettings.h"

namespace game {
namespace {

// Starts from the volume the source has now, so a fade can begin midway through another.
engine::Tween FadeVolume(engine::AudioSource& source, float end, float duration) {
    engine::AudioSource* target = &source;
    return engine::Tweens::To(
        target, [target] { return target->volume(); }, [target](float v) { target->SetVolume(v); }, end,
        duration);
}

void OutOfRange(const char* what, int value) {
    engine::Debug::LogError(fmt::format("SoundManager.{}: argument out of range: {}", what, value));
}

}  // namespace

// Effects that play only with sound on read the setting at the moment they are played: the
// player's store keeps it in the preferences, where it is read here.
bool SoundManager::SoundOn() {
    // A setting never stored counts as on.
    return engine::PlayerPrefs::GetInt(SoundSettings::SoundKey, 1) == 1;
}

void SoundManager::Start() {
    bool sound = SoundOn();
    const bool music = engine::PlayerPrefs::GetInt(SoundSettings::MusicKey, 1) == 1;
    SettingFxSound(sound);
    SettingMusic(music);
    isPlayFootStep = false;
}

void SoundManager::SettingFxSound(bool isOn) {
    for (engine::AudioSource* source : {fxSound.Get(), fxSoundFootStep.Get()}) {
        if (!source) continue;
        source->SetVolume(isOn ? 1.f : 0.f);
        source->SetMute(!isOn);
    }
}

void SoundManager::SettingMusic(bool isOn) {
    // `bgVol` is kept even without a source, because PlayMusic uses it as the target of later
    // fade-ins.
    bgVol = isOn ? 1.f : 0.f;
    // A fade-in still heading for the old target would undo the new volume.
    if (!musicFadeIsOut_ && musicFade_.IsActive()) musicFade_.Kill();
    if (engine::AudioSource* music = bgMusic.Get()) {
        music->SetVolume(bgVol);
        music->SetMute(!isOn);
    }
}

bool SoundManager::IsOnVibration() const {
    return engine::PlayerPrefs::GetInt("OnVibration", 1) == 1;
}

// ---------------------------------------------------------------- music

void SoundManager::PlayMusic(const engine::AudioClipPtr& clip) {
    engine::AudioSource* music = bgMusic.Get();
    if (!music) return;
    music->SetLoop(true);
    music->SetClip(clip);
    // Silent first, so the clip does not start at full volume before the fade.
    music->SetVolume(0.f);
    // The old fade must go: it would compete for the volume, and a fade-out that completed would
    // stop the new clip. With music off `bgVol` is 0, so the clip plays on silently.
    musicFade_.Kill();
    musicFadeIsOut_ = false;
    musicFade_ = FadeVolume(*music, bgVol, kMusicFadeSeconds);
    music->Play();
}

void SoundManager::PlayBGM(int index) {
    // Missing sound data is reported as a bad index too. With three tracks, 0 to 2 are accepted.
    if (!soundData || index < 0 || index >= int(soundData->AudioBgs.size())) {
        OutOfRange("PlayBGM", index);
        return;
    }
    PlayMusic(soundData->AudioBgs[size_t(index)]);
}

void SoundManager::PlayRandomBgm() {
    if (!soundData || soundData->AudioBgs.empty()) return;
    // The upper bound must be exclusive, as the draw is used directly as an index.
    PlayMusic(soundData->AudioBgs[size_t(engine::Random::Range(0, int(soundData->AudioBgs.size())))]);
}

void SoundManager::FadeOutMusic() {
    engine::AudioSource* music = bgMusic.Get();
    if (!music) return;
    musicFade_.Kill();
    // Marks the fade as one that SettingMusic must leave alone, since killing it could lose the
    // Stop at its end.
    musicFadeIsOut_ = true;
    // Handles, because the fade may finish after the manager or the source is gone.
    engine::Handle<engine::AudioSource> target = music;
    engine::Handle<SoundManager> self = this;
    musicFade_ = FadeVolume(*music, 0.f, kMusicFadeSeconds);
    musicFade_.OnComplete([self, target] {
        if (SoundManager* manager = self.Get()) manager->musicFadeIsOut_ = false;
        if (engine::AudioSource* m = target.Get()) m->Stop();
    });
}

void SoundManager::StopBGM() {
    if (engine::AudioSource* music = bgMusic.Get()) music->Stop();
}

// ---------------------------------------------------------------- generic entries

void SoundManager::PlayFxSound(GameSound value) {
    switch (value) {
        // The three music values share one random choice from `AudioBgs`; which was asked for
        // makes no difference.
        case GameSound::BGM:
        case GameSound::BGM_BONUS:
        case GameSound::BGM_BONUS_2:
            PlayRandomBgm();
            return;
        case GameSound::Footstep:
            PlayFootStep();
            return;
        case GameSound::Spin:
            PlaySoundSpin();
            return;
        case GameSound::Lobby:
            if (soundData) PlayMusic(soundData->AudioLobby);
            return;
    }
    OutOfRange("PlayFxSound", int(value));
}

void SoundManager::PlayFxSound(LevelResult value) {
    switch (value) {
        case LevelResult::Win:
            if (SoundOn() && soundData) PlayMusic(soundData->AudioWin);
            return;
        case LevelResult::Lose:
            if (soundData) PlayMusic(soundData->AudioLose);
            return;
        default:
            OutOfRange("PlayFxSound", int(value));
    }
}

void SoundManager::PlayFxSound(TypeSoundIngame value) {
    PlaySoundCollectible(value);
}

void SoundManager::PlayFxSound(Other value) {
    // Known values without a sound here, so they are accepted quietly and not logged.
    if (value == Other::MineExplode || value == Other::ObjectExploded) return;
    OutOfRange("PlayFxSound", int(value));
}

void SoundManager::StopSound(GameSound value) {
    switch (value) {
        case GameSound::BGM:
        case GameSound::Lobby:
            // Music fades out, while the effects below stop at once.
            FadeOutMusic();
            return;
        case GameSound::Footstep:
            StopFootStep();
            return;
        case GameSound::Spin:
            if (fxSound) fxSound->Stop();
            return;
        default:
            OutOfRange("StopSound", int(value));
    }
}

void SoundManager::StopSound(LevelResult /*value*/) {
    if (fxSound) fxSound->Stop();
}

void SoundManager::StopSound(TypeSoundIngame /*value*/) {
    if (fxSound) fxSound->Stop();
}

void SoundManager::StopSound(Other value) {
    if (value != Other::MineExplode) {
        OutOfRange("StopSound", int(value));
        return;
    }
    if (fxSound) fxSound->Stop();
}

// ---------------------------------------------------------------- effects

void SoundManager::OneShot(const engine::AudioClipPtr& clip) {
    // A clip or source that is not set is passed over in silence, so callers need to check only
    // `soundData`.
    if (engine::AudioSource* fx = fxSound.Get(); fx && clip) fx->PlayOneShot(clip);
}

void SoundManager::PlayChannel(const engine::Handle<engine::AudioSource>& channel) {
    // SettingFxSound does not mute these sources, so the setting is checked here.
    if (!SoundOn()) return;
    if (engine::AudioSource* source = channel.Get()) source->Play();
}

void SoundManager::SwitchLoop(const engine::Handle<engine::AudioSource>& channel, bool isTrue) {
    if (!SoundOn()) return;
    engine::AudioSource* source = channel.Get();
    if (!source) return;
    if (isTrue)
        source->Play();
    else
        source->Stop();
}

void SoundManager::PlaySoundButton() {
    // No SoundOn check: with sound off SettingFxSound has muted `fxSound`.
    if (soundData) OneShot(soundData->AudioClickBtn);
}
void SoundManager::PlaySoundReward() {
    if (SoundOn() && soundData) OneShot(soundData->AudioReward);
}
void SoundManager::PlaySoundRevive() {
    if (SoundOn() && soundData) OneShot(soundData->AudioRevive);
}
void SoundManager::PlaySoundSpin() {
    if (SoundOn() && soundData) OneShot(soundData->AudioSpinWheel);
}
void SoundManager::PlaySoundOverTime() {
    if (soundData) OneShot(soundData->AudioOverTime);
}

void SoundManager::PlaySoundCollectible(TypeSoundIngame typeSound) {
    // The list starts at enum value 1: 1 plays entry 0, while 0 gives -1 and is reported.
    const int index = int(typeSound) - 1;
    if (!soundData || index < 0 || index >= int(soundData->ListAudioCollects.size())) {
        OutOfRange("PlaySoundCollectible", int(typeSound));
        return;
    }
    OneShot(soundData->ListAudioCollects[size_t(index)]);
}

void SoundManager::PlaySoundWin() {
    if (!SoundOn() || !soundData) return;
    if (engine::AudioSource* source = Win.Get()) {
        // Played on its own source, so the win clip does not depend on `fxSound`.
        source->SetClip(soundData->AudioWin);
        source->Play();
    }
}

void SoundManager::PlayBodyImpact() {
    // An empty list has no valid index to draw.
    if (!SoundOn() || !soundData || soundData->AudioImpact.empty()) return;
    if (engine::AudioSource* source = Body_impact.Get()) {
        const auto& clips = soundData->AudioImpact;
        source->SetClip(clips[size_t(engine::Random::Range(0, int(clips.size())))]);
        source->Play();
    }
}

void SoundManager::PlayBoxing_finish_him() {
    PlayChannel(Boxing_finish_him);
}
void SoundManager::PlayChangeHero() {
    PlayChannel(change_hero);
}
void SoundManager::PlayCoin() {
    PlayChannel(coin);
}
void SoundManager::PlayDown() {
    PlayChannel(drown);
}
void SoundManager::PlayItem_powerup() {
    PlayChannel(item_powerup);
}
void SoundManager::PlayJump_to_Boxing() {
    PlayChannel(jump_fight_boxing);
}
void SoundManager::PlayPunchBody() {
    PlayChannel(punch_body);
}
void SoundManager::PlayWallBreak() {
    PlayChannel(wall_break);
}

void SoundManager::PlaySpiderMan_Climb(bool isTrue) {
    SwitchLoop(spiderman_climb, isTrue);
}
void SoundManager::PlaySuperman_Fly(bool isTrue) {
    SwitchLoop(superman_fly, isTrue);
}
void SoundManager::PlaySwim(bool isTrue) {
    SwitchLoop(swim, isTrue);
}

void SoundManager::PlayFootStep() {
    // Repeated calls while steps are running must not restart the clip; StopFootStep clears the
    // flag.
    if (isPlayFootStep) return;
    isPlayFootStep = true;
    if (!SoundOn()) return;
    if (engine::AudioSource* source = fxSoundFootStep.Get()) source->Play();
}

void SoundManager::StopFootStep() {
    if (engine::AudioSource* source = fxSoundFootStep.Get()) source->Stop();
    isPlayFootStep = false;
}

void SoundManager::SetSoundWhenStartNewLevel() {
    // These sounds are switched off by a call with false, so one still on at a level's end could
    // run into the next.
    PlaySpiderMan_Climb(false);
    PlaySuperman_Fly(false);
    PlaySwim(false);
}

}  // namespace game
