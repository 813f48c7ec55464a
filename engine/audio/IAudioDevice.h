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
// Pitch belongs to the source and applies to all its plays, current and later. Mute applies to
// the main play, current and later, and to one-shots started while it holds; a muted source's
// plays are still started, silently, so unmuting the main play is heard at once.
// SetVolume and SetMute change the main play; one-shots keep the volume and mute they started
// with and play to their end.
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
