/*
 * Plays up to the section of one trap and through it, once on a pad whose form passes and once on
 * a pad whose form fails. SetUp finds the section, its ground height and its trap entrance before
 * the run moves on; both tests hand the section to PlayThrough and then watch the runner frame by
 * frame. The passing test checks the state, the form's class and the heights on the way through,
 * the failing one the place of death, the hit effect and the end screen.
 */
#include <algorithm>

#include "RunScenario.h"
#include "engine/physics/Rigidbody.h"
#include "game/duel/PieceWall.h"
#include "game/duel/PieceWallControll.h"
#include "game/run/AttackMorphlet.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/ClimbMorphlet.h"
#include "game/run/EnermyControll.h"
#include "game/run/FlyMorphlet.h"
#include "game/run/SwimMorphlet.h"

namespace run_scenario {
namespace {

using game::MorphletState;
using game::TypeTrap;

// Searches the whole log, so a trigger counts however long ago it was set. A missing form or
// animator gives false, which fails the expectation instead of crashing.
bool LoggedTrigger(const game::BaseMorphlet* form, const char* name) {
    if (!form || !form->Animator()) return false;
    const auto& log = form->Animator()->triggerLog();
    return std::any_of(log.begin(), log.end(), [&](const auto& r) { return r.name == name; });
}

// Level 13 has all five traps; each case plays through the input to the section of its trap.
class RunTrapScenarioTest : public RunScenario, public ::testing::WithParamInterface<TypeTrap> {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        StoreLevel(13);
        BootGame();
        PressPlay();
        ASSERT_EQ(State(), game::GameState::IN_GAME);
        section_ = SectionWithTrap(GetParam());
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use
        // section_ and enter_ without checking them again.
        ASSERT_NE(section_, nullptr);
        baseY_ = section_->transform()->position().y;
        enter_ = Child(section_->gameObject(), "Trap/EnterTrap");
        ASSERT_NE(enter_, nullptr);
    }

    game::MapControll* section_ = nullptr;
    // Child 0 gives the landing height in water, child 1 the death point of water and abyss; the
    // wall and enemy controls sit on this object itself.
    engine::Transform* enter_ = nullptr;
    float baseY_ = 0.f;
};

TEST_P(RunTrapScenarioTest, APassingFormPassesInItsOwnWay) {
    // Returns with the finger lifted just past this section's pads, so the wait below follows the
    // runner from there.
    PlayThrough(*section_, true);
    const TypeTrap trap = GetParam();
    bool specific = false, rightMove = false;
    // Both start beyond any real height, so the first Specific frame replaces them; if that state
    // never comes, the height checks fail too.
    float lowest = 1e9f, highest = -1e9f;
    const float endZ = section_->transform()->position().z + 90.f;
    ASSERT_TRUE(TickUntil(
        [&] {
            // Heights are sampled in this state alone, which keeps the run before and after the
            // trap out of them.
            if (Runner().FSM().CurrentState() == MorphletState::Specific) {
                specific = true;
                const game::BaseMorphlet* form = Runner().CurrentMorphlet();
                switch (trap) {
                    case TypeTrap::Water:
                        rightMove = rightMove || dynamic_cast<const game::SwimMorphlet*>(form);
                        break;
                    case TypeTrap::HighWall:
                        rightMove = rightMove || dynamic_cast<const game::ClimbMorphlet*>(form);
                        break;
                    case TypeTrap::Abyss:
                        rightMove = rightMove || dynamic_cast<const game::FlyMorphlet*>(form);
                        break;
                    default:
                        rightMove = rightMove || dynamic_cast<const game::AttackMorphlet*>(form);
                        break;
                }
                lowest = std::min(lowest, RunnerPosition().y);
                highest = std::max(highest, RunnerPosition().y);
            }
            // A death ends the wait as well, so it shows up in the next assertion and not as a 20
            // s timeout.
            return RunnerPosition().z > endZ || Level().isEndGame;
        },
        20.f));
    ASSERT_FALSE(Level().isEndGame);
    EXPECT_TRUE(specific);
    EXPECT_TRUE(rightMove);
    EXPECT_EQ(Runner().FSM().CurrentState(), MorphletState::Run);
    EXPECT_EQ(Runner().CurrentTypeTrap(), TypeTrap::None);
    switch (trap) {
        case TypeTrap::Water: {
            const float landing = enter_->GetChild(0)->position().y;
            // With a landing height of -3, for example, the lowest point must lie between -2.01
            // and -1.99.
            EXPECT_NEAR(lowest, landing + 1.f, 0.01f);  // swimming at the surface
            EXPECT_NEAR(RunnerPosition().y, baseY_, 0.01f);
            break;
        }
        case TypeTrap::HighWall:
            // Looser than the final 8 units, since the highest point counts only while the state
            // is still Specific.
            EXPECT_GE(highest, baseY_ + 6.f);  // climbed up the face
            EXPECT_NEAR(RunnerPosition().y, baseY_ + 8.f, 0.01f);
            break;
        case TypeTrap::Abyss:
            EXPECT_NEAR(lowest, baseY_ + 2.f, 0.01f);  // flying over the gap
            EXPECT_NEAR(RunnerPosition().y, baseY_, 0.01f);
            break;
        case TypeTrap::Wall: {
            auto* control = enter_->gameObject()->GetComponent<game::PieceWallControll>();
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->isBrooked);
            game::PieceWall* wall = control->myPieceWall.Get();
            ASSERT_NE(wall, nullptr);
            // A piece that is no longer kinematic is left to the physics, so the wall came apart
            // and was not just flagged.
            EXPECT_FALSE(wall->listPieceWall.front()->isKinematic());
            break;
        }
        case TypeTrap::Enermy: {
            auto* control = enter_->gameObject()->GetComponent<game::EnermyControll>();
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->isBrooked);
            break;
        }
        case TypeTrap::None:
            break;
    }
}

TEST_P(RunTrapScenarioTest, AFailingFormDiesInTheTrapsWay) {
    PlayThrough(*section_, false);
    const TypeTrap trap = GetParam();
    ASSERT_TRUE(TickUntil([] { return Level().result == game::LevelResult::Lose; }, 10.f));
    const engine::Vector3 at = RunnerPosition();
    engine::GameObject* hit = Runner().effectHit.Get();
    ASSERT_NE(hit, nullptr);
    if (trap == TypeTrap::Water || trap == TypeTrap::Abyss) {
        const engine::Vector3 death = enter_->GetChild(1)->position();
        EXPECT_NEAR(at.y, death.y, 0.01f);  // fell to the death point first
        EXPECT_NEAR(at.z, death.z, 0.01f);
        EXPECT_FALSE(hit->activeSelf());
    } else {
        EXPECT_NEAR(at.y, baseY_, 0.01f);  // on the spot
        EXPECT_NEAR(at.z, enter_->position().z, 1.5f);
        EXPECT_TRUE(hit->activeSelf());
        // 18 frames, then 6 more: the checks fall at 0.3 s and 0.4 s, on either side of the
        // effect's end.
        TickSeconds(0.3f);
        EXPECT_TRUE(hit->activeSelf());
        TickSeconds(0.1f);
        EXPECT_FALSE(hit->activeSelf());  // the hit effect lasts 0.35 s
    }
    EXPECT_TRUE(LoggedTrigger(Runner().CurrentMorphlet(), "Die"));
    // For a fall this wait starts at the loss itself, for the other traps 0.4 s later, after the
    // effect checks.
    EXPECT_TRUE(TickUntil([] { return State() == game::GameState::END_GAME; }, 1.6f));
}

std::string TrapName(const ::testing::TestParamInfo<TypeTrap>& info) {
    return std::string(game::TypeTrapName(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryTrap, RunTrapScenarioTest,
                         ::testing::Values(TypeTrap::Water, TypeTrap::HighWall, TypeTrap::Wall,
                                           TypeTrap::Abyss, TypeTrap::Enermy),
                         TrapName);

}  // namespace
}  // namespace run_scenario
