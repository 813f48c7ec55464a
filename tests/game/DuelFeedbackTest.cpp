#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DuelTestSupport.h"
#include "ParamName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/duel/CameraShake.h"
#include "game/duel/DuelFraming.h"
#include "game/duel/ForceBar.h"
#include "game/duel/ForceColour.h"
#include "game/duel/HitFlash.h"
#include "game/duel/HitSpark.h"
#include "game/duel/ReachedMultiplier.h"
#include "game/duel/WallEndGame.h"
#include "game/run/CameraController.h"
#include "game/run/CameraSpeedFeel.h"
#include "game/run/MorphletController.h"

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
    int reached;        // the block that stops the boss: the first solid one
    std::string ratio;  // what the video pays
};
void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << "force" << c.force;
}

class DuelReachTest : public DuelFeedbackTest, public ::testing::WithParamInterface<ReachCase> {};

// The blow's multiplier shows big over the screen: the ratio the video pays, in the blocks' form;
// the blocks' own small labels clear so that only it reads.
TEST_P(DuelReachTest, TheBlowShowsTheVideosMultiplierAloneOverTheWall) {
    const ReachCase c = GetParam();
    game::WallEndGame& wall = *arena_.wall;
    game::ForceBar& bar = *Ui().ForceBar;
    bar.positionLocal = (1.f - c.force) * bar.MaxPosition;
    wall.Block();
    EXPECT_EQ(game::WallEndGame::ReachedBlock(c.force, 16), c.reached);
    EXPECT_EQ(wall.ShownReached(), c.reached);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(wall.List_WallEndGame[size_t(i)]->textRewardBoxing->gameObject()->activeInHierarchy())
            << "block " << i;
    game::ReachedMultiplier& reached = *Ui().ReachedMultiplier;
    EXPECT_TRUE(reached.IsShown());
    EXPECT_EQ(reached.label->text, c.ratio);
    // It pops up and then bounces on the spot while it waits for the win screen.
    std::vector<float> scales;
    for (int frame = 0; frame < 90; ++frame) {
        Tick();
        scales.push_back(reached.label->transform()->localScale().x);
    }
    EXPECT_LT(scales.front(), 0.6f);
    EXPECT_GT(*std::max_element(scales.begin() + 30, scales.end()), 1.05f);
    EXPECT_NEAR(*std::min_element(scales.begin() + 30, scales.end()), 1.f, 0.01f);
    EXPECT_TRUE(reached.IsShown());
    Ui().Init();  // the next level's reset takes it away
    EXPECT_FALSE(reached.gameObject()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Forces, DuelReachTest,
                         ::testing::Values(ReachCase{0.f, 1, "x2.0"}, ReachCase{0.65f, 11, "x4.2"},
                                           ReachCase{0.85f, 14, "x4.8"}, ReachCase{1.f, 15, "x5.2"}),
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

// The screen rows (fractions of the height, from the bottom) a model's drawn parts cover: points
// of each part's surface, as its mesh is shaped.
struct Rows {
    float low = 2.f, high = -1.f;
    float Height() const { return high - low; }
};
std::vector<engine::Vector3> Surface(engine::PrimitiveType mesh) {
    std::vector<engine::Vector3> points;
    const float pi = 3.14159265f;
    auto ring = [&](float y, float r) {
        for (int i = 0; i < 16; ++i)
            points.push_back({std::cos(float(i) * pi / 8.f) * r, y, std::sin(float(i) * pi / 8.f) * r});
    };
    auto ball = [&](float y) {
        for (int j = 0; j <= 8; ++j)
            ring(y + 0.5f * std::cos(float(j) * pi / 8.f), 0.5f * std::sin(float(j) * pi / 8.f));
    };
    switch (mesh) {
        case engine::PrimitiveType::Sphere:
            ball(0.f);
            break;
        case engine::PrimitiveType::Capsule:
            ball(-0.5f);
            ball(0.5f);
            break;
        case engine::PrimitiveType::Cylinder:
            ring(-1.f, 0.5f);
            ring(1.f, 0.5f);
            break;
        default:
            for (int c = 0; c < 8; ++c)
                points.push_back({(c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f});
    }
    return points;
}
Rows RowsOf(const engine::Camera& camera, const engine::Component& model) {
    Rows rows;
    for (const engine::MeshRenderer* part : model.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!part->enabled()) continue;
        const engine::Matrix4x4 world = part->transform()->localToWorldMatrix();
        for (const engine::Vector3 local : Surface(part->mesh)) {
            const float y = camera.WorldToViewportPoint(world.MultiplyPoint3x4(local)).y;
            rows.low = std::min(rows.low, y);
            rows.high = std::max(rows.high, y);
        }
    }
    return rows;
}
Rows RowsOf(const engine::RectTransform& rect) {
    const engine::Rect r = rect.ScreenRect();
    return {r.y / float(engine::Screen::height), (r.y + r.height) / float(engine::Screen::height)};
}

// On a portrait screen the duel's wide view leaves the fighters tiny: the lens closes in on both,
// clear of the meter and the tap button, kicks on every punch, and opens again for the throw.
TEST_F(DuelFeedbackTest, TheDuelFramesBothFightersLargeClearOfTheMeterAndLetsGoForTheThrow) {
    engine::Camera& camera = *engine::Camera::main();
    game::DuelFraming* framing = camera.GetComponent<game::DuelFraming>();
    ASSERT_NE(framing, nullptr);
    TickSeconds(2.f);
    // The camera's own lens: the chase narrows it, the duel frames from it and gives it back.
    const game::CameraSpeedFeel* chase = camera.GetComponent<game::CameraSpeedFeel>();
    ASSERT_NE(chase, nullptr);
    const float wide = chase->OwnFov();
    game::MorphletController& runner = *Level().Player();
    runner.transform()->SetPosition(arena_.PositionWin->position());
    Manager().MainCamera()->SetCameraWhenBoxing();
    TickSeconds(2.5f);
    StartExchange();
    Tick();

    const auto expectFramed = [&](const char* when) {
        const Rows ours = RowsOf(camera, runner), boss = RowsOf(camera, *Boss().currentBoss);
        EXPECT_GE(ours.Height(), 0.25f) << when;
        EXPECT_GE(boss.Height(), 0.25f) << when;
        const Rows tap = RowsOf(*dynamic_cast<engine::RectTransform*>(Ui().TapControll->btnTap->transform()));
        for (const Rows& fighter : {ours, boss}) {
            EXPECT_GT(fighter.low, tap.high - 0.02f) << when << ": over the tap button";
            EXPECT_LT(fighter.high, 1.f) << when;
        }
        return std::max(ours.high, boss.high);
    };
    expectFramed("in the exchange");
    const float framed = camera.fieldOfView;
    EXPECT_LT(framed, wide * 0.6f);

    // Each landed punch: a burst where it lands and a kick of the lens.
    Punch();
    Tick();
    EXPECT_TRUE(Boss().GetComponent<game::HitSpark>()->IsSparking());
    EXPECT_LT(camera.fieldOfView, framed * 0.97f);
    TickSeconds(0.5f);
    EXPECT_FALSE(Boss().GetComponent<game::HitSpark>()->IsSparking());
    EXPECT_NEAR(camera.fieldOfView, framed, framed * 0.02f);

    // The finisher: the meter swings above both fighters, with its prompt.
    runner.LastAttackToKillBoss();
    TickSeconds(1.5f);
    const float top = expectFramed("under the meter");
    auto* meter = dynamic_cast<engine::RectTransform*>(Ui().ForceBar->transform());
    EXPECT_GT(RowsOf(*meter).low, top) << "the meter covers a fighter";
    const engine::Transform* prompt = meter->Find("Prompt");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->gameObject()->activeInHierarchy());

    // The finishing blow lets the lens go, so the flight into the wall is seen whole.
    runner.SetIsBonusTime(true);
    Punch();
    EXPECT_FALSE(framing->IsFraming());
    TickSeconds(3.f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, wide);
    EXPECT_EQ(camera.lensShift.x, 0.f);
    EXPECT_EQ(camera.lensShift.y, 0.f);
}

}  // namespace
}  // namespace game_test
