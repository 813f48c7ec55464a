#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "DuelTestSupport.h"
#include "ParamName.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/content/BossBuilder.h"
#include "game/content/FinishWallBuilder.h"
#include "game/duel/PieceWall.h"
#include "game/duel/PieceWallControll.h"
#include "game/run/CameraController.h"

namespace game_test {
namespace {

using game::PieceWall;

class DuelWallTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        BuildArena();
        ASSERT_NE(arena_.wall, nullptr);
    }
    game::WallEndGame& Wall() { return *arena_.wall; }
    PieceWall& BlockAt(int i) { return *Wall().List_WallEndGame[size_t(i)]; }
    bool Broken(int i) { return BlockAt(i).PieceWallControll->isBrooked; }
    bool FragmentsFree(int i) {
        for (const auto& piece : BlockAt(i).listPieceWall)
            if (piece->isKinematic()) return false;
        return true;
    }
    // The force bar as the player left it: stopped where it reads `force`.
    void StopForceBarAt(float force) {
        game::ForceBar& bar = *Ui().ForceBar;
        bar.positionLocal = (1.f - force) * bar.MaxPosition;
        ASSERT_NEAR(bar.GetForce(), force, 1e-6f);
    }
    engine::Collider* Tagged(const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->tag = tag;
        go->transform()->SetPosition({0.f, -500.f, 0.f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        return box;
    }
    // World z of the front face of block i.
    float BlockFront(int i) {
        return BlockAt(i).transform()->position().z - game::FinishWallLayout::kDepth / 2.f;
    }
};

TEST_F(DuelWallTest, SixteenBlocksAreLabelledFromTwoToFiveGreenToYellowToRed) {
    ASSERT_EQ(Wall().List_WallEndGame.size(), 16u);
    std::vector<std::string> labels;
    for (int i = 0; i < 16; ++i)
        labels.push_back(BlockAt(i).textRewardBoxing->text);
    EXPECT_EQ(labels.front(), "x2.0");
    EXPECT_EQ(labels[1], "x2.2");
    EXPECT_EQ(labels[5], "x3.0");
    EXPECT_EQ(labels.back(), "x5.0");
    const engine::Color first = BlockAt(0).textRewardBoxing->color;
    const engine::Color middle = BlockAt(8).textRewardBoxing->color;
    const engine::Color last = BlockAt(15).textRewardBoxing->color;
    EXPECT_EQ(first, engine::Color::green());
    EXPECT_EQ(middle, engine::Color::yellow());
    EXPECT_FLOAT_EQ(last.r, 1.f);
    EXPECT_LT(last.g, 0.2f);
    for (int i = 1; i < 16; ++i)
        EXPECT_NEAR(BlockAt(i).transform()->position().z - BlockAt(i - 1).transform()->position().z,
                    Wall().spacing, 1e-3f);
}

// Seen from a camera in front of the wall, only the nearest labels ahead show, each tall enough to
// read on a phone; the far ones stay hidden rather than piling up.
TEST_F(DuelWallTest, OnlyTheNearestLabelsAheadShowAndTheyAreTallEnoughToRead) {
    engine::Camera& camera = *engine::Camera::main();
    TickSeconds(2.f);  // the lobby's swoop is over
    Manager().MainCamera()->IsFollow = false;
    for (int first : {0, 5, 12}) {
        const engine::Vector3 label = BlockAt(first).textRewardBoxing->transform()->position();
        // Level with the labels, just behind this one: the blocks before it are behind the camera.
        camera.transform()->SetPositionAndRotation(label + engine::Vector3{0.f, 1.f, -0.6f * Wall().spacing},
                                                   engine::Quaternion::Euler(3.f, 0.f, 0.f));
        Tick();
        std::vector<int> shown;
        for (int i = 0; i < 16; ++i) {
            const engine::TextMesh& text = *BlockAt(i).textRewardBoxing;
            if (!text.gameObject()->activeInHierarchy()) continue;
            shown.push_back(i);
            const engine::Vector3 at = text.transform()->position();
            const float top =
                camera.WorldToScreenPoint(at + engine::Vector3::up() * text.lineHeight() * 0.5f).y;
            const float bottom =
                camera.WorldToScreenPoint(at - engine::Vector3::up() * text.lineHeight() * 0.5f).y;
            EXPECT_GE((top - bottom) * 960.f / float(engine::Screen::height), 48.f) << "block " << i;
            EXPECT_GT(text.outlineColor.a, 0.f);
        }
        std::vector<int> nearest;
        for (int i = first; i < std::min(16, first + game::WallEndGame::kLabelsInReach); ++i)
            nearest.push_back(i);
        EXPECT_EQ(shown, nearest) << "camera before block " << first;
    }
}

struct BlockCase {
    float force;
    int lastPassable;  // blocks 0 … lastPassable become triggers
    std::set<int> preBroken;
};
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << "force" << c.force;
}

class DuelBlockTest : public DuelWallTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(DuelBlockTest, TheForceDecidesThePassableAndThePreBrokenBlocks) {
    const BlockCase c = GetParam();
    StopForceBarAt(c.force);
    engine::Debug::StartCapture();
    Wall().Block();
    EXPECT_TRUE(engine::Debug::CapturedContains("Force boxing: "));
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(BlockAt(i).collider()->isTrigger(), i <= c.lastPassable) << "block " << i;
    EXPECT_FALSE(BlockAt(15).collider()->isTrigger());  // the final stop stays as authored
    // Broken at once, but still standing: a block flies apart only when the boss gets there.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Broken(i), c.preBroken.count(i) == 1) << "block " << i;
        EXPECT_FALSE(FragmentsFree(i)) << "block " << i;
    }
    for (int i : c.preBroken) {
        BlockAt(i).OnTriggerEnter(Tagged("RightHand"));
        EXPECT_FALSE(FragmentsFree(i)) << "block " << i << " burst by a punch";
        BlockAt(i).OnTriggerEnter(Tagged("Boss"));
        EXPECT_TRUE(FragmentsFree(i)) << "block " << i << " reached by the boss";
    }
}

INSTANTIATE_TEST_SUITE_P(Forces, DuelBlockTest,
                         ::testing::Values(BlockCase{0.f, 0, {}}, BlockCase{0.65f, 10, {0}},
                                           BlockCase{0.85f, 13, {0, 1, 2}}, BlockCase{1.f, 16, {0, 1, 2}}),
                         test_support::ReadableParamName());

TEST_F(DuelWallTest, APunchedBlockStaysBrokenForTheBoss) {
    BlockAt(4).OnTriggerEnter(Tagged("RightHand"));
    EXPECT_TRUE(Broken(4));
    EXPECT_TRUE(FragmentsFree(4));
    // Held again, the fragments show whether a second burst would touch them.
    for (const auto& piece : BlockAt(4).listPieceWall)
        piece->SetIsKinematic(true);
    BlockAt(4).OnTriggerEnter(Tagged("Boss"));
    EXPECT_TRUE(Broken(4));
    for (const auto& piece : BlockAt(4).listPieceWall)
        EXPECT_TRUE(piece->isKinematic());
    // Nor does the finishing blow's pre-break burst it again.
    StopForceBarAt(1.f);
    for (int i = 0; i < 3; ++i)
        BlockAt(i).OnTriggerEnter(Tagged("RightHand"));
    for (int i = 0; i < 3; ++i)
        for (const auto& piece : BlockAt(i).listPieceWall)
            piece->SetIsKinematic(true);
    Wall().Block();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(FragmentsFree(i)) << "block " << i;
}

TEST_F(DuelWallTest, OtherContactsLeaveABlockWhole) {
    BlockAt(2).OnTriggerEnter(Tagged("Player"));
    EXPECT_FALSE(Broken(2));
    BlockAt(2).OnTriggerEnter(Tagged("Boss"));
    EXPECT_TRUE(Broken(2));
}

struct ThrowCase {
    float force;
    int stopBlock;  // the first solid block, in front of which the boss comes to rest
};
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << "force" << c.force;
}

class DuelThrowTest : public DuelWallTest, public ::testing::WithParamInterface<ThrowCase> {
protected:
    void Throw(float force) {
        StopForceBarAt(force);
        const auto& config = *Level().gameConfig;
        Boss().BossDie(engine::Vector3::forward() * (force * config.ForceX1Finish + config.BaseForceFinish));
    }
    float BossFront() { return Boss().transform()->position().z + game::BossLayout::kBodyHalfDepth; }
};

// The thrown boss smashes through the passable blocks and the first solid one stops it.
TEST_P(DuelThrowTest, TheBossComesToRestAgainstTheFirstSolidBlock) {
    const ThrowCase c = GetParam();
    Throw(c.force);
    EXPECT_EQ(CountTrigger("Fly"), 1);
    TickSeconds(4.f);
    EXPECT_EQ(CountTrigger("Die"), 1);
    EXPECT_NEAR(BossFront(), BlockFront(c.stopBlock), 0.6f);
    for (int i = 0; i < c.stopBlock; ++i)
        EXPECT_TRUE(Broken(i)) << "block " << i;
    for (int i = c.stopBlock; i < 16; ++i)
        EXPECT_FALSE(Broken(i)) << "block " << i;
    EXPECT_NEAR(Boss().transform()->GetChild(0)->localEulerAngles().x, 0.f, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Forces, DuelThrowTest,
                         ::testing::Values(ThrowCase{0.f, 1}, ThrowCase{0.3f, 5}, ThrowCase{0.5f, 9},
                                           ThrowCase{0.85f, 14}, ThrowCase{1.f, 15}),
                         test_support::ReadableParamName());

struct FlightCase {
    float force;
};

class DuelFlightTest : public DuelThrowTest {};

// Without a wall the same throw carries the boss just past block ⌊16 f⌋: beyond the next block,
// so that the first solid one always stops it, and not much further.
TEST_P(DuelFlightTest, TheFlightAloneEndsJustPastTheForcesBlock) {
    const float f = GetParam().force;
    Wall().gameObject()->SetActive(false);
    Throw(f);
    TickSeconds(5.f);
    EXPECT_EQ(CountTrigger("Die"), 1);
    const float spacing = game::FinishWallLayout::kSpacing;
    const float reached = (BossFront() - BlockFront(0)) / spacing;  // in blocks
    const int block = int(std::floor(f * 16.f));
    EXPECT_GT(reached, float(block + 1)) << "force " << f;
    EXPECT_LT(reached, float(block + 3)) << "force " << f;
}

INSTANTIATE_TEST_SUITE_P(Forces, DuelFlightTest,
                         ::testing::Values(ThrowCase{0.f, 0}, ThrowCase{0.25f, 0}, ThrowCase{0.5f, 0},
                                           ThrowCase{0.75f, 0}, ThrowCase{1.f, 0}),
                         test_support::ReadableParamName());

}  // namespace
}  // namespace game_test
