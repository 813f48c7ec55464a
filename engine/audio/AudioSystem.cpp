/*
 * Tracks plays by arithmetic on the unscaled clock instead of advancing them frame by frame: a
 * play stores a position, the time at which it was true and a rate, and its current position is
 * worked out from these on demand. Calls from a source update plays_ and are then passed to the
 * device if one is set. A change of rate, pause or looping must first fold the elapsed time into
 * the stored position. Finished plays stay in plays_ until OnEndFrame, so code that walks the list
 * in between has to allow for them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Frame times are sums of float steps; a play that should end on a frame must not miss it by rounding.
constexpr double kEndSlack = 1e-6;
}  // namespace

double AudioSystem::Now() {
    return Time::unscaledTimeExact;
}

void AudioSystem::SetDevice(IAudioDevice* device) {
    device_ = shutDown_ ? nullptr : device;
    if (!device_) return;
    for (const auto& [id, handle] : sources_) {
        const AudioSource* s = handle.Get();
        if (!s) continue;
        // Only settings that differ from unmuted and pitch 1 are sent, so a new device has to
        // start from those defaults.
        if (s->mute()) device_->SetMute(id, true);
        if (s->pitch() != 1.f) device_->SetPitch(id, s->pitch());
    }
}

void AudioSystem::Register(AudioSource* source) {
    if (shutDown_) return;
    sources_[source->id()] = source;
}

void AudioSystem::Unregister(AudioSource* source) {
    // Stop comes before the erase, so a device that asks for the source's name while stopping can
    // still find it.
    Stop(source->id());
    sources_.erase(source->id());
}

void AudioSystem::Play(AudioSource& source, AudioClipPtr clip, float volume, bool oneShot) {
    if (shutDown_ || !clip) return;
    const AudioSourceId id = source.id();
    sources_.try_emplace(id, &source);  // sources awoken before the system was installed
    const double now = Now();
    // Dropping the old main play keeps at most one per source, which MainPlay relies on when it
    // returns the first match; one-shots pile up.
    if (!oneShot) std::erase_if(plays_, [id](const PlayState& p) { return p.source == id && !p.oneShot; });
    const bool loop = !oneShot && source.loop();
    plays_.push_back({id, clip, loop, oneShot, false, std::fabs(source.pitch()), 0.0, now});
    if (device_) device_->Play(id, *clip, volume, loop, oneShot);
}

bool AudioSystem::Stop(AudioSourceId source) {
    // A source whose sounds have all run out counts as having nothing to stop; its leftover
    // entries wait for OnEndFrame.
    if (!HasLivePlays(source)) return false;
    std::erase_if(plays_, [source](const PlayState& p) { return p.source == source; });
    if (device_) device_->Stop(source);
    return true;
}

void AudioSystem::Pause(AudioSourceId source) {
    const double now = Now();
    bool changed = false;
    for (PlayState& p : plays_) {
        // A finished play must not be paused: Over is false for paused plays, so it would come
        // back to life.
        if (p.source != source || p.paused || Over(p, now)) continue;
        // This has to precede setting paused, because PositionAt ignores the clock for a paused
        // play and the time since the last rebase would be lost.
        Rebase(p, now);
        p.paused = true;
        changed = true;
    }
    if (changed && device_) device_->Pause(source);
}

void AudioSystem::Resume(AudioSourceId source) {
    const double now = Now();
    bool changed = false;
    for (PlayState& p : plays_) {
        if (p.source != source || !p.paused) continue;
        p.paused = false;
        // Restarting the clock here keeps the time spent paused out of the position.
        p.clock = now;
        changed = true;
    }
    if (changed && device_) device_->Resume(source);
}

void AudioSystem::SetVolume(AudioSourceId source, float volume) {
    if (device_) device_->SetVolume(source, volume);
}

void AudioSystem::SetMute(AudioSourceId source, bool mute) {
    if (device_) device_->SetMute(source, mute);
}

void AudioSystem::SetLoop(AudioSourceId source, bool loop) {
    if (PlayState* p = MainPlay(source); p && p->loop != loop) {
        const double now = Now();
        if (!Over(*p, now)) {
            // For a 2 s clip looping at rate 1 for 5 s, the position 5 becomes 1, leaving 1 s to
            // play; unfolded, it would be over at once.
            Rebase(*p, now);
            // Turning the loop off lets the current pass finish.
            if (!loop && p->clip->length() > 0.f)
                p->position = std::fmod(p->position, double(p->clip->length()));
            p->loop = loop;
        }
    }
    if (device_) device_->SetLoop(source, loop);
}

void AudioSystem::SetPitch(AudioSourceId source, float pitch) {
    const double now = Now();
    for (PlayState& p : plays_) {
        if (p.source != source || Over(p, now)) continue;
        // Time already elapsed must be counted at the old rate before the new one is stored.
        Rebase(p, now);
        p.rate = std::fabs(pitch);
    }
    if (device_) device_->SetPitch(source, pitch);
}

bool AudioSystem::IsPlaying(AudioSourceId source) const {
    const PlayState* p = MainPlay(source);
    return p && !p->paused && !Over(*p, Now());
}

bool AudioSystem::IsPaused(AudioSourceId source) const {
    const PlayState* p = MainPlay(source);
    return p && p->paused;
}

float AudioSystem::PlaybackTime(AudioSourceId source) const {
    const PlayState* p = MainPlay(source);
    if (!p) return 0.f;
    const double length = p->clip->length();
    const double pos = PositionAt(*p, Now());
    // fmod by a zero length would give NaN.
    if (length <= 0.0) return 0.f;
    if (p->loop) return float(std::fmod(pos, length));
    // A finished play may still be listed until the end of the frame, so its position is capped at
    // the clip's end.
    return float(std::min(pos, length));
}

int AudioSystem::livePlayCount() const {
    const double now = Now();
    return int(
        std::count_if(plays_.begin(), plays_.end(), [&](const PlayState& p) { return !Over(p, now); }));
}

const AudioSource* AudioSystem::FindSource(AudioSourceId source) const {
    auto it = sources_.find(source);
    return it == sources_.end() ? nullptr : it->second.Get();
}

std::string AudioSystem::SourceName(AudioSourceId source) const {
    const AudioSource* s = FindSource(source);
    return s && s->gameObject() ? s->gameObject()->name : std::string();
}

void AudioSystem::OnEndFrame() {
    const double now = Now();
    std::erase_if(plays_, [&](const PlayState& p) { return Over(p, now); });
}

void AudioSystem::OnShutdown() {
    shutDown_ = true;
    device_ = nullptr;
    plays_.clear();
}

double AudioSystem::PositionAt(const PlayState& p, double now) const {
    return p.paused ? p.position : p.position + (now - p.clock) * p.rate;
}

bool AudioSystem::Over(const PlayState& p, double now) const {
    if (p.loop || p.paused) return false;
    // At rate 0 the position stands still, so a clip longer than the slack does not end until the
    // pitch changes.
    return PositionAt(p, now) >= double(p.clip->length()) - kEndSlack;
}

void AudioSystem::Rebase(PlayState& p, double now) {
    p.position = PositionAt(p, now);
    p.clock = now;
}

AudioSystem::PlayState* AudioSystem::MainPlay(AudioSourceId source) {
    for (PlayState& p : plays_)
        if (p.source == source && !p.oneShot) return &p;
    return nullptr;
}

const AudioSystem::PlayState* AudioSystem::MainPlay(AudioSourceId source) const {
    for (const PlayState& p : plays_)
        if (p.source == source && !p.oneShot) return &p;
    return nullptr;
}

bool AudioSystem::HasLivePlays(AudioSourceId source) const {
    const double now = Now();
    return std::any_of(plays_.begin(), plays_.end(),
                       [&](const PlayState& p) { return p.source == source && !Over(p, now); });
}

}  // namespace engine
