#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::GameState;

class ScreenLoseTest : public ScreenLoopTest {
protected:
    // A run that dies with its revive point at `checkpoint`.
    void DieAfterCheckpoint(engine::Vector3 checkpoint) {
        Lobby().OnClickBtnPlay();
        Runner().SetPositionRevive(checkpoint);
        DieInRun();
        ASSERT_TRUE(Lose().IsShow());
    }
    static float Countdown() { return Lose().imgSkipLevelBg->fillAmount(); }
    static std::string RetryLabel() {
        return Lose().btnRetry->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }

    const engine::Vector3 checkpoint{0.f, 6.f, 42.f};
};

TEST_F(ScreenLoseTest, AVideoWithinTheCountdownRevivesTheRunnerAtItsCheckpoint) {
    struct Row {
        const char* name;
        float pressAt;  // seconds after the screen opened
        float grantAt;  // seconds after the press
    };
    const Row rows[] = {
        {"early", 1.f, 0.5f},
        // The reward arrives after the countdown has run out: the revive still happens.
        {"late", 9.8f, 1.f},
    };
    Boot();
    VideoReady(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DieAfterCheckpoint(checkpoint);
        EXPECT_EQ(State(), GameState::END_GAME);
        TickSeconds(row.pressAt);
        EXPECT_LT(Countdown(), 1.f);
        mediation.shows.clear();
        Press(Lose().btnSkipLevel.Get());
        EXPECT_EQ(Shows(FullScreenAdKind::Rewarded), std::vector<std::string>{"video_reward_revive"});
        TickSeconds(row.grantAt);
        GrantVideo();
        TickSeconds(0.15f);
        EXPECT_EQ(State(), GameState::END_GAME);  // 0.2 s after the reward
        TickSeconds(0.1f);
        EXPECT_EQ(State(), GameState::REVIVE);
        EXPECT_FALSE(Lose().IsShow());
        const engine::Vector3 placed =
            checkpoint - engine::Vector3{0.f, game::MorphletController::kReviveDrop, 0.f};
        EXPECT_EQ(Runner().transform()->position(), placed);
        TickSeconds(3.f);
    }
}

TEST_F(ScreenLoseTest, TheCountdownFillsInTenSecondsThenReviveIsNoLongerOffered) {
    Boot();
    VideoReady(true);
    DieAfterCheckpoint(checkpoint);
    TickSeconds(5.f);
    EXPECT_NEAR(Countdown(), 0.5f, 0.02f);  // linear
    TickSeconds(5.05f);
    EXPECT_EQ(Countdown(), 1.f);
    EXPECT_FALSE(Shown(Lose().btnSkipLevel.Get()));

    // A press that still reaches the handler once the fill is 1 does nothing at all.
    Lose().OnClickBtnRevive();
    TickSeconds(0.5f);
    EXPECT_TRUE(mediation.shows.empty());
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(State(), GameState::END_GAME);

    // Shown again, the countdown starts over with the revive button back.
    Lose().Show(false, true);
    Ui().OpenUiLose();
    Tick();
    EXPECT_LT(Countdown(), 0.01f);
    EXPECT_TRUE(Shown(Lose().btnSkipLevel.Get()));
}

TEST_F(ScreenLoseTest, WithoutAVideoTheMessageShowsAndTheCountdownGoesOn) {
    Boot();
    DieAfterCheckpoint(checkpoint);
    TickSeconds(2.f);
    Press(Lose().btnSkipLevel.Get());
    EXPECT_EQ(Message(), "No Video!");
    EXPECT_TRUE(Lose().IsShow());
    const float fill = Countdown();
    TickSeconds(1.f);
    EXPECT_GT(Countdown(), fill);
    EXPECT_EQ(State(), GameState::END_GAME);
}

TEST_F(ScreenLoseTest, RetryReloadsTheSameLevelAndTheRecordStays) {
    Boot();
    InterstitialReady(true);
    const int buildIndex = LoadedLevelIndex();
    const std::string record = engine::PlayerPrefs::GetString("DataLevel", "");
    DieAfterCheckpoint(checkpoint);
    Press(Lose().btnRetry.Get());
    EXPECT_FALSE(Lose().IsShow());
    EXPECT_EQ(Shows(FullScreenAdKind::Interstitial), std::vector<std::string>{"end_game_lose"});
    UntilLobby();
    EXPECT_EQ(LoadedLevelIndex(), buildIndex);
    EXPECT_EQ(engine::PlayerPrefs::GetString("DataLevel", ""), record);
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 1);
    EXPECT_EQ(Lobby().txtCurentLevel->text, "LEVEL 1");
}

TEST_F(ScreenLoseTest, AfterALostRaceRetryReadsTryAgainAndNoReviveIsOffered) {
    Boot();
    VideoReady(true);
    EXPECT_EQ(RetryLabel(), "RETRY");
    // What the runner does when the bot has won the race.
    Lobby().OnClickBtnPlay();
    Level().result = game::LevelResult::Lose;
    Ui().OpenUiLose();
    Lose().SetWhenLoseEndGame();
    Tick();
    EXPECT_EQ(RetryLabel(), "Try Again!");
    EXPECT_FALSE(Shown(Lose().btnSkipLevel.Get()));
    TickSeconds(10.5f);
    EXPECT_FALSE(Shown(Lose().btnSkipLevel.Get()));
    Press(Lose().btnRetry.Get());
    UntilLobby();

    // A later death offers the revive again; the label keeps its text.
    DieAfterCheckpoint(checkpoint);
    EXPECT_TRUE(Shown(Lose().btnSkipLevel.Get()));
    EXPECT_EQ(RetryLabel(), "Try Again!");
}

}  // namespace
}  // namespace game_test
