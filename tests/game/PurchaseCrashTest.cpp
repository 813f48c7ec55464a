// A purchase killed at any moment between the payment and the grant is granted exactly once after
// the restart: the store books the payment before the game hears of it and delivers unfinished
// purchases again on start, and the game grants each transaction together with its ledger entry.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "PurchaseTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/content/GameRegistry.h"
#include "game/services/PurchaseLedger.h"
#include "platform/sdk/LocalStoreRecords.h"

namespace game_test {
namespace {

constexpr int kRounds = 50;
constexpr int kPackGold = 1000;  // pack ONE
constexpr float kFrame = 1.f / 60.f;

struct Game {
    std::unique_ptr<platform::LocalPurchasingSdk> store;
    std::unique_ptr<engine::Engine> engine;
};

// The game as it boots, on the local store of `dataDir`; ticks until the store has answered (and
// delivered what it still owed).
Game BootGame(const std::string& dataDir) {
    Game g;
    engine::PlayerPrefs::Open(dataDir + "/prefs.db");
    g.store =
        std::make_unique<platform::LocalPurchasingSdk>(platform::LocalStoreOptions::FromSettings(dataDir));
    game::PlatformSdks::SetPurchasing(g.store.get());
    g.engine = std::make_unique<engine::Engine>();
    g.engine->AddModule<engine::AudioSystem>();
    engine::Tweens::Init();
    game::RegisterGameScenes();
    engine::SceneManager::LoadScene(game::GameRegistry::kGameSceneIndex);
    for (int i = 0;
         i < 600 && !(game::GameManager::Instance && game::GameManager::Instance->IapController() &&
                      game::GameManager::Instance->IapController()->IsInitialized());
         ++i)
        g.engine->Tick(kFrame);
    g.engine->Tick(kFrame);
    return g;
}

// What the books and the save say right after a start: "transactions unfinished-before-start gold
// all-granted all-finished".
std::string CheckLine(const Game& g, int unfinishedBefore) {
    bool granted = true, finished = true;
    for (const auto& t : g.store->records().transactions()) {
        granted = granted && game::PurchaseLedger::IsGranted(t.id);
        finished = finished && t.finished;
    }
    return std::to_string(g.store->records().transactions().size()) + " " + std::to_string(unfinishedBefore) +
           " " + std::to_string(game::GameManager::Instance->PlayerDataManager()->GetGold()) + " " +
           std::to_string(granted) + " " + std::to_string(finished) + "\n";
}

// The forked player: starts the game (which settles what the store still owed), writes the check
// line on `outFd`, then buys pack ONE again and again, writing a byte for each grant. With
// `dieOnPayment` > 0 it kills itself right after that many-th payment is booked, before the grant;
// with `buy` false it only starts.
[[noreturn]] void RunPlayer(const std::string& dataDir, bool buy, int dieOnPayment, int outFd) {
    platform::LocalStoreRecords before(platform::LocalStoreOptions::FromSettings(dataDir).recordsPath);
    before.Load();
    int unfinished = 0;
    for (const auto& t : before.transactions())
        unfinished += t.finished ? 0 : 1;
    Game g = BootGame(dataDir);
    game::IapController* iap =
        game::GameManager::Instance ? game::GameManager::Instance->IapController() : nullptr;
    if (!iap || !iap->IsInitialized()) _exit(2);
    const std::string line = CheckLine(g, unfinished);
    if (write(outFd, line.data(), line.size()) != ssize_t(line.size())) _exit(3);
    if (!buy) _exit(0);
    int payments = 0;
    g.store->onPaymentBooked = [&payments, dieOnPayment](const std::string&) {
        if (++payments == dieOnPayment) raise(SIGKILL);
    };
    game::PlayerDataManager* data = game::GameManager::Instance->PlayerDataManager();
    int gold = data->GetGold();
    for (int frame = 0; frame < 1'000'000; ++frame) {
        if (!iap->PurchaseInProgress()) iap->PurchaseProduct(int(game::IdPack::ONE));
        g.engine->Tick(kFrame);
        if (data->GetGold() != gold) {
            gold = data->GetGold();
            const char ack = 1;
            if (write(outFd, &ack, 1) != 1) _exit(3);
        }
    }
    _exit(0);
}

bool WaitForByte(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return poll(&p, 1, timeoutMs) > 0 && read(fd, &c, 1) == 1;
}

std::string ReadLine(int fd) {
    std::string text;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n')
        text += c;
    return text;
}

struct Check {
    size_t transactions = 0;
    int unfinished = 0, gold = 0, granted = 0, finished = 0;
};

// Every booked payment has been paid exactly once and finished.
void ExpectSettled(const std::string& line, Check& check) {
    ASSERT_EQ(std::sscanf(line.c_str(), "%zu %d %d %d %d", &check.transactions, &check.unfinished,
                          &check.gold, &check.granted, &check.finished),
              5)
        << "no check line: " << line;
    EXPECT_EQ(check.gold, kPackGold * int(check.transactions));
    EXPECT_TRUE(check.granted);
    EXPECT_TRUE(check.finished);
}

TEST(PurchaseCrash, APurchaseKilledBeforeItsGrantIsGrantedOnceAfterTheRestart) {
    TempDir dir;
    const std::string dataDir = dir.File("data");
    engine::Settings::Clear();
    StoreSettings(dataDir, true);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    std::uniform_int_distribution<int> nth(1, 3);

    int recoveredRounds = 0;
    int expectUnfinished = -1;  // after a round that died on a booked payment: exactly one
    Check check;
    for (int round = 0; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool last = round == kRounds;  // only starts, to settle the last kill
        // Odd rounds die right after a booked payment; even ones at a random moment of buying.
        const int dieOnPayment = round % 2 == 1 ? nth(rng) : 0;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            close(pipeFds[0]);
            RunPlayer(dataDir, !last, dieOnPayment, pipeFds[1]);
        }
        close(pipeFds[1]);
        const size_t before = check.transactions;
        ExpectSettled(ReadLine(pipeFds[0]), check);
        EXPECT_GE(check.transactions, before);
        if (expectUnfinished >= 0) {
            EXPECT_EQ(check.unfinished, expectUnfinished);
        }
        recoveredRounds += check.unfinished > 0 ? 1 : 0;
        if (!last && dieOnPayment == 0) {
            EXPECT_TRUE(WaitForByte(pipeFds[0], 20000)) << "the player never bought";
            usleep(useconds_t(delayUs(rng)));
            kill(player, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(player, &status, 0), player);
        close(pipeFds[0]);
        if (last)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        else
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the player ended by itself: " << status;
        expectUnfinished = dieOnPayment > 0 ? 1 : -1;
    }
    EXPECT_GE(recoveredRounds, kRounds / 2);
    EXPECT_GT(check.transactions, size_t(kRounds));
    engine::Settings::Clear();
}

}  // namespace
}  // namespace game_test
