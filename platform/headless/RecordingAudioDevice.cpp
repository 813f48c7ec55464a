/*
 * Turns each device call into an event appended to one list, which CountOf and Last then search.
 * Alongside it, a small state per source remembers the last main clip and the mute flag. Record
 * stamps the time, the source's name and that mute flag, so the state has to be updated before
 * Record is called. Clearing the events leaves the source state alone, so a later Stop still names
 * its clip.
 */
#include "platform/headless/RecordingAudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace platform {

using engine::AudioSourceId;

void RecordingAudioDevice::Record(AudioSourceId source, AudioEventKind kind, std::string clip, float volume,
                                  bool loop) {
    AudioEvent e;
    e.time = engine::Time::unscaledTime;
    // Without a running engine or its audio system the event is still kept, with an empty source
    // name.
    if (engine::Engine::HasCurrent())
        if (auto* system = engine::Engine::Current().Module<engine::AudioSystem>())
            e.source = system->SourceName(source);
    e.clip = std::move(clip);
    e.kind = kind;
    e.volume = volume;
    // A source not seen before gets a fresh entry here, unmuted and without a clip.
    e.muted = sources_[source].muted;
    e.loop = loop;
    events_.push_back(std::move(e));
}

void RecordingAudioDevice::Play(AudioSourceId source, const engine::AudioClip& clip, float volume, bool loop,
                                bool oneShot) {
    // A one-shot leaves the main clip in place: after Play of A and a one-shot of B, Stop is
    // recorded with A.
    if (!oneShot) sources_[source].clip = clip.name();
    Record(source, oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, clip.name(), volume, loop);
}

void RecordingAudioDevice::Stop(AudioSourceId source) {
    Record(source, AudioEventKind::Stop, sources_[source].clip, 0.f, false);
}

void RecordingAudioDevice::SetVolume(AudioSourceId source, float volume) {
    Record(source, AudioEventKind::Volume, sources_[source].clip, volume, false);
}

void RecordingAudioDevice::SetMute(AudioSourceId source, bool mute) {
    // Set first, so the Mute event itself carries the new state.
    sources_[source].muted = mute;
    Record(source, AudioEventKind::Mute, sources_[source].clip, 0.f, false);
}

void RecordingAudioDevice::Pause(AudioSourceId source) {
    Record(source, AudioEventKind::Pause, sources_[source].clip, 0.f, false);
}

void RecordingAudioDevice::Resume(AudioSourceId source) {
    Record(source, AudioEventKind::Resume, sources_[source].clip, 0.f, false);
}

int RecordingAudioDevice::CountOf(AudioEventKind kind, std::string_view clip) const {
    return int(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.kind == kind && (clip.empty() || e.clip == clip);
    }));
}

const AudioEvent* RecordingAudioDevice::Last(AudioEventKind kind) const {
    // Searches from the newest event back. The pointer refers into the list, so it must not be
    // kept across another recorded call or a Clear.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->kind == kind) return &*it;
    return nullptr;
}

const char* ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "Play";
        case AudioEventKind::OneShot:
            return "OneShot";
        case AudioEventKind::Stop:
            return "Stop";
        case AudioEventKind::Volume:
            return "Volume";
        case AudioEventKind::Mute:
            return "Mute";
        case AudioEventKind::Pause:
            return "Pause";
        case AudioEventKind::Resume:
            return "Resume";
    }
    return "?";
}

}  // namespace platform
