/*
 * Tests the sound manager on a fully built rig, with the music source, the effect channels and the
 * clip tables in place. Playback tests issue a request, advance time, then read the state of the
 * audio source, because music changes are spread over about a second while channel effects start
 * at once. Later tests check how unusable enum values are reported, and then walk through the
 * clips themselves to prove that each is present, loud enough and different from the rest. The
 * stored sound setting is shared state that some tests write directly.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/common/SoundManager.h"
#include "game/content/SoundRigBuilder.h"

namespace game_test {
namespace {

using game::SoundManager;

// An enum the sound manager does not know. Its value of 4 is what the logged message has to quote.
enum class Unrelated { Thing = 4 };

// Gives each test a newly built sound manager that has already been through its first frame.
class SoundManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The rig is built after the base set-up and before the tick, which needs it in place to
        // run its Start. The fixture keeps a plain pointer and does not delete the manager.
        sound_ = game::BuildSoundManager();
        Tick();  // Start applies the stored settings
    }
    // Looks the source up through its handle on each call; it must not be used before SetUp has
    // filled sound_.
    engine::AudioSource& Music() { return *sound_->bgMusic.Get(); }

    SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, ANewTrackFadesInFromSilenceOverOneSecond) {
    // The argument is an index into AudioBgs, as the clip check below confirms.
    sound_->PlayBGM(1);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Music().loop());
    EXPECT_EQ(Music().clip(), sound_->soundData->AudioBgs[1]);
    EXPECT_FLOAT_EQ(Music().volume(), 0.f);
    // Halfway through, the volume is only required to lie between 0.2 and 1, so the exact fade
    // curve is left free. The next wait brings the total to 1.05 seconds, just past the end of the
    // fade.
    TickSeconds(0.5f);
    EXPECT_GT(Music().volume(), 0.2f);
    EXPECT_LT(Music().volume(), 1.f);
    TickSeconds(0.55f);
    EXPECT_FLOAT_EQ(Music().volume(), 1.f);
}

TEST_F(SoundManagerTest, WithMusicOffTheTrackFadesToZeroAndSwitchingOnSetsOneAtOnce) {
    sound_->SettingMusic(false);
    sound_->PlayBGM(0);
    TickSeconds(0.5f);
    EXPECT_FLOAT_EQ(Music().volume(), 0.f);
    EXPECT_TRUE(Music().mute());
    // With music off the track still plays, silent and muted, so switching on only has to restore
    // the volume and needs no new PlayBGM.
    EXPECT_TRUE(Music().isPlaying());

    sound_->SettingMusic(true);
    EXPECT_FLOAT_EQ(Music().volume(), 1.f);
    EXPECT_FALSE(Music().mute());
    TickSeconds(1.f);  // the fade toward silence no longer runs
    EXPECT_FLOAT_EQ(Music().volume(), 1.f);

    // Switching off while a track is at full volume is immediate too: both the source and the
    // stored bgVol drop to 0 without a tick.
    sound_->SettingMusic(false);
    EXPECT_FLOAT_EQ(Music().volume(), 0.f);
    EXPECT_FLOAT_EQ(sound_->bgVol, 0.f);
}

TEST_F(SoundManagerTest, StoppingTheMusicFadesItOutThenStopsIt) {
    sound_->PlayBGM(0);
    // Lets the fade-in finish, so that the falling volume below is measured from 1.
    TickSeconds(1.1f);
    // The Lobby sound shares the music source, so stopping it also stops a track that was started
    // with PlayBGM.
    sound_->StopSound(SoundManager::GameSound::Lobby);
    TickSeconds(0.5f);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_LT(Music().volume(), 1.f);
    // The stop comes at the end of the fade-out: after 0.5 seconds the source is still playing,
    // after 1.1 seconds it is not.
    TickSeconds(0.6f);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume(), 0.f);
}

TEST_F(SoundManagerTest, ANewTrackWithinTheFadeOutCancelsThePendingStop) {
    sound_->PlayBGM(0);
    TickSeconds(1.1f);
    sound_->StopSound(SoundManager::GameSound::BGM);
    TickSeconds(0.4f);
    // Arrives 0.4 seconds into the one-second fade-out. If the old stop were still pending, it
    // would silence the new track about 0.6 seconds later, well within the two seconds waited
    // here.
    sound_->PlayBGM(2);
    TickSeconds(2.f);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(Music().clip(), sound_->soundData->AudioBgs[2]);
    EXPECT_FLOAT_EQ(Music().volume(), 1.f);
}

TEST_F(SoundManagerTest, FootstepsStartOnceUntilStopped) {
    sound_->PlayFootStep();
    TickSeconds(0.2f);
    // The playback position after 0.2 seconds. A restart by the second request would put it back
    // to 0 and break the comparison below.
    const float into = sound_->fxSoundFootStep->time();
    EXPECT_TRUE(sound_->fxSoundFootStep->isPlaying());
    sound_->PlayFxSound(SoundManager::GameSound::Footstep);  // not restarted
    EXPECT_FLOAT_EQ(sound_->fxSoundFootStep->time(), into);
    sound_->StopFootStep();
    EXPECT_FALSE(sound_->fxSoundFootStep->isPlaying());
    // The manager's own flag must drop together with the source, or the two would disagree about
    // whether footsteps are running.
    EXPECT_FALSE(sound_->isPlayFootStep);
}

TEST_F(SoundManagerTest, ChannelEffectsReadTheSoundSettingWhenPlayed) {
    // Written straight to the stored preferences without telling the manager, so the effects obey
    // it only if they read it at the moment of playing.
    engine::PlayerPrefs::SetInt("SoundSetting", 0);
    sound_->PlayCoin();
    sound_->PlaySwim(true);
    EXPECT_FALSE(sound_->coin->isPlaying());
    EXPECT_FALSE(sound_->swim->isPlaying());

    engine::PlayerPrefs::SetInt("SoundSetting", 1);
    sound_->PlayCoin();
    sound_->PlaySwim(true);
    EXPECT_TRUE(sound_->coin->isPlaying());
    EXPECT_TRUE(sound_->swim->isPlaying());
    // A loop started with sound on outlives a stop made with sound off.
    engine::PlayerPrefs::SetInt("SoundSetting", 0);
    sound_->SetSoundWhenStartNewLevel();
    EXPECT_TRUE(sound_->swim->isPlaying());
}

TEST_F(SoundManagerTest, ValuesOutsideTheTablesAreLoggedErrors) {
    engine::Debug::StartCapture();
    sound_->PlayFxSound(Unrelated::Thing);
    sound_->StopSound(Unrelated::Thing);
    auto logged = engine::Debug::StopCapture();
    // One error for each of the two calls; the first belongs to PlayFxSound.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].message, "4 is not supported");
    EXPECT_EQ(logged[0].type, engine::LogType::Error);

    // These values belong to enums the manager does accept but have no usable table entry for the
    // call made, hence a different message from the one above. The unary plus turns each lambda
    // into a plain function pointer, giving the list a single element type.
    for (auto act : {+[](SoundManager& s) { s.StopSound(SoundManager::GameSound::BGM_BONUS); },
                     +[](SoundManager& s) { s.PlayFxSound(SoundManager::Other::FireExtinguished); },
                     +[](SoundManager& s) { s.StopSound(SoundManager::Other::ObjectExploded); },
                     +[](SoundManager& s) { s.PlayFxSound(game::LevelResult::NotDecided); }}) {
        // Capturing starts afresh for each case, so the count of one applies to that call alone.
        engine::Debug::StartCapture();
        act(*sound_);
        logged = engine::Debug::StopCapture();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].type, engine::LogType::Error);
        EXPECT_NE(logged[0].message.find("out of range"), std::string::npos);
    }
}

TEST_F(SoundManagerTest, EveryClipOfTheTableExistsAndEveryEffectIsItsOwn) {
    const auto& d = *sound_->soundData;
    std::vector<engine::AudioClipPtr> clips = {d.AudioClickBtn,  d.AudioRevive,  d.AudioReward,
                                               d.AudioSpinWheel, d.AudioWin,     d.AudioLose,
                                               d.AudioLobby,     d.AudioOverTime};
    clips.insert(clips.end(), d.AudioBgs.begin(), d.AudioBgs.end());
    clips.insert(clips.end(), d.AudioImpact.begin(), d.AudioImpact.end());
    clips.insert(clips.end(), d.ListAudioCollects.begin(), d.ListAudioCollects.end());
    // Loops over pointers to the handles, then reads the clip each channel's source was given when
    // the rig was built.
    for (const auto* channel :
         {&sound_->fxSoundFootStep, &sound_->Boxing_finish_him, &sound_->change_hero, &sound_->coin,
          &sound_->drown, &sound_->item_powerup, &sound_->jump_fight_boxing, &sound_->punch_body,
          &sound_->spiderman_climb, &sound_->superman_fly, &sound_->swim, &sound_->wall_break})
        clips.push_back((*channel)->clip());
    ASSERT_EQ(d.AudioBgs.size(), 3u);
    ASSERT_EQ(d.ListAudioCollects.size(), 2u);
    std::set<std::string> names;
    for (const auto& clip : clips) {
        // Stops the test before a missing clip is dereferenced by the lines after it.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.f);
        names.insert(clip->name());
    }
    // A set drops repeated names, so the sizes match only if no two clips share one.
    EXPECT_EQ(names.size(), clips.size());
    for (const auto& track : d.AudioBgs)
        EXPECT_GE(track->length(), 8.f) << track->name();
}

// Every event of the tables is heard, and heard as itself: each entry names its own recipe, its
// clip is clearly above silence, and no two entries sound the same.
TEST_F(SoundManagerTest, EveryEntryOfTheTablesIsAnAudibleClipOfItsOwn) {
    const auto& d = *sound_->soundData;
    // Pairs each clip with its field name so that a failure tells which entry is at fault.
    std::vector<std::pair<std::string, engine::AudioClipPtr>> entries = {
        {"AudioClickBtn", d.AudioClickBtn}, {"AudioRevive", d.AudioRevive},
        {"AudioReward", d.AudioReward},     {"AudioSpinWheel", d.AudioSpinWheel},
        {"AudioWin", d.AudioWin},           {"AudioLose", d.AudioLose},
        {"AudioLobby", d.AudioLobby},       {"AudioOverTime", d.AudioOverTime}};
    // List entries are labelled with their index, starting from AudioBgs0.
    for (size_t i = 0; i < d.AudioBgs.size(); ++i) entries.push_back({"AudioBgs" + std::to_string(i), d.AudioBgs[i]});
    for (size_t i = 0; i < d.AudioImpact.size(); ++i)
        entries.push_back({"AudioImpact" + std::to_string(i), d.AudioImpact[i]});
    for (size_t i = 0; i < d.ListAudioCollects.size(); ++i)
        entries.push_back({"ListAudioCollects" + std::to_string(i), d.ListAudioCollects[i]});
    const std::pair<const char*, const engine::Handle<engine::AudioSource>*> channels[] = {
        {"fxSoundFootStep", &sound_->fxSoundFootStep}, {"Boxing_finish_him", &sound_->Boxing_finish_him},
        {"change_hero", &sound_->change_hero},         {"coin", &sound_->coin},
        {"drown", &sound_->drown},                     {"item_powerup", &sound_->item_powerup},
        {"jump_fight_boxing", &sound_->jump_fight_boxing}, {"punch_body", &sound_->punch_body},
        {"spiderman_climb", &sound_->spiderman_climb}, {"superman_fly", &sound_->superman_fly},
        {"swim", &sound_->swim},                       {"wall_break", &sound_->wall_break}};
    for (const auto& [name, channel] : channels)
        entries.push_back({name, (*channel)->clip()});
    // Guards against an entry being left out: 8 single clips, 3 tracks, 2 collect sounds and 12
    // channels make 25, which leaves 3 for AudioImpact. A clip added to the tables means raising
    // this number.
    ASSERT_EQ(entries.size(), 28u);

    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, clip] = entries[i];
        ASSERT_NE(clip, nullptr) << name;
        const std::vector<float>& s = clip->data();
        float peak = 0.f;
        double energy = 0.0;
        for (float v : s) {
            peak = std::max(peak, std::fabs(v));
            energy += double(v) * double(v);
        }
        // The divisor is at least 1, so an empty clip gives 0 instead of dividing by zero and then
        // fails the checks below. As an example of the second check, a single full-scale sample
        // among 40000 silent ones peaks at 1 but has an rms of only 0.005.
        const double rms = std::sqrt(energy / double(std::max<size_t>(1, s.size())));
        // A clip is audible when it peaks well above the noise floor and carries some energy
        // over its length (a lone click in seconds of silence would not do).
        EXPECT_GE(peak, 0.1f) << name << " (" << clip->name() << ")";
        EXPECT_GE(rms, 0.01) << name << " (" << clip->name() << ")";
        EXPECT_LE(peak, 1.f) << name;
        // Compares with earlier entries only, so each pair is checked once. The samples themselves
        // are compared, which catches two differently named clips with identical sound.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(entries[j].second->data(), s) << name << " sounds like " << entries[j].first;
    }
}

}  // namespace
}  // namespace game_test
