/*
 * Keeps a source's settings and passes its commands to the engine's AudioSystem, where the plays
 * themselves live under this source's id. Awake registers the source and OnDestroy unregisters it;
 * enabling may start the clip and disabling stops everything. Setters store the value before
 * telling the system, so it is kept even when no system is installed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/FirstTime.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"

namespace engine {

AudioSource::AudioSource(AudioClipPtr clip, bool playOnAwake)
    : playOnAwake(playOnAwake), clip_(std::move(clip)) {}

// Looked up on each call and not cached, so every caller has to cope with null.
AudioSystem* AudioSource::System() const {
    AudioSystem* s = Engine::HasCurrent() ? Engine::Current().Module<AudioSystem>() : nullptr;
    if (!s && FirstTime([] {})) {
        Debug::LogWarning("AudioSource: no AudioSystem installed; sounds are silent");
    }
    return s;
}

void AudioSource::Awake() {
    if (AudioSystem* s = System()) s->Register(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (AudioSystem* s = System()) s->Unregister(this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Dealt with before the comparison below, because NaN is equal to nothing, itself included.
    if (std::isnan(volume)) {
        Debug::LogWarning(fmt::format("AudioSource '{}': volume NaN taken as 0", name()));
        volume = 0.f;
    }
    volume = Mathf::Clamp01(volume);
    if (volume == volume_) return;
    volume_ = volume;
    if (AudioSystem* s = System()) s->SetVolume(id(), volume_);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (AudioSystem* s = System()) s->SetMute(id(), mute_);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (AudioSystem* s = System()) s->SetLoop(id(), loop_);
}

// NaN becomes normal speed here, whereas SetVolume turns it into silence.
void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) pitch = 1.f;
    pitch = Mathf::Clamp(pitch, -3.f, 3.f);
    if (pitch == pitch_) return;
    pitch_ = pitch;
    if (AudioSystem* s = System()) s->SetPitch(id(), pitch_);
}

// The warning comes once per source, whichever of Play and PlayOneShot hits it first; the flag is
// never reset.
bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    if (!warnedInactive_) {
        warnedInactive_ = true;
        Debug::LogWarning(
            fmt::format("AudioSource '{}': {} on a disabled or inactive source ignored", name(), what));
    }
    return false;
}

void AudioSource::Play() {
    // Without a clip this returns quietly, before CanPlay can warn; PlayOneShot logs a missing
    // clip instead.
    if (!clip_ || !CanPlay("Play")) return;
    // The last argument tells the main play (false) from a one-shot (true).
    if (AudioSystem* s = System()) s->Play(*this, clip_, volume_, false);
}

void AudioSource::Stop() {
    if (AudioSystem* s = System()) s->Stop(id());
}

void AudioSource::Pause() {
    if (AudioSystem* s = System()) s->Pause(id());
}

void AudioSource::UnPause() {
    if (AudioSystem* s = System()) s->Resume(id());
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning(fmt::format("AudioSource '{}': PlayOneShot without a clip", name()));
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    if (std::isnan(volumeScale)) volumeScale = 0.f;
    // The scale has no upper cap here: a source at 0.5 with a scale of 3 asks for 1.5. Negative
    // scales count as 0. The product is taken now, from the volume at the start of the play.
    const float volume = volume_ * std::max(0.f, volumeScale);
    if (AudioSystem* s = System()) s->Play(*this, std::move(clip), volume, true);
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = System();
    return s && s->IsPlaying(id());
}

// Gives 0 when no system is installed, so it cannot tell that apart from a play at its very start.
float AudioSource::time() const {
    AudioSystem* s = System();
    return s ? s->PlaybackTime(id()) : 0.f;
}

}  // namespace engine
