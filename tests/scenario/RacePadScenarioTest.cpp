#include <string>
#include <vector>

#include "RunScenario.h"
#include "engine/physics/Rigidbody.h"
#include "game/pilot/AutoPilot.h"
#include "game/run/BotMorphletController.h"
#include "game/run/Tags.h"

namespace run_scenario {
namespace {

// A race whose first section has one passing pad, in the lane the bot starts and stays on, and the
// bot a stride ahead: running straight for the pad, the runner would find it taken.
class RacePadScenarioTest : public RunScenario {
protected:
    static constexpr int kRaceLevel = 6;
    static constexpr float kBotLane = -6.f;

    static void ForEachTagged(engine::GameObject& go, const std::function<void(engine::GameObject&)>& visit) {
        for (engine::GameObject* child : go.children()) {
            visit(*child);
            ForEachTagged(*child, visit);
        }
    }

    // Shows `form` on the pad and nothing else.
    static void Show(engine::GameObject& pad, int form) {
        for (engine::GameObject* visual : pad.children())
            visual->SetActive(visual->tag == Level().gameConfig->TagMorphlet[size_t(form)]);
    }

    // One passing pad in the bot's lane, failing pads elsewhere; the section's items and hazards
    // cleared but for one speed-up in the runner's starting lane, well before the pads.
    void LayOut(game::MapControll& section) {
        const game::GameConfig& config = *Level().gameConfig;
        std::vector<int> passing, failing;
        for (int form = 1; form < int(config.TagMorphlet.size()); ++form)
            (Passes(form, section.idTrap) ? passing : failing).push_back(form);
        ASSERT_FALSE(passing.empty());
        ASSERT_FALSE(failing.empty());
        passingForm_ = passing.front();
        for (engine::GameObject* pad : section.LootParent->children())
            Show(*pad, pad->transform()->position().x == kBotLane ? passingForm_ : failing.front());

        engine::GameObject* speedUp = nullptr;
        ForEachTagged(*section.gameObject(), [&](engine::GameObject& item) {
            const std::string& tag = item.tag;
            if (tag == game::Tags::SPEED_UP) speedUp = &item;
            if (tag == game::Tags::SPEED_UP || tag == game::Tags::SPEED_DOWN || tag == game::Tags::SWORD ||
                tag == game::Tags::BANANA || tag == game::Tags::PUDDLE || tag == game::Tags::WIND)
                item.SetActive(false);
        });
        ASSERT_NE(speedUp, nullptr);
        engine::Transform* placer = speedUp->transform()->parent();
        const float sectionZ = section.transform()->position().z;
        placer->SetPosition({2.f, placer->position().y, sectionZ + 14.f});
        speedUp->SetActive(true);
    }

    static game::BotMorphletController& Bot() {
        return *dynamic_cast<game::BotMorphletController*>(Level().bot.Get());
    }

    static constexpr float kBotLead = 1.f;
    int passingForm_ = -1;
};

TEST_F(RacePadScenarioTest, ThePilotWinsTheOnlyPassingPadTheBotRunsFor) {
    StoreLevel(kRaceLevel);
    BootGame();
    ASSERT_EQ(Level().numberPlayer, 2);
    game::MapControll& first = *Sections().front();
    LayOut(first);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Bot().transform()->position().x, kBotLane);
    // A stride ahead: left to run level, it would be over the pad a step before the runner.
    const engine::Vector3 botAt = Bot().transform()->position();
    Bot().GetComponent<engine::Rigidbody>()->Teleport({botAt.x, botAt.y, botAt.z + kBotLead});
    game::AutoPilot::Install(*finger_, {1.f, 1});

    const float padZ = first.LootParent->transform()->position().z;
    float botXAtPads = 0.f;
    ASSERT_TRUE(TickUntil(
        [&] {
            if (Bot().transform()->position().z < padZ) botXAtPads = Bot().transform()->position().x;
            return RunnerPosition().z > padZ + 2.f || Level().isEndGame;
        },
        60.f));
    EXPECT_EQ(botXAtPads, kBotLane);  // the bot ran for the same pad
    EXPECT_EQ(int(Runner().CurrentTypeMorphlet()), passingForm_);
    EXPECT_NE(int(Bot().CurrentTypeMorphlet()), passingForm_);

    const float exitZ = first.transform()->position().z + 90.f;
    ASSERT_TRUE(TickUntil([&] { return RunnerPosition().z > exitZ || Level().isEndGame; }, 30.f));
    EXPECT_FALSE(Level().isEndGame) << "the runner died at the trap of its section";
}

}  // namespace
}  // namespace run_scenario
