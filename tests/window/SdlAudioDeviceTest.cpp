// The engine's audio sources on SDL_mixer: plays, volumes, mutes and stops reach the mixer's
// channels (one-shots keep the volume and mute they started with); clips are converted once;
// without a sound device the dummy driver takes over.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "platform/sdl/SdlAudioDevice.h"

using namespace engine;

namespace {

AudioClipPtr Tone(const char* name, float seconds, float amplitude = 0.5f) {
    std::vector<float> samples(size_t(seconds * 22050.f));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(float(i) * 0.12f);
    return AudioClip::Create(name, std::move(samples), 22050);
}

float Peak(const std::vector<float>& s) {
    float p = 0.f;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void TearDown() override {
        device.Close();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // Opens with the given SDL audio driver, over whatever the environment says.
    bool OpenWith(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return device.Open();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Tick(1.f / 60.f);
    }

    // What the disk driver wrote while the sources `play` made ran for `ms`; the mixer works in
    // float, so the file holds float stereo frames.
    std::vector<float> Record(const std::function<std::vector<GameObject*>()>& play, int ms) {
        namespace fs = std::filesystem;
        fs::path file = fs::temp_directory_path() / ("morphlet-mix-" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        EXPECT_TRUE(OpenWith("disk"));
        audio->SetDevice(&device);
        std::vector<GameObject*> made = play();
        SDL_Delay(Uint32(ms));
        audio->SetDevice(nullptr);
        for (GameObject* go : made)
            Object::DestroyImmediate(go);
        device.Close();  // flushes the file; the peaks stay readable until the next open
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> pcm(bytes.size() / sizeof(float));
        std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(float));
        EXPECT_GT(pcm.size(), 4000u);
        fs::remove(file);
        return pcm;
    }

    Engine engine;
    AudioSystem* audio = engine.AddModule<AudioSystem>();
    platform::SdlAudioDevice device;
};

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceTheDummyDriverTakesOverWithOneLogLine) {
    Debug::StartCapture();
    ASSERT_TRUE(OpenWith("no-such-driver"));
    auto log = Debug::StopCapture();
    EXPECT_EQ(device.driverName(), "dummy");
    int mentions = 0;
    for (const auto& e : log)
        mentions += e.message.find("dummy") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

TEST_F(SdlAudioDeviceTest, SourcesPlayOnTheirOwnChannelsWithVolumeMuteAndStop) {
    ASSERT_TRUE(OpenWith("dummy"));
    audio->SetDevice(&device);
    AudioClipPtr music = Tone("music", 2.f), blip = Tone("blip", 0.05f);
    auto* bg = GameObject::Create("Music")->AddComponent<AudioSource>(music);
    bg->SetLoop(true);
    auto* fx = GameObject::Create("Fx")->AddComponent<AudioSource>();

    bg->SetVolume(0.5f);
    bg->Play();
    bg->Play();  // a replay reuses the converted clip
    EXPECT_TRUE(device.IsChannelPlaying(bg->id()));
    EXPECT_EQ(device.convertedClipCount(), 1);
    EXPECT_EQ(device.ChannelVolume(bg->id()), 64);
    bg->SetMute(true);
    EXPECT_EQ(device.ChannelVolume(bg->id()), 0);
    EXPECT_TRUE(device.IsChannelPlaying(bg->id()));  // muted plays go on silently
    bg->SetMute(false);
    bg->SetVolume(1.f);
    EXPECT_EQ(device.ChannelVolume(bg->id()), 128);

    fx->PlayOneShot(blip);
    fx->PlayOneShot(blip);
    EXPECT_TRUE(device.IsChannelPlaying(fx->id()));
    EXPECT_EQ(device.convertedClipCount(), 2);
    // A one-shot ends by itself once its clip has played out; the music loops on.
    SDL_Delay(400);
    EXPECT_FALSE(device.IsChannelPlaying(fx->id()));
    EXPECT_TRUE(device.IsChannelPlaying(bg->id()));

    bg->Stop();
    EXPECT_FALSE(device.IsChannelPlaying(bg->id()));
    audio->SetDevice(nullptr);
}

// A long session hears every tune once; their conversions (megabytes each) must not pile up, and
// what is playing is never taken from under the mixer.
TEST_F(SdlAudioDeviceTest, ConvertedClipsStayWithinTheirBudgetWithoutStoppingWhatPlays) {
    ASSERT_TRUE(OpenWith("dummy"));
    audio->SetDevice(&device);
    AudioClipPtr music = Tone("music", 10.f);
    auto* bg = GameObject::Create("Music")->AddComponent<AudioSource>(music);
    bg->SetLoop(true);
    bg->Play();
    // A conversion holds its result (10 s of float stereo at 44.1 kHz), not the worst-case room
    // it was made in.
    EXPECT_EQ(device.convertedClipCount(), 1);
    EXPECT_LE(device.convertedBytes(), size_t(10.f * 44100.f * 2.f * sizeof(float) * 1.02f));
    std::vector<AudioClipPtr> tunes;
    auto* player = GameObject::Create("Tunes")->AddComponent<AudioSource>();
    for (int i = 0; i < 12; ++i) {
        tunes.push_back(Tone("tune", 6.f));
        player->SetClip(tunes.back());
        player->Play();
        player->Stop();
        EXPECT_LE(device.convertedBytes(), platform::SdlAudioDevice::kConvertedBudgetBytes + (8u << 20));
    }
    EXPECT_LE(device.convertedBytes(), platform::SdlAudioDevice::kConvertedBudgetBytes);
    EXPECT_TRUE(device.IsChannelPlaying(bg->id()));
    // The music's conversion is still the one it plays: playing it again converts nothing new.
    const int converted = device.convertedClipCount();
    bg->Play();
    EXPECT_EQ(device.convertedClipCount(), converted);
    audio->SetDevice(nullptr);
}

TEST_F(SdlAudioDeviceTest, WhatIsMixedIsHeardUnlessMuted) {
    auto mixedPeak = [&](bool mute) {
        return Peak(Record(
            [&] {
                auto* src = GameObject::Create("Tone")->AddComponent<AudioSource>(Tone("tone", 0.3f));
                src->SetMute(mute);
                src->Play();
                return std::vector<GameObject*>{src->gameObject()};
            },
            350));
    };
    EXPECT_GT(mixedPeak(false), 0.1f);
    EXPECT_EQ(mixedPeak(true), 0.f);
}

// A one-shot keeps the mute it started with: muting its source right after (as switching sound
// off does after the toggle's click) lets it play to its end, and unmuting does not wake one
// started silent.
TEST_F(SdlAudioDeviceTest, AOneShotKeepsTheMuteItStartedWith) {
    struct Row {
        const char* name;
        bool mutedAtStart;
        bool heard;
    };
    for (const Row& row :
         {Row{"muted after it starts", false, true}, Row{"unmuted after it starts", true, false}}) {
        SCOPED_TRACE(row.name);
        const float peak = Peak(Record(
            [&] {
                auto* src = GameObject::Create("Fx")->AddComponent<AudioSource>();
                src->SetMute(row.mutedAtStart);
                src->PlayOneShot(Tone("click", 0.3f));
                src->SetMute(!row.mutedAtStart);
                return std::vector<GameObject*>{src->gameObject()};
            },
            350));
        if (row.heard)
            EXPECT_GT(peak, 0.1f);
        else
            EXPECT_EQ(peak, 0.f);
    }
}

TEST_F(SdlAudioDeviceTest, ManyLoudChannelsAtOnceNeverReachFullScale) {
    std::vector<float> mix = Record(
        [&] {
            std::vector<GameObject*> made;
            for (int i = 0; i < 6; ++i) {
                auto* src = GameObject::Create("Loud")->AddComponent<AudioSource>(Tone("loud", 0.3f, 0.95f));
                src->Play();
                made.push_back(src->gameObject());
            }
            return made;
        },
        350);
    EXPECT_GT(device.mixInputPeak(), 2.f);  // six tones summed: far past full scale before the limiter
    EXPECT_GT(Peak(mix), 0.5f);
    EXPECT_LE(Peak(mix), engine::MasterLimiter::kDefaultCeiling + 1e-6f);
    EXPECT_LE(device.mixOutputPeak(), engine::MasterLimiter::kDefaultCeiling + 1e-6f);
}

}  // namespace
