// A second engine in the same process starts the game as the first did: after the reset between
// runs no singleton reads as found, the ad manager and the service registry are empty, the shop's
// gold count is zero and the cosmetic dice roll the same sequence again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/common/CosmeticRandom.h"
#include "game/common/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/ProcessState.h"
#include "game/services/AdManager.h"
#include "game/services/IZkService.h"
#include "game/services/SdkManager.h"
#include "game/ui/CosmeticsLedger.h"

namespace game_test {
namespace {

class RunSingleton : public game::Singleton<RunSingleton> {};

// A service that never takes itself out of the registry, as a component destroyed with its engine
// before it could would leave it.
struct LeftService : game::IZkService {};

TEST(SecondGameEngineTest, StartsCleanAfterTheFirst) {
    game::ResetProcessState();  // whatever tests ran before in this process
    int firstRoll = -1;
    LeftService left;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first engine" : "second engine");
        auto engine = std::make_unique<engine::Engine>();
        EXPECT_EQ(game::GameManager::Instance, nullptr);
        EXPECT_EQ(game::AdManager::Instance, nullptr);
        EXPECT_FALSE(RunSingleton::Instantiated());
        game::SdkManager* registry = game::SdkManager::Instance();
        EXPECT_EQ(registry->AdsManager(), nullptr);
        EXPECT_EQ(registry->MoreGamesManager(), nullptr);
        EXPECT_EQ(game::CosmeticsLedger::GoldSpent(), 0);
        const int roll = game::CosmeticRandom::Range(0, 1 << 30);
        if (run == 0) firstRoll = roll;
        EXPECT_EQ(roll, firstRoll);

        engine::GameObject* go = engine::GameObject::Create("Run");
        RunSingleton* single = go->AddComponent<RunSingleton>();
        EXPECT_EQ(RunSingleton::Instance(), single);
        EXPECT_TRUE(RunSingleton::Instantiated());
        game::AdManager* ads = go->AddComponent<game::AdManager>();
        EXPECT_EQ(game::AdManager::Instance, ads);
        EXPECT_EQ(registry->AdsManager(), ads);
        registry->RegisterService(game::ServiceType::MORE_GAME, &left);
        game::CosmeticsLedger::AddGoldSpent(30);
        game::CosmeticRandom::Range(0, 10);
        engine.reset();
        game::ResetProcessState();
    }
}

}  // namespace
}  // namespace game_test
