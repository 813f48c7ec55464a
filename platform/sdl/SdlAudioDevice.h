#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioDevice.h"
#include "engine/audio/MasterLimiter.h"

struct Mix_Chunk;

namespace platform {

// The engine's audio sources on SDL_mixer. Each source's main play gets a channel of its own
// (music, footsteps, the dedicated effect channels); one-shots share a pool of channels.
// Clips are converted to the device format once per clip and pitch, and kept while their memory
// stays within kConvertedBudgetBytes: past it, the longest-unplayed conversions that nothing is
// playing go (a long session hears every tune, and each costs megabytes). The mixer sums in float, so
// loud moments do not wrap or clip on the way; the master limiter then brings the sum under full
// scale before it reaches the sound card.
class SdlAudioDevice : public engine::IAudioDevice {
public:
    static constexpr int kDedicatedChannels = 32;
    static constexpr int kPoolChannels = 32;
    static constexpr size_t kConvertedBudgetBytes = 12u << 20;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the sound device; without one, the dummy driver (one log line). False only if
    // even that fails, and then every call does nothing.
    bool Open();
    void Close();
    bool isOpen() const { return open_; }
    const std::string& driverName() const { return driver_; }

    void Play(engine::AudioSourceId source, const engine::AudioClip& clip, float volume, bool loop,
              bool oneShot) override;
    void Stop(engine::AudioSourceId source) override;
    void SetVolume(engine::AudioSourceId source, float volume) override;
    void SetMute(engine::AudioSourceId source, bool mute) override;
    void Pause(engine::AudioSourceId source) override;
    void Resume(engine::AudioSourceId source) override;
    void SetLoop(engine::AudioSourceId source, bool loop) override;
    void SetPitch(engine::AudioSourceId source, float pitch) override;

    // For tests: is anything of the source's audible or silent play still running?
    bool IsChannelPlaying(engine::AudioSourceId source) const;
    int convertedClipCount() const { return int(chunks_.size()); }
    size_t convertedBytes() const { return chunkBytes_; }
    // The mixer volume (0..128) of the source's main channel, or -1 without one.
    int ChannelVolume(engine::AudioSourceId source) const;
    // Loudest sample the mixer summed (before the limiter) and the loudest that left it, from the
    // last open until the next.
    float mixInputPeak() const;
    float mixOutputPeak() const;

private:
    struct SourceState {
        int channel = -1;  // dedicated channel, -1 until the first main play
        float volume = 1.f;
        float pitch = 1.f;
        bool mute = false;
        bool looping = false;
        uint64_t startTicks = 0;
        float clipSeconds = 0.f;
    };
    // A one-shot on a pool channel: its volume and mute were fixed when it started.
    struct PoolPlay {
        engine::AudioSourceId source = 0;
    };
    struct ChunkKey {
        const engine::AudioClip* clip;
        const float* data;
        size_t samples;
        int pitchCents;
        bool operator<(const ChunkKey& o) const;
    };
    struct Chunk {
        std::vector<uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
        uint64_t lastUsed = 0;
    };

    bool TryOpen();
    static void PostMix(void* self, uint8_t* stream, int bytes) noexcept;  // audio thread
    void LimitMix(uint8_t* stream, int bytes);
    static constexpr size_t kScratchSamples = 4096;
    Mix_Chunk* ChunkFor(const engine::AudioClip& clip, float pitch);
    // Frees least recently used conversions that no channel plays until the budget holds again.
    void TrimChunks(const Mix_Chunk* keep);
    bool ChunkInUse(const Mix_Chunk* chunk) const;
    int DedicatedChannel(engine::AudioSourceId source, SourceState& state);
    static int MixVolume(float volume, bool mute);
    void ApplyToPool(engine::AudioSourceId source, void (*fn)(int channel));

    bool open_ = false;
    bool audioSubsystem_ = false;
    bool warnedPoolFull_ = false;
    std::string driver_;
    int frequency_ = 44100;
    uint16_t format_ = 0;
    int channels_ = 2;
    std::unordered_map<engine::AudioSourceId, SourceState> sources_;
    std::vector<engine::AudioSourceId> channelOwner_;  // dedicated channels: their source, 0 when free
    std::vector<PoolPlay> pool_;                       // index = channel - kDedicatedChannels
    std::map<ChunkKey, std::unique_ptr<Chunk>> chunks_;
    size_t chunkBytes_ = 0;
    uint64_t chunkUses_ = 0;
    // Touched on the audio thread only while the device is open.
    std::unique_ptr<engine::MasterLimiter> limiter_;
    std::vector<float> scratch_;
    std::atomic<float> inputPeak_ = 0.f;
    std::atomic<float> outputPeak_ = 0.f;
};

}  // namespace platform
