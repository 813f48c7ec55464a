// The master bus limiter: the loudest moments of the game summed together never reach full
// scale, and anything that never went near the ceiling comes out exactly as it went in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/MasterLimiter.h"

using engine::AudioClipLibrary;
using engine::MasterLimiter;

namespace {

constexpr int kRate = 22050;

float Peak(const std::vector<float>& s) {
    float p = 0.f;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

// Stereo frames from a mono signal.
std::vector<float> Stereo(const std::vector<float>& mono) {
    std::vector<float> out;
    out.reserve(mono.size() * 2);
    for (float v : mono)
        out.insert(out.end(), {v, v});
    return out;
}

std::vector<float> Sine(float amplitude, float hz, float seconds) {
    std::vector<float> s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(6.2831853f * hz * float(i) / kRate);
    return s;
}

TEST(MasterLimiterTest, TheLoudestEffectsOfTheGamePlayedAtOnceStayUnderFullScale) {
    AudioClipLibrary::Clear();
    ASSERT_GT(AudioClipLibrary::LoadDefault(), 0);
    // A wall breaking under punches and impacts while the run music plays, every channel at full
    // volume, the way the mixer sums them.
    std::vector<float> sum(static_cast<size_t>(kRate));
    for (const char* name : {"wall_break", "punch", "impact_1", "impact_3", "finish_him", "bgm_run_a", "coin"}) {
        auto clip = AudioClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_EQ(clip->frequency(), kRate);
        for (size_t i = 0; i < std::min(sum.size(), clip->data().size()); ++i)
            sum[i] += clip->data()[i];
    }
    std::vector<float> mix = Stereo(sum);
    ASSERT_GT(Peak(mix), 1.f) << "the fixture must be loud enough to clip without a limiter";

    MasterLimiter limiter(kRate, 2);
    // In blocks, as the sound card asks for them.
    for (size_t f = 0; f < mix.size() / 2; f += 512)
        limiter.Process(mix.data() + f * 2, int(std::min<size_t>(512, mix.size() / 2 - f)));
    EXPECT_LE(Peak(mix), limiter.ceiling());
    EXPECT_LT(Peak(mix), 1.f);
    EXPECT_GT(limiter.inputPeak(), 1.f);
    AudioClipLibrary::Clear();
}

TEST(MasterLimiterTest, QuietSignalsPassBitForBitAndAgainOnceALoudBurstHasPassed) {
    MasterLimiter limiter(kRate, 2);
    const std::vector<float> quiet = Stereo(Sine(0.5f, 440.f, 0.5f));

    std::vector<float> first = quiet;
    limiter.Process(first.data(), int(first.size() / 2));
    EXPECT_EQ(first, quiet);

    std::vector<float> loud = Stereo(Sine(3.f, 220.f, 0.2f));
    limiter.Process(loud.data(), int(loud.size() / 2));
    EXPECT_LE(Peak(loud), limiter.ceiling());
    EXPECT_LT(limiter.gain(), 0.5f);

    // Well past the release time the gain is back at unity and nothing is touched.
    std::vector<float> silence(size_t(kRate) * 2, 0.f);
    limiter.Process(silence.data(), kRate);
    EXPECT_EQ(limiter.gain(), 1.f);
    std::vector<float> after = quiet;
    limiter.Process(after.data(), int(after.size() / 2));
    EXPECT_EQ(after, quiet);
}

TEST(MasterLimiterTest, OneLoudChannelDucksBothAndBrokenSamplesBecomeSilence) {
    MasterLimiter limiter(kRate, 2);
    std::vector<float> frames = {2.f, 0.4f, std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity()};
    limiter.Process(frames.data(), 2);
    EXPECT_NEAR(frames[0], limiter.ceiling(), 1e-6f);
    EXPECT_NEAR(frames[1], 0.4f * limiter.ceiling() / 2.f, 1e-6f);  // same gain, same image
    EXPECT_EQ(frames[2], 0.f);
    EXPECT_EQ(frames[3], 0.f);
}

}  // namespace
