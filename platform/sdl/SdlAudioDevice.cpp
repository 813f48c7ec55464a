/*
 * Plays engine audio sources through SDL_mixer. Play turns a clip into device-format samples with
 * ChunkFor, then starts it on the source's own channel or, for a one-shot, on a pool channel;
 * later calls find those channels again through sources_, channelOwner_ and pool_. Once mixed, the
 * sound passes through PostMix on the audio thread, where LimitMix runs the limiter and records
 * peaks in atomics for other threads to read. Open must succeed before playback calls have an
 * effect, though a pitch set earlier is kept.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "engine/core/Debug.h"

namespace platform {

// The data pointer and sample count are part of the key so that a clip whose samples moved to
// another address or changed in number gets a fresh conversion.
bool SdlAudioDevice::ChunkKey::operator<(const ChunkKey& o) const {
    return std::tie(clip, data, samples, pitchCents) < std::tie(o.clip, o.data, o.samples, o.pitchCents);
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

// Leaves nothing initialised on failure, because SDL picks its driver when the audio subsystem
// starts: Open can then change the driver hint and call this again.
bool SdlAudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioSubsystem_ = true;
    // Float mixing: the sum of loud channels goes past 1 unharmed, for the limiter to tame.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
        return false;
    }
    return true;
}

namespace {

// On a desktop Linux without a sound card or sound server (containers, CI), trying the real
// drivers only makes ALSA print its complaints; go to the dummy driver straight away.
bool NoSoundDeviceHere(std::string& why) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (std::getenv("SDL_AUDIODRIVER") || SDL_GetHint(SDL_HINT_AUDIODRIVER))
        return false;  // chosen by the user
    if (std::getenv("PULSE_SERVER")) return false;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path dir(run);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return false;
    }
    why = "no /dev/snd and no sound server";
    return true;
#else
    (void)why;
    return false;
#endif
}

}  // namespace

bool SdlAudioDevice::Open() {
    if (open_) return true;
    std::string why;
    if (NoSoundDeviceHere(why) || !TryOpen()) {
        // When the probe finds no device, why is already set and TryOpen was skipped; an empty why
        // means TryOpen failed and the library's error gives the reason.
        if (why.empty()) why = Mix_GetError();
        // No sound card (a container, a CI machine): keep playing to a silent driver so the
        // game's timing and channels behave as with sound.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        bool opened = TryOpen();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // read at init only; a later device chooses again
        if (!opened) {
            engine::Debug::LogError("audio: no sound device (" + why +
                                    ") and no dummy driver: " + Mix_GetError());
            return false;
        }
        engine::Debug::LogWarning("audio: no sound device (" + why + "); using the dummy driver");
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with another rate or channel count than requested; conversion and
    // limiter must use the real values.
    Mix_QuerySpec(&freq, &format, &channels);
    frequency_ = freq > 0 ? freq : 44100;
    format_ = format;
    channels_ = channels > 0 ? channels : 2;
    Mix_AllocateChannels(kDedicatedChannels + kPoolChannels);
    Mix_ReserveChannels(kDedicatedChannels);  // Mix_PlayChannel(-1) picks from the pool only
    channelOwner_.assign(kDedicatedChannels, 0);
    pool_.assign(kPoolChannels, {});
    limiter_ = std::make_unique<engine::MasterLimiter>(frequency_, channels_);
    scratch_.assign(kScratchSamples, 0.f);  // the audio thread never allocates
    inputPeak_ = 0.f;
    outputPeak_ = 0.f;
    // Hooked up last, as the audio thread may call PostMix at once and needs the limiter, the
    // scratch buffer and the cleared peaks.
    Mix_SetPostMix(&SdlAudioDevice::PostMix, this);
    open_ = true;
    return true;
}

// Can be called twice or on a device that never opened, since the flags skip what was not set up.
// Clearing sources_ also forgets each source's pitch, mute and volume.
void SdlAudioDevice::Close() {
    if (open_) {
        // Order matters: the callback goes first, then the channels stop, as a playing channel
        // still reads from the pcm about to be freed.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [key, c] : chunks_)
            Mix_FreeChunk(c->chunk);  // abuf belongs to c->pcm
        chunks_.clear();
        chunkBytes_ = 0;
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem_ = false;
    open_ = false;
    sources_.clear();
}

void SdlAudioDevice::PostMix(void* self, uint8_t* stream, int bytes) noexcept {
    static_cast<SdlAudioDevice*>(self)->LimitMix(stream, bytes);
}

void SdlAudioDevice::LimitMix(uint8_t* stream, int bytes) {
    if (!limiter_ || bytes <= 0) return;
    const int channels = std::max(1, channels_);
    // The peak continues from earlier callbacks, so it is a running maximum until the next Open
    // resets it. Relaxed order is enough, as each peak is read on its own and guards no other
    // data.
    float out = outputPeak_.load(std::memory_order_relaxed);
    if (format_ == AUDIO_F32SYS) {
        const int frames = bytes / int(sizeof(float)) / channels;
        auto* samples = reinterpret_cast<float*>(stream);
        limiter_->Process(samples, frames);
        for (int i = 0; i < frames * channels; ++i)
            out = std::max(out, std::fabs(samples[i]));
        outputPeak_.store(out, std::memory_order_relaxed);
        inputPeak_.store(limiter_->inputPeak(), std::memory_order_relaxed);
        return;
    }
    if (format_ != AUDIO_S16SYS) return;  // the mixer was asked for float; any other format is a surprise
    // 16-bit mixing has already saturated; the limiter can still keep the result off the rails.
    // In blocks of the scratch buffer made when the device opened.
    const int count = bytes / int(sizeof(int16_t)) / channels * channels;
    // Blocks must end on a whole frame or the channels would shift: with 6 channels, 4096 samples
    // round down to 4092.
    const int block = int(scratch_.size()) / channels * channels;
    if (block <= 0) return;
    auto* pcm = reinterpret_cast<int16_t*>(stream);
    for (int start = 0; start < count; start += block) {
        const int n = std::min(block, count - start);
        int16_t* part = pcm + start;
        for (int i = 0; i < n; ++i)
            scratch_[size_t(i)] = float(part[i]) / 32768.f;
        limiter_->Process(scratch_.data(), n / channels);
        for (int i = 0; i < n; ++i) {
            // Scaling back by 32767 keeps a sample of exactly 1.0 within int16_t, where 32768
            // would overflow.
            part[i] = int16_t(std::lround(scratch_[size_t(i)] * 32767.f));
            out = std::max(out, std::fabs(scratch_[size_t(i)]));
        }
    }
    outputPeak_.store(out, std::memory_order_relaxed);
    inputPeak_.store(limiter_->inputPeak(), std::memory_order_relaxed);
}

float SdlAudioDevice::mixInputPeak() const {
    return inputPeak_.load();
}

float SdlAudioDevice::mixOutputPeak() const {
    return outputPeak_.load();
}

// Maps 0..1 to SDL_mixer's 0..128: 0.3 gives lround(38.4) = 38, and 1.7 is clamped to 128.
int SdlAudioDevice::MixVolume(float volume, bool mute) {
    if (mute) return 0;
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * float(MIX_MAX_VOLUME)));
}

// Returns a chunk owned by chunks_, or null when the clip is empty, has no positive rate or cannot
// be converted. The pointer holds until a later conversion trims it or Close runs, so Play starts
// it straight away.
Mix_Chunk* SdlAudioDevice::ChunkFor(const engine::AudioClip& clip, float pitch) {
    // The sign of the pitch is dropped and the key rounds the rate to hundredths, so 1.499 and
    // 1.501 share the conversion at 150.
    float rate = std::clamp(std::fabs(pitch), 0.05f, 3.f);
    ChunkKey key{&clip, clip.data().data(), clip.data().size(), int(std::lround(rate * 100.f))};
    auto it = chunks_.find(key);
    if (it != chunks_.end()) {
        it->second->lastUsed = ++chunkUses_;
        return it->second->chunk;
    }
    if (clip.data().empty() || clip.frequency() <= 0) return nullptr;

    // Playing a clip faster is reading it as if it had been recorded at a higher rate.
    int sourceRate = std::max(1, int(std::lround(float(clip.frequency()) * float(key.pitchCents) / 100.f)));
    SDL_AudioCVT cvt;
    // A 22050 Hz clip at pitch 1.5 is declared as 33075 Hz, so resampling to 44100 Hz yields two
    // thirds of the usual length and raises the tone.
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sourceRate, format_, Uint8(channels_), frequency_) < 0) {
        engine::Debug::LogWarning("audio: cannot convert clip " + clip.name() + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<float> samples(clip.data());
    // Non-finite samples become silence, since a single NaN would spread through the float mix.
    for (float& s : samples)
        s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
    auto out = std::make_unique<Chunk>();
    const int inBytes = int(samples.size() * sizeof(float));
    out->pcm.resize(size_t(inBytes) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(out->pcm.data(), samples.data(), size_t(inBytes));
    cvt.len = inBytes;
    cvt.buf = out->pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        engine::Debug::LogWarning("audio: cannot convert clip " + clip.name() + ": " + SDL_GetError());
        return nullptr;
    }
    // The conversion needed room for its worst case (several times the result): keep only the
    // result, or every kept clip would hold that room too.
    out->pcm.resize(size_t(cvt.needed ? cvt.len_cvt : inBytes));
    out->pcm.shrink_to_fit();
    out->chunk = Mix_QuickLoad_RAW(out->pcm.data(), Uint32(out->pcm.size()));
    if (!out->chunk) return nullptr;
    Mix_Chunk* chunk = out->chunk;
    out->lastUsed = ++chunkUses_;
    chunkBytes_ += out->pcm.capacity();  // what it holds
    chunks_.emplace(key, std::move(out));
    // The new chunk is named as the one to keep because no channel plays it yet; trimming would
    // otherwise free it when the others are all in use.
    TrimChunks(chunk);
    return chunk;
}

// A channel remembers its last chunk after the sound ends, so the pointer match alone does not
// prove use.
bool SdlAudioDevice::ChunkInUse(const Mix_Chunk* chunk) const {
    const int channels = kDedicatedChannels + kPoolChannels;
    for (int c = 0; c < channels; ++c)
        if (Mix_GetChunk(c) == chunk && (Mix_Playing(c) || Mix_Paused(c))) return true;
    return false;
}

// Each round frees the entry with the lowest lastUsed that is neither keep nor on a channel. At
// 44100 Hz stereo float, one second takes 352800 bytes, so the 12 MiB budget holds about 35
// seconds.
void SdlAudioDevice::TrimChunks(const Mix_Chunk* keep) {
    while (chunkBytes_ > kConvertedBudgetBytes) {
        auto oldest = chunks_.end();
        for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
            if (it->second->chunk == keep || ChunkInUse(it->second->chunk)) continue;
            if (oldest == chunks_.end() || it->second->lastUsed < oldest->second->lastUsed) oldest = it;
        }
        if (oldest == chunks_.end()) return;  // all of it is playing: over budget until something ends
        chunkBytes_ -= oldest->second->pcm.capacity();
        Mix_FreeChunk(oldest->second->chunk);
        chunks_.erase(oldest);
    }
}

// Keeps a two-way link: a state with channel c has channelOwner_[c] equal to its source. Taking
// over a silent channel therefore resets the previous owner's channel to -1, or its later Stop or
// SetVolume would hit the new owner's sound. Returns -1 when all 32 channels are owned and either
// sounding or paused.
int SdlAudioDevice::DedicatedChannel(engine::AudioSourceId source, SourceState& state) {
    if (state.channel >= 0 && channelOwner_[size_t(state.channel)] == source) return state.channel;
    // Take a free channel, else one whose owner is silent now.
    int pick = -1;
    for (int c = 0; c < kDedicatedChannels && pick < 0; ++c)
        if (channelOwner_[size_t(c)] == 0) pick = c;
    for (int c = 0; c < kDedicatedChannels && pick < 0; ++c)
        if (!Mix_Playing(c) && !Mix_Paused(c)) pick = c;
    if (pick < 0) return -1;
    if (auto prev = channelOwner_[size_t(pick)]; prev != 0) {
        auto it = sources_.find(prev);
        if (it != sources_.end()) it->second.channel = -1;
    }
    channelOwner_[size_t(pick)] = source;
    state.channel = pick;
    return pick;
}

void SdlAudioDevice::Play(engine::AudioSourceId source, const engine::AudioClip& clip, float volume,
                          bool loop, bool oneShot) {
    if (!open_) return;
    SourceState& state = sources_[source];
    Mix_Chunk* chunk = ChunkFor(clip, state.pitch);
    if (!chunk) return;
    if (oneShot) {
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < kDedicatedChannels) {
            if (channel >= 0) Mix_HaltChannel(channel);  // never ours to take
            if (!warnedPoolFull_)
                engine::Debug::LogWarning("audio: every effect channel is busy; a one-shot was dropped");
            warnedPoolFull_ = true;
            return;
        }
        pool_[size_t(channel - kDedicatedChannels)] = {source};
        Mix_Volume(channel, MixVolume(volume, state.mute));
        return;
    }
    int channel = DedicatedChannel(source, state);
    if (channel < 0) {
        engine::Debug::LogWarning("audio: no free channel for " + clip.name());
        return;
    }
    state.volume = volume;
    state.looping = loop;
    state.startTicks = SDL_GetTicks64();
    // Length as heard, for SetLoop: a 2 s clip at pitch 0.5 lasts 4 s. The clamp has to match the
    // one in ChunkFor.
    state.clipSeconds = clip.length() / std::clamp(std::fabs(state.pitch), 0.05f, 3.f);
    Mix_Volume(channel, MixVolume(volume, state.mute));
    // Playing on a busy channel replaces its sound, so a source has one main play at a time.
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

// Callers check open_ first, because pool_ is empty until Open fills it. Slots are cleaned lazily:
// a finished one-shot is noticed here and its slot released, so fn does not act on an idle
// channel.
void SdlAudioDevice::ApplyToPool(engine::AudioSourceId source, void (*fn)(int channel)) {
    for (int i = 0; i < kPoolChannels; ++i) {
        if (pool_[size_t(i)].source != source) continue;
        int channel = kDedicatedChannels + i;
        if (!Mix_Playing(channel)) {
            pool_[size_t(i)] = {};
            continue;
        }
        fn(channel);
    }
}

void SdlAudioDevice::Stop(engine::AudioSourceId source) {
    if (!open_) return;
    auto it = sources_.find(source);
    if (it != sources_.end() && it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
    ApplyToPool(source, [](int channel) { Mix_HaltChannel(channel); });
}

void SdlAudioDevice::SetVolume(engine::AudioSourceId source, float volume) {
    if (!open_) return;
    SourceState& state = sources_[source];
    state.volume = volume;
    if (state.channel >= 0) Mix_Volume(state.channel, MixVolume(volume, state.mute));
}

void SdlAudioDevice::SetMute(engine::AudioSourceId source, bool mute) {
    if (!open_) return;
    SourceState& state = sources_[source];
    state.mute = mute;
    // One-shots already sounding keep the mute they started with: the click of the very button
    // that switches sound off is heard to its end.
    if (state.channel >= 0) Mix_Volume(state.channel, MixVolume(state.volume, mute));
}

void SdlAudioDevice::Pause(engine::AudioSourceId source) {
    if (!open_) return;
    auto it = sources_.find(source);
    if (it != sources_.end() && it->second.channel >= 0) Mix_Pause(it->second.channel);
    ApplyToPool(source, [](int channel) { Mix_Pause(channel); });
}

void SdlAudioDevice::Resume(engine::AudioSourceId source) {
    if (!open_) return;
    auto it = sources_.find(source);
    if (it != sources_.end() && it->second.channel >= 0) Mix_Resume(it->second.channel);
    ApplyToPool(source, [](int channel) { Mix_Resume(channel); });
}

void SdlAudioDevice::SetLoop(engine::AudioSourceId source, bool loop) {
    if (!open_) return;
    SourceState& state = sources_[source];
    if (state.looping && !loop && state.channel >= 0 && Mix_Playing(state.channel) &&
        state.clipSeconds > 0.f) {
        // The current pass finishes, then the channel stops.
        double elapsed = double(SDL_GetTicks64() - state.startTicks) / 1000.0;
        // With a 2 s clip and 5 s elapsed, the channel is 1 s into its third pass and expires
        // after 1000 ms. The minimum of 1 ms matters because SDL_mixer takes 0 or less as no
        // expiry at all.
        double intoPass = std::fmod(elapsed, double(state.clipSeconds));
        int remainingMs = std::max(1, int((double(state.clipSeconds) - intoPass) * 1000.0));
        Mix_ExpireChannel(state.channel, remainingMs);
    }
    state.looping = loop;
}

void SdlAudioDevice::SetPitch(engine::AudioSourceId source, float pitch) {
    // SDL_mixer cannot change a running channel's rate; the pitch applies from the next play.
    sources_[source].pitch = pitch;
}

// Mix_Playing also counts paused channels, so a paused source still reports true.
bool SdlAudioDevice::IsChannelPlaying(engine::AudioSourceId source) const {
    if (!open_) return false;
    auto it = sources_.find(source);
    if (it != sources_.end() && it->second.channel >= 0 &&
        channelOwner_[size_t(it->second.channel)] == source && Mix_Playing(it->second.channel))
        return true;
    for (int i = 0; i < kPoolChannels; ++i)
        if (pool_[size_t(i)].source == source && Mix_Playing(kDedicatedChannels + i)) return true;
    return false;
}

int SdlAudioDevice::ChannelVolume(engine::AudioSourceId source) const {
    auto it = sources_.find(source);
    if (!open_ || it == sources_.end() || it->second.channel < 0) return -1;
    return Mix_Volume(it->second.channel, -1);
}

}  // namespace platform
