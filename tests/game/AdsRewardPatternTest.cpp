/*
 * Checks how a request for a rewarded ad answers its caller, both the direct kind, which answers
 * within the call, and the polled kind, which retries over several frames. A test sets network and
 * ad readiness on the fakes, notes the frame of the call, starts the request and compares two
 * records. One is the list of prompts, the other the list of loads, from which the frames of
 * unready attempts are read. Both count from callFrame, so it has to be set before the request
 * starts.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "game/services/RewardedAdRequest.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::RewardAdStatus;
using game::RewardedAdRequest;

// A screen that asks for videos.
class Caller : public engine::Component {};

class AdsRewardPatternTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        BuildRig();
        ClearRecords();  // the start-up loads
        caller_ = engine::GameObject::Create("Screen")->AddComponent<Caller>();
    }

    // The callbacks capture the fixture, so a request may use them only while the test object
    // lives. They share one list, which makes their order part of what is compared.
    game::RewardAdPrompts Prompts() {
        game::RewardAdPrompts p;
        p.ShowMessage = [this](const std::string& text) { Note("message " + text); };
        p.ShowWaiting = [this] { Note("waiting"); };
        p.HideWaiting = [this] { Note("hide waiting"); };
        return p;
    }
    void Note(const std::string& what) {
        seen.push_back(std::to_string(engine::Time::frameCount - callFrame) + " " + what);
    }

    // Frames (since the call) at which the facade was asked: each unready attempt starts one
    // fallback load.
    std::vector<int> AttemptFrames() const {
        std::vector<int> frames;
        // An attempt that finds an ad ready starts no load and leaves no entry here; its frame has
        // to be read from mediation.shows.
        for (const auto& load : mediation.loads)
            frames.push_back(load.frame - callFrame);
        return frames;
    }

    std::vector<std::string> seen;
    int callFrame = 0;
    engine::Handle<Caller> caller_;
};

TEST_F(AdsRewardPatternTest, DirectRequestsShowTheMessageOfTheirAnswer) {
    struct Row {
        const char* name;
        bool online, video, interstitial;
        RewardAdStatus status;
        std::vector<std::string> seen;
    };
    const Row rows[] = {
        {"no network", false, true, true, RewardAdStatus::NoInternet, {"0 message No Internet!"}},
        {"nothing ready",
         true,
         false,
         false,
         RewardAdStatus::NoVideoNoInterstitialReward,
         {"0 message No Video!"}},
        {"video", true, true, false, RewardAdStatus::ShowVideoReward, {}},
        {"interstitial", true, false, true, RewardAdStatus::ShowInterstitialReward, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        ClearRecords();
        online = row.online;
        mediation.Ready(FullScreenAdKind::Rewarded) = row.video;
        mediation.Ready(FullScreenAdKind::Interstitial) = row.interstitial;
        callFrame = engine::Time::frameCount;
        EXPECT_EQ(RewardedAdRequest::ShowDirect([](int) {}, "video_reward_chest_key", Prompts()), row.status);
        EXPECT_EQ(seen, row.seen);
        // The three other answers log an event, the interstitial one included; only a shown video
        // leaves the log empty.
        EXPECT_EQ(analytics.events.empty(), row.status == RewardAdStatus::ShowVideoReward);  // logged
    }
}

TEST_F(AdsRewardPatternTest, PolledRequestsTryAtOnceThenAfterHalfASecondAndGiveUpAtTwo) {
    struct Row {
        const char* name;
        float dt;                  // game seconds per frame
        int pausedFrom, pausedTo;  // frames with the time scale at 0
        std::vector<int> attempts;
        int giveUp;
    };
    // The wait has to exceed 0.5 s of game time. At 0.15 s a frame, three frames make 0.45 and
    // four make 0.6, so attempts are 4 frames apart; at 0.25 s two frames make exactly 0.5, so it
    // takes a third. Giving up needs 2 s only to be reached: 8 frames of 0.25. The pause shifts
    // each later number by its 4 frames, 3 to 7 and 8 to 12.
    const Row rows[] = {
        {"0.15 s frames", 0.15f, 0, 0, {0, 4, 8, 12}, 14},
        {"0.25 s frames: exactly 0.5 s is not more", 0.25f, 0, 0, {0, 3, 6}, 8},
        {"paused for four frames", 0.25f, 1, 4, {0, 7, 10}, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        ClearRecords();
        engine_->Tick(row.dt);
        callFrame = engine::Time::frameCount;
        RewardedAdRequest::StartPolled(
            caller_.Get(), [](int) {}, "video_reward_lucky_wheel", Prompts());
        for (int frame = 1; frame <= row.giveUp + 3; ++frame) {
            engine::Time::timeScale =
                frame >= row.pausedFrom && frame <= row.pausedTo && row.pausedTo ? 0.f : 1.f;
            engine_->Tick(row.dt);
        }
        engine::Time::timeScale = 1.f;
        EXPECT_EQ(AttemptFrames(), row.attempts);
        const std::string giveUp = std::to_string(row.giveUp);
        EXPECT_EQ(seen, (std::vector<std::string>{"0 waiting", giveUp + " hide waiting",
                                                  giveUp + " message No Video!"}));
        EXPECT_TRUE(analytics.events.empty());  // polled requests never log
    }
}

TEST_F(AdsRewardPatternTest, APolledRequestEndsAtTheFirstAnswerThatIsNotNothing) {
    engine_->Tick(0.25f);
    callFrame = engine::Time::frameCount;
    int rewards = 0;
    RewardedAdRequest::StartPolled(
        caller_.Get(), [&](int x) { rewards += x; }, "video_shop_hat", Prompts());
    for (int frame = 1; frame <= 12; ++frame) {
        // Ready from frame 5, but the wait that began at frame 3 ends only at frame 6, so the
        // video starts one frame later.
        if (frame == 5) mediation.Ready(FullScreenAdKind::Rewarded) = true;
        engine_->Tick(0.25f);
    }
    EXPECT_EQ(AttemptFrames(), (std::vector<int>{0, 3}));  // the third attempt, at frame 6, needs no load
    ASSERT_EQ(mediation.shows.size(), 1u);
    EXPECT_EQ(mediation.shows[0].frame - callFrame, 6);
    EXPECT_EQ(mediation.shows[0].placement, "video_shop_hat");
    EXPECT_EQ(seen, (std::vector<std::string>{"0 waiting", "6 hide waiting"}));

    mediation.Events(FullScreenAdKind::Rewarded)
        .rewardReceived("00000000000000b2", {"reward", 1}, mediation.Info("00000000000000b2"));
    // The callback adds up its argument, so a reward paid twice would show as a larger sum.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsRewardPatternTest, APolledRequestWithoutNetworkSaysSoAtOnce) {
    online = false;
    callFrame = engine::Time::frameCount;
    RewardedAdRequest::StartPolled(
        caller_.Get(), [](int) {}, "video_reward_gift_box", Prompts());
    // All three prompts carry frame 0, so the request ended inside the call; the long run shows
    // that no retry follows.
    Tick(150);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 waiting", "0 hide waiting", "0 message No Internet!"}));
}

TEST_F(AdsRewardPatternTest, APolledRequestStopsWithItsScreen) {
    callFrame = engine::Time::frameCount;
    RewardedAdRequest::StartPolled(
        caller_.Get(), [](int) {}, "video_shop_skin", Prompts());
    Tick(10);
    engine::Object::Destroy(caller_->gameObject());
    Tick(200);
    // No "hide waiting" follows: a request that ends with its caller leaves the waiting prompt as
    // it is. The single load is that of the first attempt.
    EXPECT_EQ(seen, std::vector<std::string>{"0 waiting"});
    EXPECT_EQ(mediation.loads.size(), 1u);
}

}  // namespace
}  // namespace game_test
