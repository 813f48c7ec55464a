#include <cmath>
#include <string>
#include <vector>

#include "DuelTestSupport.h"
#include "ParamName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "game/duel/CameraShake.h"
#include "game/duel/ForceBar.h"
#include "game/duel/ForceColour.h"
#include "game/duel/HitFlash.h"
#include "game/duel/WallEndGame.h"

namespace game_test {
namespace {

using game::ForceColour;

// How good a colour looks on the meter: green is best, red worst.
float Goodness(engine::Color c) {
    return c.g - c.r;
}

TEST(ForceColourTest, TheColourImprovesWithTheForceAndIsBestAtOne) {
    float previous = Goodness(ForceColour::Of(0.f));
    for (int i = 1; i <= 20; ++i) {
        const float now = Goodness(ForceColour::Of(float(i) / 20.f));
        EXPECT_GT(now, previous) << "force " << float(i) / 20.f;
        previous = now;
    }
    EXPECT_EQ(ForceColour::Of(1.5f), ForceColour::Of(1.f));
    EXPECT_EQ(ForceColour::Of(-1.f), ForceColour::Of(0.f));
    EXPECT_EQ(ForceColour::Of(NAN), ForceColour::Of(0.f));
    EXPECT_FLOAT_EQ(ForceColour::AtPosition(0.f, 430.f), 1.f);
    EXPECT_FLOAT_EQ(ForceColour::AtPosition(-430.f, 430.f), 0.f);
    EXPECT_FLOAT_EQ(ForceColour::AtPosition(215.f, 430.f), 0.5f);
    EXPECT_FLOAT_EQ(ForceColour::AtPosition(10.f, 0.f), 0.f);
}

class DuelFeedbackTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        BuildArena();
    }
};

// The meter as built: its face looks best where a stop gives force 1 and worst at the ends.
TEST_F(DuelFeedbackTest, TheMeterLooksBestAtItsCentreAndWorstAtBothEnds) {
    game::ForceBar& bar = *Ui().ForceBar;
    std::vector<std::pair<float, engine::Color>> strips;  // local x, colour
    for (int i = 0; i < bar.transform()->childCount(); ++i) {
        engine::Transform* child = bar.transform()->GetChild(i);
        if (child->gameObject()->name.rfind("Strip", 0) != 0) continue;
        strips.emplace_back(child->localPosition().x,
                            child->gameObject()->GetComponent<engine::Image>()->color);
    }
    ASSERT_GE(strips.size(), 9u);
    size_t best = 0, worst = 0;
    for (size_t i = 0; i < strips.size(); ++i) {
        if (Goodness(strips[i].second) > Goodness(strips[best].second)) best = i;
        if (Goodness(strips[i].second) < Goodness(strips[worst].second)) worst = i;
    }
    EXPECT_NEAR(ForceColour::AtPosition(strips[best].first, bar.MaxPosition), 1.f, 0.05f);
    EXPECT_NEAR(std::fabs(strips[worst].first), bar.MaxPosition, bar.MaxPosition * 0.05f);
    // Symmetric: both ends of the bar give the same force, so they look the same.
    EXPECT_EQ(strips.front().second, strips.back().second);

    // The marker's core shows the force it would give if stopped now.
    Ui().OpenUiForceBar(true);
    for (int frame = 0; frame < 50; frame += 7) {
        Tick(7);
        const float x = bar.GetPositonHand();
        EXPECT_EQ(bar.handImage->color, ForceColour::Of(ForceColour::AtPosition(x, bar.MaxPosition)))
            << "at x " << x;
    }
}

struct ReachCase {
    float force;
    int reached;  // the block that stops the boss: the first solid one
};
void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << "force" << c.force;
}

class DuelReachTest : public DuelFeedbackTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(DuelReachTest, OnlyTheReachedMultiplierStaysAndItGrows) {
    const ReachCase c = GetParam();
    game::WallEndGame& wall = *arena_.wall;
    game::ForceBar& bar = *Ui().ForceBar;
    bar.positionLocal = (1.f - c.force) * bar.MaxPosition;
    const float authored = wall.List_WallEndGame[0]->textRewardBoxing->characterSize;
    wall.Block();
    EXPECT_EQ(game::WallEndGame::ReachedBlock(c.force, 16), c.reached);
    for (int i = 0; i < 16; ++i) {
        const engine::TextMesh* label = wall.List_WallEndGame[size_t(i)]->textRewardBoxing.Get();
        EXPECT_EQ(label->gameObject()->activeInHierarchy(), i == c.reached) << "block " << i;
        if (i == c.reached) {
            EXPECT_GT(label->characterSize, 2.f * authored);
            EXPECT_TRUE(label->onTop) << "the flying pieces would hide it";
            EXPECT_EQ(label->text, game::WallEndGame::MultiplierText(c.reached));
        }
    }
    // Once only: a second call does not grow it again.
    wall.ShowReached(c.reached);
    EXPECT_FLOAT_EQ(wall.List_WallEndGame[size_t(c.reached)]->textRewardBoxing->characterSize,
                    authored * game::WallEndGame::kReachedLabelScale);
}

INSTANTIATE_TEST_SUITE_P(Forces, DuelReachTest,
                         ::testing::Values(ReachCase{0.f, 1}, ReachCase{0.65f, 11}, ReachCase{0.85f, 14},
                                           ReachCase{1.f, 15}),
                         test_support::ReadableParamName());

TEST(DuelReachRuleTest, ShortWallsStopAtTheirLastBlock) {
    EXPECT_EQ(game::WallEndGame::ReachedBlock(0.5f, 0), -1);
    EXPECT_EQ(game::WallEndGame::ReachedBlock(0.f, 1), 0);
    EXPECT_EQ(game::WallEndGame::ReachedBlock(1.f, 1), 0);
    EXPECT_EQ(game::WallEndGame::ReachedBlock(0.4f, 2), 1);
}

// A punch glows and shakes for a moment; afterwards the camera is exactly where the rig keeps it.
TEST_F(DuelFeedbackTest, APunchShakesTheCameraAndFlashesTheBossThenBothSettle) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    game::CameraShake* shake = camera->GetComponent<game::CameraShake>();
    ASSERT_NE(shake, nullptr);
    game::HitFlash* flash = Boss().GetComponent<game::HitFlash>();
    ASSERT_NE(flash, nullptr);
    TickSeconds(2.f);  // the lobby's camera swoop is over
    const engine::Vector3 still = camera->transform()->position();

    StartExchange();
    Punch();
    Tick(3);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_TRUE(flash->IsFlashing());
    EXPECT_GT((camera->transform()->position() - still).magnitude(), 1e-3f);
    EXPECT_LT((camera->transform()->position() - still).magnitude(), 1.f);  // a little

    TickSeconds(0.5f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_NEAR((camera->transform()->position() - still).magnitude(), 0.f, 1e-4f);
}

}  // namespace
}  // namespace game_test
