// The engine's audio sources on SDL_mixer: plays, volumes, mutes and stops reach the mixer's
// channels; clips are converted once; without a sound device the dummy driver takes over.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "platform/sdl/SdlAudioDevice.h"

using namespace engine;

namespace {

AudioClipPtr Tone(const char* name, float seconds) {
    std::vector<float> samples(size_t(seconds * 22050.f));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(float(i) * 0.12f);
    return AudioClip::Create(name, std::move(samples), 22050);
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

TEST_F(SdlAudioDeviceTest, WhatIsMixedIsHeardUnlessMuted) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / ("morphlet-mix-" + std::to_string(::getpid()) + ".raw");
    auto mixedPeak = [&](bool mute) {
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        EXPECT_TRUE(OpenWith("disk"));
        audio->SetDevice(&device);
        auto* src = GameObject::Create("Tone")->AddComponent<AudioSource>(Tone("tone", 0.3f));
        src->SetMute(mute);
        src->Play();
        SDL_Delay(350);
        audio->SetDevice(nullptr);
        Object::DestroyImmediate(src->gameObject());
        device.Close();
        // The disk driver writes what the mixer produced: signed 16-bit stereo here.
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> pcm(bytes.size() / 2);
        std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
        EXPECT_GT(pcm.size(), 4000u);
        int peak = 0;
        for (int16_t s : pcm)
            peak = std::max(peak, std::abs(int(s)));
        fs::remove(file);
        return peak;
    };
    EXPECT_GT(mixedPeak(false), 3000);
    EXPECT_EQ(mixedPeak(true), 0);
}

}  // namespace
