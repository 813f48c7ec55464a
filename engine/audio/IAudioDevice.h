#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Identifies an AudioSource to a device: its instance id.
using AudioSourceId = uint32_t;

// Where sounds are mixed (SDL_mixer in a window, a recorder headless). The audio system
// calls it on the main thread; the device ends plays on its own when their clip runs out.
//
// A source has at most one main play (Play replaces it) and any number of one-shots.
// Mute and pitch belong to the source and apply to all its plays, current and later;
// a muted source's plays are still started, silently, so unmuting is heard at once.
// SetVolume changes the main play; one-shots keep the volume they started with.
// Pause and Resume act on all of a source's plays; a Play while paused starts playing
// (paused one-shots wait for Resume).
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // volume is the play's effective volume (source volume × one-shot scale).
    virtual void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop, bool oneShot) = 0;
    virtual void Stop(AudioSourceId source) = 0;  // the main play and every one-shot
    virtual void SetVolume(AudioSourceId source, float volume) = 0;
    virtual void SetMute(AudioSourceId source, bool mute) = 0;
    virtual void Pause(AudioSourceId source) = 0;
    virtual void Resume(AudioSourceId source) = 0;
    virtual void SetLoop(AudioSourceId /*source*/, bool /*loop*/) {}
    virtual void SetPitch(AudioSourceId /*source*/, float /*pitch*/) {}
};

}  // namespace engine
