// The first level teaches before it tests: its first section passes on every pad, so a player who
// never steers gets through it.
#include "RunScenario.h"

namespace run_scenario {
namespace {

class FirstLevelScenarioTest : public RunScenario, public ::testing::WithParamInterface<uint64_t> {
protected:
    void SetUp() override {
        // The seed is stored before the base SetUp runs, so that set-up already sees the test's
        // parameter.
        seed_ = GetParam();
        RunScenario::SetUp();
        SpendTodaysSpins();
        BootGame();
        ASSERT_EQ(Manager().DataLevel().DisplayLevel(), 1);
    }

    // Judges each pad by the form it shows, against the section's trap. A result of 3 in the first
    // section means no choice can be wrong; 1 in a later section means exactly one pad is right.
    static int PassingPads(game::MapControll& section) {
        int passing = 0;
        for (const engine::GameObject* pad : section.LootParent->children())
            if (Passes(FormShown(*pad), section.idTrap)) ++passing;
        return passing;
    }
};

TEST_P(FirstLevelScenarioTest, OnlyTheFirstSectionPassesOnEveryPad) {
    const std::vector<game::MapControll*> sections = Sections();
    ASSERT_GE(sections.size(), 2u);
    EXPECT_TRUE(sections[0]->isTutorial);
    EXPECT_EQ(PassingPads(*sections[0]), 3);
    for (size_t i = 1; i < sections.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(sections[i]->isTutorial);
        EXPECT_EQ(PassingPads(*sections[i]), 1);
    }
}

TEST_P(FirstLevelScenarioTest, ANewcomerWhoNeverSteersGetsThroughTheFirstSection) {
    game::MapControll& first = *Sections()[0];
    const int trap = first.idTrap;
    PressPlay();
    ASSERT_EQ(State(), game::GameState::IN_GAME);
    const float beyond = first.transform()->position().z + 90.f;
    // Also stops on isEndGame, so a death fails at the check below with its message instead of
    // running into the 30 s timeout.
    ASSERT_TRUE(TickUntil([&] { return RunnerPosition().z > beyond || Level().isEndGame; }, 30.f));
    EXPECT_FALSE(Level().isEndGame) << "died at the first trap (" << trap << ") without steering";
    EXPECT_EQ(Runner().DeathCount(), 0);
}

// Both tests run once per seed, so the first section's promise is checked on four different
// starts.
INSTANTIATE_TEST_SUITE_P(Seeds, FirstLevelScenarioTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace run_scenario
