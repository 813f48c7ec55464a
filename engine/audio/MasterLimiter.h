#pragma once

namespace engine {

// The last stage of the master bus: keeps the summed mix under full scale. A peak above the
// ceiling lowers the gain at once (no overshoot is ever let through); the gain then recovers
// smoothly over the release time. Channels are linked, so a loud left side ducks the right one
// too and the stereo image stays put. Below the ceiling, with the gain recovered, samples pass
// bit for bit.
class MasterLimiter {
public:
    static constexpr float kDefaultCeiling = 0.89f;  // about -1 dB below full scale
    static constexpr float kDefaultReleaseSeconds = 0.12f;

    explicit MasterLimiter(int sampleRate = 44100, int channels = 2, float ceiling = kDefaultCeiling,
                           float releaseSeconds = kDefaultReleaseSeconds);

    // `frames` frames of `channels` interleaved samples, in place. Not finite samples become 0.
    void Process(float* interleaved, int frames);

    float ceiling() const { return ceiling_; }
    float gain() const { return 1.f - reduction_; }
    // Largest magnitude seen at the input since the last reset (what would have clipped).
    float inputPeak() const { return inputPeak_; }
    void ResetPeak() { inputPeak_ = 0.f; }

private:
    int channels_;
    float ceiling_;
    float release_;  // share of the distance to unity regained per frame
    float reduction_ = 0.f;  // 1 - gain
    float inputPeak_ = 0.f;
};

}  // namespace engine
