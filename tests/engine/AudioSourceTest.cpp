#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/RecordingAudioDevice.h"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Engine;
using engine::GameObject;
using platform::AudioEvent;
using platform::AudioEventKind;
using platform::RecordingAudioDevice;

namespace {

constexpr float kDt = platform::HeadlessClock::kFrameSeconds;

AudioClipPtr Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, std::vector<float>(size_t(seconds * 22050), 0.25f), 22050);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        audio = engine.AddModule<AudioSystem>();
        audio->SetDevice(&device);
    }
    AudioSource* Source(const std::string& name, AudioClipPtr clip = nullptr) {
        return GameObject::Create(name)->AddComponent<AudioSource>(std::move(clip));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Tick(kDt);
    }

    RecordingAudioDevice device;
    Engine engine;
    AudioSystem* audio = nullptr;
};

struct Expected {
    AudioEventKind kind;
    std::string source, clip;
    float volume;
    bool muted;
};

void ExpectLog(const std::vector<AudioEvent>& log, const std::vector<Expected>& expected) {
    ASSERT_EQ(log.size(), expected.size());
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_STREQ(platform::ToString(log[i].kind), platform::ToString(expected[i].kind));
        EXPECT_EQ(log[i].source, expected[i].source);
        EXPECT_EQ(log[i].clip, expected[i].clip);
        EXPECT_FLOAT_EQ(log[i].volume, expected[i].volume);
        EXPECT_EQ(log[i].muted, expected[i].muted);
    }
}

TEST_F(AudioSourceTest, DeviceSeesPlaysOneShotsStopsVolumeAndMute) {
    AudioSource* music = Source("Music", Clip("song", 2.f));
    AudioSource* fx = Source("Fx");
    AudioClipPtr click = Clip("click", 0.1f);

    music->SetLoop(true);
    music->SetVolume(0.8f);
    music->Play();
    fx->SetVolume(0.5f);
    fx->PlayOneShot(click, 0.5f);
    Frames(3);
    music->SetVolume(0.8f);  // unchanged: nothing sent
    music->SetVolume(0.2f);
    music->Stop();
    music->Stop();  // nothing left to stop: nothing sent

    // Muted sources still play, silently; their plays are recorded as muted.
    fx->SetMute(true);
    fx->SetMute(true);
    fx->PlayOneShot(click);
    fx->SetMute(false);
    fx->PlayOneShot(nullptr);  // logged, nothing played

    ExpectLog(device.events(), {
                                   {AudioEventKind::Volume, "Music", "", 0.8f, false},
                                   {AudioEventKind::Play, "Music", "song", 0.8f, false},
                                   {AudioEventKind::Volume, "Fx", "", 0.5f, false},
                                   {AudioEventKind::OneShot, "Fx", "click", 0.25f, false},
                                   {AudioEventKind::Volume, "Music", "song", 0.2f, false},
                                   {AudioEventKind::Stop, "Music", "song", 0.f, false},
                                   {AudioEventKind::Mute, "Fx", "", 0.f, true},
                                   {AudioEventKind::OneShot, "Fx", "click", 0.5f, true},
                                   {AudioEventKind::Mute, "Fx", "", 0.f, false},
                               });
    EXPECT_TRUE(device.events()[1].loop);
    EXPECT_FLOAT_EQ(device.events()[5].time, 3 * kDt);
    EXPECT_EQ(device.CountOf(AudioEventKind::OneShot, "click"), 2);
    EXPECT_EQ(device.CountOf(AudioEventKind::OneShot), 2);
    EXPECT_EQ(device.CountOf(AudioEventKind::Play, "click"), 0);
}

struct PlayCase {
    std::string name;
    bool loop;
    float pitch;
    float timeScale;
    int frames;
    bool playing;
};
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<PlayCase> {};

// A 0.5 s clip at 60 frames a second lasts 30 frames of real time.
TEST_P(PlayLengthTest, PlayEndsAfterTheClipLengthOfRealTime) {
    const PlayCase& c = GetParam();
    AudioSource* s = Source("Channel", Clip("half", 0.5f));
    s->SetLoop(c.loop);
    s->SetPitch(c.pitch);
    engine::Time::timeScale = c.timeScale;
    s->Play();
    Frames(c.frames);
    EXPECT_EQ(s->isPlaying(), c.playing);
    EXPECT_EQ(audio->livePlayCount(), c.playing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayLengthTest,
    ::testing::Values(PlayCase{"one frame before the end", false, 1.f, 1.f, 29, true},
                      PlayCase{"at the end", false, 1.f, 1.f, 30, false},
                      PlayCase{"looping goes on", true, 1.f, 1.f, 300, true},
                      PlayCase{"time scale 0 still ends on time", false, 1.f, 0.f, 30, false},
                      PlayCase{"time scale 0 before the end", false, 1.f, 0.f, 29, true},
                      PlayCase{"slow motion does not stretch it", false, 1.f, 0.25f, 30, false},
                      PlayCase{"double pitch halves it", false, 2.f, 1.f, 15, false},
                      PlayCase{"half pitch doubles it", false, 0.5f, 1.f, 59, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(AudioSourceTest, PausePitchAndLoopChangesMidPlayKeepThePosition) {
    AudioSource* s = Source("Channel", Clip("half", 0.5f));
    s->Play();
    Frames(12);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Frames(100);
    EXPECT_NEAR(s->time(), 0.2f, 1e-4);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Frames(17);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device.CountOf(AudioEventKind::Pause), 1);
    EXPECT_EQ(device.CountOf(AudioEventKind::Resume), 1);

    // 40 frames into a loop is 0.1667 s into its second pass; turning the loop off ends it
    // when that pass does, 20 frames later.
    s->SetLoop(true);
    s->Play();
    Frames(40);
    EXPECT_NEAR(s->time(), 40 * kDt - 0.5f, 1e-4);
    s->SetLoop(false);
    Frames(19);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());

    // Half-way through, double speed: the other half takes 15 frames instead of 30.
    s->SetClip(Clip("one", 1.f));
    s->Play();
    Frames(30);
    s->SetPitch(2.f);
    Frames(14);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsDoNotCountAsPlayingButStopEndsThem) {
    AudioSource* s = Source("Fx");
    s->PlayOneShot(Clip("a", 1.f));
    s->PlayOneShot(Clip("b", 1.f));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio->livePlayCount(), 2);
    s->Stop();
    EXPECT_EQ(audio->livePlayCount(), 0);
    EXPECT_EQ(device.CountOf(AudioEventKind::Stop), 1);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingASourceStopsIt) {
    AudioSource* a = Source("A", Clip("loopA", 1.f));
    AudioSource* b = Source("B", Clip("loopB", 1.f));
    a->SetLoop(true);
    b->SetLoop(true);
    a->Play();
    b->Play();
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    a->Play();  // refused while inactive
    EXPECT_FALSE(a->isPlaying());
    engine::Object::Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(audio->livePlayCount(), 0);
    EXPECT_EQ(device.CountOf(AudioEventKind::Stop, "loopA"), 1);
    EXPECT_EQ(device.CountOf(AudioEventKind::Stop, "loopB"), 1);
    EXPECT_EQ(device.CountOf(AudioEventKind::Play), 2);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    auto* go = GameObject::Create("Ambience");
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>(Clip("wind", 1.f), /*playOnAwake=*/true);
    EXPECT_EQ(device.CountOf(AudioEventKind::Play), 0);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(device.CountOf(AudioEventKind::Play, "wind"), 1);
}

TEST(AudioWithoutSystem, SourcesWorkSilently) {
    Engine engine;
    auto* s = GameObject::Create("Lonely")->AddComponent<AudioSource>(Clip("x", 0.5f));
    s->SetVolume(0.3f);
    s->SetMute(true);
    s->Play();
    s->PlayOneShot(Clip("y", 0.1f));
    engine.Tick(kDt);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    EXPECT_TRUE(s->mute());
    s->Stop();
}

TEST(AudioDeviceSwap, MutedSourcesStayMutedOnANewDevice) {
    RecordingAudioDevice first, second;
    Engine engine;
    auto* audio = engine.AddModule<AudioSystem>();
    audio->SetDevice(&first);
    auto* s = GameObject::Create("Music")->AddComponent<AudioSource>(Clip("song", 1.f));
    s->SetMute(true);
    audio->SetDevice(&second);
    s->Play();
    ASSERT_EQ(second.events().size(), 2u);
    EXPECT_EQ(second.events()[0].kind, AudioEventKind::Mute);
    EXPECT_TRUE(second.events()[1].muted);
}

}  // namespace
