// The game's event hub: listeners hear each event in the order they were added, a listener added
// while an event is delivered hears only the next, and the run's records listen on every engine.
#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "game/flow/GameEvents.h"
#include "game/flow/MetaReport.h"
#include "game/flow/ProcessState.h"

namespace game_test {
namespace {

using game::GameEvents;
using game::game_event::ChestOpened;
using game::game_event::GoldChanged;
using game::game_event::KeyCollected;
using game::game_event::WheelSpun;

using GameEventsTest = GameTest;

TEST_F(GameEventsTest, ListenersHearEachEventInOrderAndOneAddedDuringDeliveryHearsTheNext) {
    GameEvents* hub = GameEvents::Current();
    ASSERT_NE(hub, nullptr);
    std::vector<std::string> heard;
    hub->Listen<GoldChanged>([&](const GoldChanged& e) {
        heard.push_back("first " + e.tag);
        // True just after the very first entry, so one late listener is added, during delivery of
        // "a". That event still reaches first and second alone; "b" reaches first, second and then
        // late.
        if (heard.size() == 1)
            hub->Listen<GoldChanged>([&](const GoldChanged& late) { heard.push_back("late " + late.tag); });
    });
    hub->Listen<GoldChanged>([&](const GoldChanged& e) { heard.push_back("second " + e.tag); });
    // No chest event is raised here, so a "chest" line would mean that events leak between types.
    hub->Listen<ChestOpened>([&](const ChestOpened&) { heard.push_back("chest"); });
    GameEvents::Raise(GoldChanged{5, "a"});
    GameEvents::Raise(GoldChanged{-5, "b"});
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "second a", "first b", "second b", "late b"}));
}

TEST_F(GameEventsTest, TheMetaReportCountsFromTheEventsOfEachEngineAndNothingWithoutOne) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first engine" : "second engine");
        GameEvents::Raise(WheelSpun{true});
        GameEvents::Raise(WheelSpun{false});
        GameEvents::Raise(WheelSpun{true});
        GameEvents::Raise(ChestOpened{});
        GameEvents::Raise(KeyCollected{});
        const nlohmann::ordered_json report = game::MetaReport::ToJson();
        // Two spins raised with true count as free and the one with false as video, 3 in total.
        EXPECT_EQ(report["wheel"], (nlohmann::ordered_json{{"spins", 3}, {"free", 2}, {"video", 1}}));
        EXPECT_EQ(report["chests"], (nlohmann::ordered_json{{"opened", 1}, {"keys", 1}}));
        // Destroys the engine; the chest raised next must not count, while the report stays
        // readable and still shows 1.
        engine_.reset();
        GameEvents::Raise(ChestOpened{});  // no engine: nobody hears it
        EXPECT_EQ(game::MetaReport::ToJson()["chests"]["opened"], 1);
        // The second round expects 3 spins again, not 6, so the counts have to start over before
        // the next engine is created.
        game::ResetProcessState();
        engine_ = std::make_unique<engine::Engine>();
    }
}

}  // namespace
}  // namespace game_test
