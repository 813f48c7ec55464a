/*
 * Lets the autopilot play until eight levels are finished or 900 game seconds pass, then prints
 * their reports.
 */
#include "RunScenario.h"
#include "game/pilot/AutoPilot.h"
namespace run_scenario {
TEST_F(RunScenario, TmpMany) {
    BootGame();
    game::AutoPilot::Install(*finger_, {1.f, 5});
    TickUntil([] { return game::LevelReport::FinishedLevels() >= 8; }, 900.f);
    for (auto& e : game::LevelReport::FinishedLevelsJson()) std::printf("%s\n", e.dump().c_str());
}
}
