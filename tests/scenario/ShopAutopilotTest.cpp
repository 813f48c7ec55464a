// The autopilot shops as a player saving up would: after wins, the cheapest item it can pay for.
#include "RunScenario.h"
#include "game/flow/PlayerDataManager.h"
#include "game/pilot/AutoPilot.h"
#include "game/run/MorphletController.h"
#include "game/run/PetController.h"
#include "game/ui/CosmeticsLedger.h"

namespace run_scenario {
namespace {

using game::TypeEquipment;

class ShopAutopilotTest : public RunScenario {};

TEST_F(ShopAutopilotTest, APerfectPilotBuysASkinAndAPetAndPaysTheirPrices) {
    // The ledger's total is compared with this test's own sum at the end, so it has to start from
    // nothing.
    game::CosmeticsLedger::Reset();
    BootGame();
    game::AutoPilot* pilot = game::AutoPilot::Install(*finger_, {1.f, 1});
    auto bought = [&](game::TypeTabShopCharacter tab) {
        for (const auto& p : pilot->shop().purchasesMade())
            if (p.choice.tab == tab) return true;
        return false;
    };
    ASSERT_TRUE(TickUntil(
        [&] {
            // Having both kinds is not enough: the wait goes on until a level is running, because
            // the pet is checked on that level's runner. Thirty finished levels end it too, so a
            // pilot that never buys fails at the assertions below and does not play out the full
            // time.
            return (bought(game::TypeTabShopCharacter::SKIN) && bought(game::TypeTabShopCharacter::PET) &&
                    Manager().GameStateController()->CurrentGameState() == game::GameState::IN_GAME) ||
                   game::LevelReport::FinishedLevels() >= 30;
        },
        1800.f));
    ASSERT_TRUE(bought(game::TypeTabShopCharacter::SKIN));
    ASSERT_TRUE(bought(game::TypeTabShopCharacter::PET));
    game::PlayerDataManager& store = *Manager().PlayerDataManager();
    int spent = 0;
    for (const auto& p : pilot->shop().purchasesMade()) {
        SCOPED_TRACE(p.choice.item.idSkin);
        // An item priced 300 bought with 500 gold must leave 200.
        EXPECT_EQ(p.goldAfter, p.goldBefore - p.choice.item.numberCoinUnlock);
        const TypeEquipment type =
            p.choice.tab == game::TypeTabShopCharacter::SKIN ? TypeEquipment::SKIN : TypeEquipment::PET;
        EXPECT_TRUE(store.GetUnlockSkin(type, p.choice.item.idSkin));
        spent += p.choice.item.numberCoinUnlock;
    }
    EXPECT_EQ(game::CosmeticsLedger::GoldSpent(), spent);
    // The last of each kind is worn, and the pet runs along into the level.
    const auto& last = pilot->shop().purchasesMade().back();
    const TypeEquipment lastType =
        last.choice.tab == game::TypeTabShopCharacter::SKIN ? TypeEquipment::SKIN : TypeEquipment::PET;
    // Only the kind bought last is checked against its purchase; for both kinds the report must
    // agree with the store, and for the pet the runner as well.
    EXPECT_EQ(store.GetIdEquipSkin(lastType), last.choice.item.idSkin);
    game::MorphletController* runner = Manager().CurrentLevelManager()->Player();
    ASSERT_NE(runner->petController.Get(), nullptr);
    EXPECT_EQ(runner->petController->Id(), store.GetIdEquipSkin(TypeEquipment::PET));
    const nlohmann::ordered_json report = game::CosmeticsLedger::Report();
    EXPECT_EQ(report["equipped"]["pet"], store.GetIdEquipSkin(TypeEquipment::PET));
    EXPECT_EQ(report["equipped"]["skin"], store.GetIdEquipSkin(TypeEquipment::SKIN));
}

}  // namespace
}  // namespace run_scenario
