/*
 * Loads small JSON texts through the from_json functions of the game's data records, then checks
 * both the value that ends up in the record and the message that was logged. Each row pairs a JSON
 * text with a reader for one field. The records live at namespace scope, shared by the rows, so
 * the parameterised test empties them first, then loads the text under a log capture, and calls
 * the reader last. A separate test loads records by name through DataAssets and expects a silent
 * log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/DataAssets.h"
#include "engine/core/Debug.h"
#include "game/data/DataGame.h"
#include "game/data/DataLevels.h"
#include "game/data/DataLuckyWheel.h"
#include "game/data/DataRewardEndGame.h"
#include "game/data/DataShopIap.h"
#include "game/data/DataShopSkin.h"
#include "game/data/GameConfig.h"

namespace {

using engine::Debug;

// Designer numbers out of their range fall back to what the game ships with, with a line that
// names the record, the key and the range.
struct ContentCase {
    // Becomes part of the GoogleTest name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    std::string name;
    std::string json;
    std::function<double()> read;  // the field after loading, from the records below
    double expected;
    std::string logged;  // empty: nothing may be logged
};
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

// The readers in the rows capture nothing and look straight at these objects, so a reader gives a
// meaningful value only after the test has loaded its row.
game::GameConfig config;
game::DataGame dataGame;
game::DataShopSkin shop;
game::DataRewardEndGame rewards;
game::DataLuckyWheel wheel;

std::vector<ContentCase> Cases() {
    auto humans = [] { return double(config.HumanAmount); };
    // Missing and rejected values can end differently: an absent ControlLimit reads -0.7, an
    // out-of-range one 0.7. In the ListTrap row only 2 and 10 survive of five entries, hence a
    // size of 2. The HeartBoss row has two numbers that clash as a pair: 1000000 health at 1
    // damage is far more than 200 blows.
    return {
        {"HugeHumanAmount", R"({"HumanAmount": 1e300})", humans, 13,
         "GameConfig: HumanAmount = 1e+300 is outside 2..13"},
        {"NegativeHumanAmount", R"({"HumanAmount": -4})", humans, 13, "HumanAmount = -4 is outside 2..13"},
        {"FractionalHumanAmount", R"({"HumanAmount": 4.5})", humans, 13, "HumanAmount"},
        {"HumanAmountInRange", R"({"HumanAmount": 5})", humans, 5, ""},
        {"ZeroBaseSpeed", R"({"BaseSpeed": 0})", [] { return double(config.BaseSpeed); }, 20,
         "BaseSpeed = 0 is outside 1..200"},
        {"ZeroLootAmount", R"({"LootAmount": 0})", [] { return double(config.LootAmount); }, 3, "LootAmount"},
        {"NegativeControlLimit", R"({"ControlLimit": -0.7})", [] { return double(config.ControlLimit); },
         0.7f, "ControlLimit"},
        {"TextForANumber", R"({"TimeEachHitOfBoss": "3"})", [] { return double(config.TimeEachHitOfBoss); },
         3, "TimeEachHitOfBoss"},
        {"AbsentKeepsTheNewAssetDefault", R"({})", [] { return double(config.ControlLimit); }, -0.7f, ""},
        {"UnknownFormIsDropped", R"({"ListTrap": [[], [2, 99, 1e300, -1, 10]]})",
         [] { return double(config.ListTrap.at(1).size()); }, 2, "ListTrap[1] holds 99"},
        {"ZeroDamage", R"({"DamagePlayer": 0})", [] { return double(dataGame.DamagePlayer); }, 100,
         "DataGame: DamagePlayer = 0 is outside 1..1000000"},
        {"EndlessBoss", R"({"HeartBoss": 1000000, "DamagePlayer": 1})",
         [] { return double(dataGame.HeartBoss); }, 1000, "more than 200 blows"},
        {"ZeroSpacing", R"({"SpaceBetween2Map": 0})", [] { return double(dataGame.SpaceBetween2Map); }, 100,
         "SpaceBetween2Map"},
        {"HugeShopId", R"({"listDataShopSkins": [{"idSkin": 8.8e88, "numberCoinUnlock": 500}]})",
         [] { return double(shop.listDataShopSkins.at(0).idSkin); }, 0,
         "DataShopSkin: idSkin = 8.8e+88 is outside 0..1000"},
        {"HugeRewardWins", R"({"Datas": [{"Type": "SKIN", "Id": 1, "NumberWin": 1e300}]})",
         [] { return double(rewards.Datas.at(0).NumberWin); }, 1, "NumberWin = 1e+300"},
        {"HugeDailySpins", R"({"NumberSpinDaily": 1e12})", [] { return double(wheel.NumberSpinDaily); }, 3,
         "NumberSpinDaily"},
        {"HugeSectionPosition", R"({"ListMapTrap1": [{"name": "Water1", "position": [0, 1e300, 20]}]})",
         [] { return double(dataGame.ListMapTrap1.at(0).localPosition.y); }, 0, "position 1e+300"},
    };
}

class ContentRangeTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(ContentRangeTest, OutOfRangeUsesTheShippedValueAndSaysWhy) {
    const ContentCase& c = GetParam();
    const auto j = nlohmann::json::parse(c.json);
    // Emptied before each row, or a value loaded by an earlier row could pass for this one's
    // result.
    config = {};
    dataGame = {};
    shop = {};
    rewards = {};
    wheel = {};
    Debug::StartCapture();
    // These two and the wheel load from each row's text, even when it has none of their keys. That
    // must log nothing, since rows with an empty expected message demand an empty log.
    from_json(j, config);
    from_json(j, dataGame);
    if (j.contains("listDataShopSkins")) from_json(j, shop);
    if (j.contains("Datas")) from_json(j, rewards);
    from_json(j, wheel);
    const auto logs = Debug::StopCapture();
    // Compared as floats because fields such as ControlLimit are floats: 0.7f widened to double is
    // not 0.7, but narrows back to the same float.
    EXPECT_FLOAT_EQ(float(c.read()), float(c.expected));
    if (c.logged.empty()) {
        // The streamed part is evaluated only on failure, when the log has at least one entry, so
        // front() is never called on an empty list.
        EXPECT_TRUE(logs.empty()) << logs.front().message;
    } else {
        // Must be an ASSERT: the next line calls front(), which needs an entry.
        ASSERT_FALSE(logs.empty());
        EXPECT_NE(logs.front().message.find(c.logged), std::string::npos) << logs.front().message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentRangeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(ContentRange, TheShippedRecordsAreWithinTheirRanges) {
    engine::DataAssets::Clear();
    // The capture has to run before the first Get, as range messages are written while a record
    // loads. One capture spans all seven records, and a failure prints just the first message.
    Debug::StartCapture();
    engine::DataAssets::Get<game::GameConfig>("GameConfig");
    engine::DataAssets::Get<game::DataGame>("DataGame");
    engine::DataAssets::Get<game::DataShopSkin>("DataShopSkin");
    engine::DataAssets::Get<game::DataRewardEndGame>("DataRewardEndGame");
    engine::DataAssets::Get<game::DataLuckyWheel>("DataLuckyWheel");
    engine::DataAssets::Get<game::DataLevels>("levels");
    engine::DataAssets::Get<game::DataShopIap>("DataShopIap");
    const auto logs = Debug::StopCapture();
    EXPECT_TRUE(logs.empty()) << logs.front().message;
    engine::DataAssets::Clear();
}

}  // namespace
