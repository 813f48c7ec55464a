// A fall into an abyss or water is seen: the model drops from the edge for the fall's time while the
// camera looks on from above the edge, and the lose screen follows soon after the fall has ended.
#include "RunScenario.h"
#include "game/run/CameraController.h"
#include "game/run/RunnerFall.h"
#include "game/ui/UiLose.h"

namespace run_scenario {
namespace {

using game::RunnerFall;
using game::TypeTrap;

class RunnerFallScenarioTest : public RunScenario, public ::testing::WithParamInterface<TypeTrap> {};

TEST_P(RunnerFallScenarioTest, AFallIsSeenFallingAndTheLoseScreenFollowsIt) {
    StoreLevel(13);  // all five traps
    SpendTodaysSpins();
    BootGame();
    PressPlay();
    game::MapControll* section = SectionWithTrap(GetParam());
    ASSERT_NE(section, nullptr);
    const float ground = section->transform()->position().y;
    PlayThrough(*section, false);
    ASSERT_TRUE(TickUntil([] { return Runner().DeathCount() > 0; }, 20.f));
    const RunnerFall* fall = Runner().GetComponent<RunnerFall>();
    ASSERT_NE(fall, nullptr);
    EXPECT_TRUE(fall->IsFalling());
    EXPECT_FALSE(Manager().MainCamera()->IsFollow);
    const engine::Transform* model = Runner().transform()->Find("Models");
    ASSERT_NE(model, nullptr);
    // At the death the runner stands at the trap's death point, its model still up at the edge.
    EXPECT_GT(model->position().y, ground - 1.f);
    EXPECT_LT(RunnerPosition().y, ground - 4.f);
    float fallen = 0.f;
    while (fall->IsFalling() && fallen < 5.f) {
        Tick();
        fallen += kFrame;
        if (fallen < 0.5f) {
            EXPECT_GT(model->position().y, RunnerPosition().y + 0.5f) << fallen;
        }
    }
    EXPECT_GE(fallen, 0.5f);
    // The lose screen comes within 0.8 s of the end of the fall (1.5 s after the death itself).
    float after = 0.f;
    while (!Manager().UiController()->UiLose->IsShow() && after < 2.f) {
        Tick();
        after += kFrame;
    }
    EXPECT_LE(after, 0.8f);
    EXPECT_GE(fallen + after, 1.45f);

    // A revive puts the model back on the runner and the chase going.
    Manager().Revive();
    ASSERT_TRUE(TickUntil([] { return !Level().isEndGame; }, 5.f));
    Tick();
    EXPECT_FLOAT_EQ(model->localPosition().y, 0.f);
    EXPECT_TRUE(Manager().MainCamera()->IsFollow);
}

INSTANTIATE_TEST_SUITE_P(Falls, RunnerFallScenarioTest, ::testing::Values(TypeTrap::Abyss, TypeTrap::Water),
                         [](const auto& info) { return std::string(game::TypeTrapName(info.param)); });

}  // namespace
}  // namespace run_scenario
