// A lucky-wheel spin killed during its turn: the spin's counters were saved as it started, and the
// prize it drew is paid on the next start, once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "TempDir.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/content/GameRegistry.h"
#include "game/data/DataLuckyWheel.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/flow/ProcessState.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/UiController.h"

namespace game_test {
namespace {

constexpr float kFrame = 1.f / 60.f;

// The game as the application starts it on `dataDir`, ticked until the first level has reported.
std::unique_ptr<engine::Engine> BootGame(const std::string& dataDir) {
    game::ResetProcessState();
    if (!engine::PlayerPrefs::Open(dataDir + "/prefs.db")) _exit(2);
    auto engine = std::make_unique<engine::Engine>();
    engine->AddModule<engine::AudioSystem>();
    engine::Tweens::Init();
    game::RegisterGameScenes();
    engine::SceneManager::LoadScene(game::GameRegistry::kGameSceneIndex);
    for (int i = 0;
         i < 600 && !(game::GameManager::Instance && game::GameManager::Instance->CurrentLevelManager()); ++i)
        engine->Tick(kFrame);
    if (!game::GameManager::Instance || !game::GameManager::Instance->CurrentLevelManager()) _exit(2);
    return engine;
}

game::PlayerDataManager& Store() {
    return *game::GameManager::Instance->PlayerDataManager();
}

// Runs `body` in a child process and returns the line it wrote; `killed` says whether the child
// must end by SIGKILL (else by exit 0).
std::string InChild(const std::function<void(int fd)>& body, bool killed) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char c;
    while (read(fds[0], &c, 1) == 1)
        text += c;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool asExpected = killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                                   : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return asExpected ? text : "child ended with status " + std::to_string(status) + ": " + text;
}

void Write(int fd, const std::string& line) {
    if (write(fd, line.data(), line.size()) != ssize_t(line.size())) _exit(3);
}

TEST(WheelKill, APrizeDrawnBeforeAKillIsPaidOnceOnTheNextStart) {
    struct Case {
        const char* name;
        int slot;  // of content/DataLuckyWheel.json
    };
    const Case cases[] = {{"gold", 2}, {"a new skin", 3}, {"a new pet", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const std::string dataDir = dir.Path().string();

        // Spins the free spin with a draw that lands on the case's slot, then dies mid-turn.
        const std::string spun = InChild(
            [&](int fd) {
                auto engine = BootGame(dataDir);
                game::LuckyWheel* wheel = game::GameManager::Instance->UiController()->LuckeyWheel.Get();
                const game::DataLuckyWheel& data = *Store().DataLuckyWheel;
                uint32_t seed = 1;
                for (;; ++seed) {
                    engine::Random::InitState(seed);
                    if (data.GetIdLuckyWheel() == c.slot) break;
                }
                engine::Random::InitState(seed);
                const int gold = Store().GetGold();
                wheel->OnClickFreeSpin();
                for (int i = 0; i < 90; ++i)
                    engine->Tick(kFrame);
                if (!wheel->IsSpinning()) _exit(4);
                Write(fd, std::to_string(gold) + " " + std::to_string(wheel->slotWheel) + "\n");
                raise(SIGKILL);
            },
            true);
        int goldBefore = -1, slot = -1;
        ASSERT_EQ(std::sscanf(spun.c_str(), "%d %d", &goldBefore, &slot), 2) << spun;
        ASSERT_EQ(slot, c.slot);

        // Two starts: the first pays, the second finds nothing owed.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            const std::string after = InChild(
                [&](int fd) {
                    auto engine = BootGame(dataDir);
                    game::PlayerDataManager& store = Store();
                    const game::DataRewardLuckyWheel& prize =
                        store.DataLuckyWheel->ListDataRewrds[size_t(c.slot)];
                    const game::TypeEquipment type =
                        prize.Type == game::TypeGift::PET   ? game::TypeEquipment::PET
                        : prize.Type == game::TypeGift::HAT ? game::TypeEquipment::HAT
                                                            : game::TypeEquipment::SKIN;
                    const int prizeGold = prize.Type == game::TypeGift::GOLD ? prize.Amount : 0;
                    const bool owned =
                        prize.Type == game::TypeGift::GOLD || store.GetUnlockSkin(type, prize.IdType);
                    Write(fd, std::to_string(store.GetGold() - goldBefore - prizeGold) + " " +
                                  std::to_string(owned) + " " +
                                  std::to_string(store.GetLuckyWheelPendingSlot()) + " " +
                                  std::to_string(store.GetNumberWatchVideoSpin()) + " " +
                                  std::to_string(store.GetFreeSpin()) + "\n");
                },
                false);
            EXPECT_EQ(after, "0 1 -1 1 0\n");  // paid exactly, owned, nothing pending, one spin counted
        }
    }
}

}  // namespace
}  // namespace game_test
