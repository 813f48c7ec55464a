#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {
// A gain this close to unity (under 0.01 dB) is called unity, so quiet passages come out untouched.
constexpr float kUnitySnap = 1e-3f;
}  // namespace

MasterLimiter::MasterLimiter(int sampleRate, int channels, float ceiling, float releaseSeconds)
    : channels_(std::max(1, channels)), ceiling_(std::clamp(ceiling, 0.01f, 0.999f)) {
    assert(sampleRate > 0);
    const float frames = std::max(1.f, releaseSeconds * float(std::max(1, sampleRate)));
    release_ = 1.f - std::exp(-1.f / frames);
}

void MasterLimiter::Process(float* interleaved, int frames) {
    for (int f = 0; f < frames; ++f) {
        float* frame = interleaved + size_t(f) * size_t(channels_);
        float peak = 0.f;
        for (int c = 0; c < channels_; ++c) {
            if (!std::isfinite(frame[c])) frame[c] = 0.f;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        inputPeak_ = std::max(inputPeak_, peak);

        // The reduction, not the gain, decays: a gain crawling up to 1 would stall on float steps.
        if (reduction_ > 0.f) {
            reduction_ *= 1.f - release_;
            if (reduction_ < kUnitySnap) reduction_ = 0.f;
        }
        if (peak * (1.f - reduction_) > ceiling_) reduction_ = 1.f - ceiling_ / peak;
        if (reduction_ == 0.f) continue;
        const float gain = 1.f - reduction_;
        for (int c = 0; c < channels_; ++c)
            frame[c] = std::clamp(frame[c] * gain, -ceiling_, ceiling_);
    }
}

}  // namespace engine
