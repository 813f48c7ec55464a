#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace platform {

enum class AudioEventKind { Play, OneShot, Stop, Volume, Mute, Pause, Resume };

// One call that reached the device.
struct AudioEvent {
    float time = 0.f;    // unscaled engine time
    std::string source;  // the source's object name
    std::string clip;    // the clip played; for the other kinds the source's last main clip
    AudioEventKind kind = AudioEventKind::Play;
    float volume = 1.f;  // Play/OneShot: the play's volume; Volume: the new volume
    bool muted = false;  // the source's mute at that moment (a muted source's plays are recorded, as muted)
    bool loop = false;   // Play
};

// Headless audio: plays nothing, records every call for tests and reports.
class RecordingAudioDevice : public engine::IAudioDevice {
public:
    void Play(engine::AudioSourceId source, const engine::AudioClip& clip, float volume, bool loop,
              bool oneShot) override;
    void Stop(engine::AudioSourceId source) override;
    void SetVolume(engine::AudioSourceId source, float volume) override;
    void SetMute(engine::AudioSourceId source, bool mute) override;
    void Pause(engine::AudioSourceId source) override;
    void Resume(engine::AudioSourceId source) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }
    // Events of `kind`, only those of `clip` unless it is empty.
    int CountOf(AudioEventKind kind, std::string_view clip = {}) const;
    const AudioEvent* Last(AudioEventKind kind) const;

private:
    struct SourceState {
        std::string clip;
        bool muted = false;
    };
    void Record(engine::AudioSourceId source, AudioEventKind kind, std::string clip, float volume, bool loop);

    std::vector<AudioEvent> events_;
    std::unordered_map<engine::AudioSourceId, SourceState> sources_;
};

const char* ToString(AudioEventKind kind);

}  // namespace platform
