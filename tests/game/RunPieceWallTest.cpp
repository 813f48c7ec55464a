/*
 * Checks that a wall block breaks apart when a punch hits it or when its break state is told to,
 * and that it does so only once. The block holds the fragments and receives the contacts, while a
 * separate control object holds the broken flag; the two refer to each other. Breaking turns the
 * fragments from kinematic to moving bodies, and they are destroyed some seconds later.
 */
#include "RunTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ContentKit.h"
#include "game/duel/PieceWall.h"
#include "game/duel/PieceWallControll.h"

namespace game_test {
namespace {

// A block of four kinematic fragments facing +z, with its break state on a separate object.
class RunPieceWallTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("EnterTrap");
        control_ = holder->AddComponent<game::PieceWallControll>();
        engine::GameObject* block = engine::GameObject::Create("PieceWall");
        block->transform()->SetPosition({0.f, 0.f, 10.f});
        wall_ = block->AddComponent<game::PieceWall>();
        wall_->PieceWallControll = control_;
        game::content::TriggerBox(block, "Untagged", {4.f, 4.f, 0.5f}, {0.f, 2.f, -1.f});
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* piece = engine::GameObject::Create("Piece", block->transform());
            // Places the four fragments side by side, one unit apart, at x = -1.5, -0.5, 0.5 and
            // 1.5.
            piece->transform()->SetLocalPosition({-1.5f + float(i), 1.f, 0.f});
            piece->AddComponent<engine::BoxCollider>();
            auto* body = piece->AddComponent<engine::Rigidbody>();
            // A kinematic body ignores forces and gravity, so the fragments stand still until the
            // block breaks.
            body->SetIsKinematic(true);
            wall_->listPieceWall.push_back(body);
        }
        // Lets the components start before a test touches them; the tests then find the control's
        // link back to the wall in place.
        Tick();
    }
    void Hit(const std::string& tag) {
        engine::GameObject* other = engine::GameObject::Create(tag);
        // Calls the handler directly with a fresh collider, so the tag alone decides what the
        // block does and no overlap is needed.
        wall_->OnTriggerEnter(game::content::TriggerBox(other, tag, {1.f, 1.f, 1.f}));
    }

    game::PieceWallControll* control_ = nullptr;
    game::PieceWall* wall_ = nullptr;
};

TEST_F(RunPieceWallTest, APunchBurstsTheBlockForwardAndUpOnce) {
    EXPECT_EQ(control_->myPieceWall.Get(), wall_);
    Hit("Untagged");
    EXPECT_FALSE(control_->isBrooked);
    Hit("RightHand");
    EXPECT_TRUE(control_->isBrooked);
    // Gives the physics steps to turn the burst into velocities before they are read.
    Tick(2);
    for (const auto& piece : wall_->listPieceWall) {
        ASSERT_TRUE(piece);
        EXPECT_FALSE(piece->isKinematic());
        EXPECT_GT(piece->velocity().z, 1.f);  // away from the centre behind and below the block
        EXPECT_GT(piece->velocity().y, 0.f);
    }
    const engine::Vector3 v = wall_->listPieceWall.front()->velocity();
    Hit("RightHand");  // a broken block ignores further punches
    Hit("Boss");
    Tick();
    // A second burst would add to the forward speed. The margin of 0.01 covers rounding only.
    EXPECT_LT(wall_->listPieceWall.front()->velocity().z, v.z + 0.01f);
    TickSeconds(3.1f);  // the fragments are gone once out of sight
    // The list holds handles, which read as empty once their bodies are destroyed.
    for (const auto& piece : wall_->listPieceWall)
        EXPECT_FALSE(piece);
}

TEST_F(RunPieceWallTest, HitWallBreaksTheBlockWithTheSmallBurst) {
    // No collider or tag takes part here: the call on the control reaches the block through the
    // link between them.
    control_->HitWall();
    EXPECT_TRUE(control_->isBrooked);
    EXPECT_FALSE(wall_->listPieceWall.front()->isKinematic());
}

}  // namespace
}  // namespace game_test
