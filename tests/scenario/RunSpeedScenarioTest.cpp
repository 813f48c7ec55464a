// The track at the speeds a long run reaches: every section's trap mark and trap are met and passed
// with the pad's form, up to the finish; and a runner that leaves the track dies as in a fall.
#include "RunScenario.h"
#include "engine/physics/Rigidbody.h"

namespace run_scenario {
namespace {

class RunSpeedScenarioTest : public RunScenario, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        StoreLevel(13);  // all five traps
        BootGame();
        Level().gameConfig->BaseSpeed = GetParam();
        Runner().SetSpeed(GetParam());
        PressPlay();
        ASSERT_EQ(State(), game::GameState::IN_GAME);
    }
};

TEST_P(RunSpeedScenarioTest, EverySectionsTrapIsMetAndPassedUpToTheFinish) {
    const std::vector<game::MapControll*> sections = Sections();
    ASSERT_EQ(sections.size(), 5u);
    for (game::MapControll* section : sections) {
        const float x = PadX(*section, true);
        const float padZ = section->LootParent->transform()->position().z;
        ASSERT_TRUE(TickUntil(
            [&] {
                SteerFrame(x);
                return RunnerPosition().z > padZ + 1.f;
            },
            20.f));
        LiftFinger();
        Tick(2);  // the physics steps that follow the frame's move
        ASSERT_NE(Runner().CurrentTypeMorphlet(), game::TypeMorphlet::Egg) << "trap " << section->idTrap;
        ASSERT_TRUE(TickUntil([] { return Runner().CurrentTypeTrap() != game::TypeTrap::None; }, 5.f))
            << "the trap mark of trap " << section->idTrap << " was not met";
        EXPECT_EQ(int(Runner().CurrentTypeTrap()), section->idTrap);
        ASSERT_TRUE(TickUntil([] { return Runner().CurrentTypeTrap() == game::TypeTrap::None; }, 10.f))
            << "trap " << section->idTrap << " was not passed";
        ASSERT_FALSE(Level().isEndGame) << "died at trap " << section->idTrap;
    }
    ASSERT_TRUE(TickUntil([] { return Level().isEndGame; }, 10.f));
    EXPECT_NE(Level().result, game::LevelResult::Lose);
    const engine::Vector3 spot = Level().PositionWin->position();
    ASSERT_TRUE(TickUntil([&] { return (RunnerPosition() - spot).magnitude() < 1.f; }, 3.f))
        << "the runner did not reach the duel";
}

INSTANTIATE_TEST_SUITE_P(Run, RunSpeedScenarioTest, ::testing::Values(20.f, 120.f),
                         [](const auto& info) { return "speed_" + std::to_string(int(info.param)); });

// Put off the track while running: under the ground of its section, or past the end of the level.
class RunOffTrackScenarioTest
    : public RunScenario,
      public ::testing::WithParamInterface<std::pair<const char*, engine::Vector3>> {};

TEST_P(RunOffTrackScenarioTest, TheRunnerDiesAndTheLoseScreenFollows) {
    BootGame();
    PressPlay();
    TickSeconds(0.5f);
    ASSERT_FALSE(Level().isEndGame);
    const engine::Vector3 offset = GetParam().second;
    // Where the farthest section ends: a position past it is past the level's end.
    float endZ = 0.f;
    for (const auto& handle : Level().map)
        if (const game::MapControll* m = handle.Get())
            endZ = std::max(endZ, m->transform()->position().z + m->length);
    const engine::Vector3 p = RunnerPosition();
    const engine::Vector3 to = offset.z > 0.f ? engine::Vector3{p.x, p.y, endZ + offset.z} : p + offset;
    Runner().GetComponent<engine::Rigidbody>()->Teleport(to);
    Tick();
    EXPECT_TRUE(Level().isEndGame);
    EXPECT_EQ(Level().result, game::LevelResult::Lose);
    EXPECT_TRUE(TickUntil([] { return State() == game::GameState::END_GAME; }, 3.f));
}

INSTANTIATE_TEST_SUITE_P(Run, RunOffTrackScenarioTest,
                         ::testing::Values(std::pair{"below_the_ground", engine::Vector3{0.f, -6.f, 0.f}},
                                           std::pair{"past_the_end", engine::Vector3{0.f, 0.f, 5.f}}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace run_scenario
