#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;

// Keeps the play state of every audio source and forwards changes to the current device.
// Plays run on unscaled time, so a game time scale of 0 neither freezes nor stretches them;
// a play that is not looping is over once its clip's length (divided by |pitch|) has passed.
// Without a device everything is still tracked; only nothing is heard.
class AudioSystem : public EngineModule {
public:
    // Not owned. Sources that are muted or pitched are replayed to the new device;
    // plays already running stay with the old one.
    void SetDevice(IAudioDevice* device);
    IAudioDevice* device() const { return device_; }

    // --- used by AudioSource ---
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);  // stops its plays
    void Play(AudioSource& source, AudioClipPtr clip, float volume, bool oneShot);
    // False when the source had nothing to stop (no device call then).
    bool Stop(AudioSourceId source);
    void Pause(AudioSourceId source);
    void Resume(AudioSourceId source);
    void SetVolume(AudioSourceId source, float volume);
    void SetMute(AudioSourceId source, bool mute);
    void SetLoop(AudioSourceId source, bool loop);
    void SetPitch(AudioSourceId source, float pitch);

    // The main play (not one-shots) is running and not paused.
    bool IsPlaying(AudioSourceId source) const;
    bool IsPaused(AudioSourceId source) const;
    // Position of the main play in its clip, seconds; 0 without one.
    float PlaybackTime(AudioSourceId source) const;
    // Plays not yet over, one-shots included.
    int livePlayCount() const;

    const AudioSource* FindSource(AudioSourceId source) const;
    // The source's object name, or "" when it is unknown (for device logs).
    std::string SourceName(AudioSourceId source) const;

    void OnEndFrame() override;  // forgets plays that are over
    void OnShutdown() override;  // the device may already be gone: nothing is sent any more

private:
    struct PlayState {
        AudioSourceId source;
        AudioClipPtr clip;
        bool loop;
        bool oneShot;
        bool paused = false;
        float rate;       // |pitch|
        double position;  // seconds into the clip at `clock`
        double clock;     // unscaled time of the last rebase
    };

    static double Now();
    double PositionAt(const PlayState& p, double now) const;
    bool Over(const PlayState& p, double now) const;
    void Rebase(PlayState& p, double now);
    PlayState* MainPlay(AudioSourceId source);
    const PlayState* MainPlay(AudioSourceId source) const;
    bool HasLivePlays(AudioSourceId source) const;

    IAudioDevice* device_ = nullptr;
    bool shutDown_ = false;
    std::vector<PlayState> plays_;
    std::unordered_map<AudioSourceId, Handle<AudioSource>> sources_;
};

}  // namespace engine
