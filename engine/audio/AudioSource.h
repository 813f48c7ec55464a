#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// A sound channel on a scene object. Plays its clip (the main play, replaced by every Play)
// and any number of one-shots through the engine's AudioSystem; without one installed it
// keeps its settings and plays nothing (logged once).
//
// Muting does not stop or skip plays: they run silently, the main play is heard again when
// unmuted, and a one-shot keeps the mute (and volume) it started with.
// Disabling, deactivating or destroying the source stops everything it plays.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = nullptr, bool playOnAwake = false);

    // Plays the clip each time the source becomes enabled and active.
    bool playOnAwake = false;

    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip);  // used from the next Play; what plays goes on

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);  // off while looping: the current pass finishes
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to -3..3; plays last length / |pitch|

    void Play();  // restarts the main play from the beginning
    void Stop();  // the main play and every one-shot
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.f);

    // The main play is running (one-shots do not count), on unscaled time.
    bool isPlaying() const;
    // Seconds into the main play's clip.
    float time() const;

    AudioSourceId id() const { return GetInstanceID(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioSystem* System() const;
    bool CanPlay(const char* what);

    AudioClipPtr clip_;
    float volume_ = 1.f;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1.f;
    bool warnedInactive_ = false;
};

}  // namespace engine
