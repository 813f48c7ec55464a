/*
 * Tests the saved player data: the PlayerDataManager getters and setters over PlayerPrefs, the
 * JSON level record, and the Profile wallet that adds gold and keys on top of them. The fixture
 * keeps its game object inactive, so a test sees the bare store until it calls CreateWallet, and
 * creating the wallet itself writes first-start items. Many tests write a raw key and read it
 * through the store, or the other way round, which pins key names and value formats that existing
 * saves depend on. The level record is also cached as an object, so its tests take care over which
 * read comes first.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/flow/DataLevel.h"
#include "game/flow/PlayerDataManager.h"
#include "game/flow/Profile.h"

namespace game_test {
namespace {

using engine::PlayerPrefs;
using game::DataLevel;
using game::PlayerDataManager;
using game::TypeEquipment;
using game::TypeItem;

// The store on its own: a game manager that knows it, so the wallet can reach it.
class PlayerDataTest : public GameTest {
protected:
    // The object is switched off before the components are added, so the manager does not wake and
    // make a wallet while the store is still being filled in. The wheel table has to be there
    // because the default number of daily videos is read from it.
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("PlayerDataManager");
        go->SetActive(false);
        store_ = go->AddComponent<PlayerDataManager>();
        store_->DataLuckyWheel = std::make_shared<game::DataLuckyWheel>();
        store_->DataLuckyWheel->NumberSpinDaily = 4;
        manager_ = go->AddComponent<game::GameManager>();
        manager_->playerDataManager = store_;
    }
    // Wakes the manager, which creates the wallet.
    void CreateWallet() { store_->gameObject()->SetActive(true); }

    // Both components sit on the same game object. SetUp replaces the pointers, so a test that
    // calls it again must not keep copies of the old ones.
    PlayerDataManager* store_ = nullptr;
    game::GameManager* manager_ = nullptr;
};

// No wallet is created here, so even skin 0 and skill 0 are still locked and nothing is equipped;
// -1 is the id for nothing equipped.
TEST_F(PlayerDataTest, AnEmptyStoreAnswersEveryDefault) {
    const auto& s = *store_;
    EXPECT_EQ(*store_->GetDataLevel(), (DataLevel{1, game::LevelType::NormalLevel, 1, false}));
    // The default record is the one value written on a first start.
    EXPECT_EQ(PlayerPrefs::GetString("DataLevel", ""),
              R"({"level":1,"levelType":2,"displayLevel":1,"isKeyCollected":false})");
    // The highest level is 1 by default; its key is still missing at the end of the test, although
    // reading the level record did write that record.
    EXPECT_EQ(s.GetMaxLevelReached(), 1);
    for (TypeEquipment type :
         {TypeEquipment::SKIN, TypeEquipment::PET, TypeEquipment::HAT, TypeEquipment::SKILL}) {
        SCOPED_TRACE(std::string(game::TypeEquipmentName(type)));
        EXPECT_FALSE(s.GetUnlockSkin(type, 0));
        EXPECT_FALSE(s.GetUnlockSkin(type, 7));
        EXPECT_EQ(s.GetIdEquipSkin(type), -1);
        EXPECT_EQ(s.GetNumberWatchVideoSkin(type, 3), 0);
    }
    EXPECT_EQ(s.GetGold(), 0);
    EXPECT_EQ(s.GetKey(), 0);
    EXPECT_EQ(s.GetCurrentIndexRewardEndGame(), 0);
    EXPECT_EQ(s.GetProcessReceiveRewardEndGame(), 0);
    EXPECT_EQ(s.GetNumberWatchDailyVideo(), 4);  // the wheel table's daily number
    EXPECT_TRUE(s.GetFreeSpin());
    EXPECT_EQ(s.GetNumberWatchVideoSpin(), 0);
    EXPECT_EQ(s.GetTimeLoginSpinFreeWheel(), "");
    EXPECT_EQ(s.GetTimeLoginSpinVideo(), "");
    EXPECT_EQ(s.GetTimeLoginOpenGift(), "");
    EXPECT_TRUE(s.GetSoundSetting());
    EXPECT_TRUE(s.GetMusicSetting());
    EXPECT_FALSE(s.IsNoAds());
    EXPECT_EQ(s.GetNumberPlay(), 0);
    // Reading a default must not store it. A key written by a getter would make a fresh save look
    // like one where the player had made a choice.
    for (const char* key : {"DataMaxLevelReached", "GOLD", "KEY", "FreeSpin", "SoundSetting", "NoAds",
                            "NumberWatchDailyVideo", "DataEquipSkinSKILL", "DataTypeSkinSKILL0"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

// Pets and hats get no first item, so their equipped id stays -1 after the wallet exists.
TEST_F(PlayerDataTest, TheWalletMakesSkillZeroOwnedAndEquipped) {
    CreateWallet();
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinSKILL0", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinSKILL", -1), 0);
    for (TypeEquipment type : {TypeEquipment::PET, TypeEquipment::HAT})
        EXPECT_EQ(store_->GetIdEquipSkin(type), -1);
}

// Skin 0 is every runner's first look: owned from the first start (worn there too), and given to
// a save from before that lacks it without taking off what that save wears.
TEST_F(PlayerDataTest, TheWalletMakesSkinZeroOwnedAndKeepsTheSkinWorn) {
    // Not stored is -2 for the worn skin because -1 is a real stored value, a skin taken off,
    // which the last row uses.
    struct Row {
        const char* name;
        int ownedBefore;  // DataTypeSkinSKIN0; -1: not stored
        int wornBefore;   // DataEquipSkinSKIN; -2: not stored
        int wornAfter;
    };
    const std::vector<Row> rows = {
        {"fresh save", -1, -2, 0},
        {"older save wearing skin 0", -1, 0, 0},
        {"older save wearing skin 3", -1, 3, 3},
        {"skin taken off, skin 0 owned", 1, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs an empty store, since the wallet of the row before has already written
        // skin 0 as owned.
        PlayerPrefs::DeleteAll();
        if (row.ownedBefore != -1) PlayerPrefs::SetInt("DataTypeSkinSKIN0", row.ownedBefore);
        if (row.wornBefore != -2) PlayerPrefs::SetInt("DataEquipSkinSKIN", row.wornBefore);
        // Building the wallet is what gives skin 0. It is made directly on the store rather than
        // through CreateWallet, so that every row gets a new one after its keys are set.
        const game::Profile wallet(store_);
        EXPECT_TRUE(store_->GetUnlockSkin(TypeEquipment::SKIN, 0));
        EXPECT_EQ(store_->GetIdEquipSkin(TypeEquipment::SKIN), row.wornAfter);
        // Skin 3 stays locked even in the row that wears it: the wallet keeps what is worn but
        // does not add it to what is owned.
        EXPECT_FALSE(store_->GetUnlockSkin(TypeEquipment::SKIN, 3));
    }
}

// The rows use stored values other than 0 and 1 to tell the rules apart. FreeSpin is true for 2
// but not for -1, so it asks for a positive number; sound, music and NoAds take 2 as false and
// need exactly 1; an unlocked skin is any of the tried values but 0. Merging these into one helper
// would change how some saves are read.
TEST_F(PlayerDataTest, FlagGettersFollowTheirOwnRules) {
    struct Case {
        const char* key;
        int stored;
        std::function<bool()> read;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"FreeSpin", 2, [&] { return store_->GetFreeSpin(); }, true},
        {"FreeSpin", 0, [&] { return store_->GetFreeSpin(); }, false},
        {"FreeSpin", -1, [&] { return store_->GetFreeSpin(); }, false},
        {"SoundSetting", 2, [&] { return store_->GetSoundSetting(); }, false},
        {"SoundSetting", 1, [&] { return store_->GetSoundSetting(); }, true},
        {"SoundSetting", 0, [&] { return store_->GetSoundSetting(); }, false},
        {"MusicSetting", 2, [&] { return store_->GetMusicSetting(); }, false},
        {"NoAds", 2, [&] { return store_->IsNoAds(); }, false},
        {"NoAds", 1, [&] { return store_->IsNoAds(); }, true},
        {"DataTypeSkinPET5", 2, [&] { return store_->GetUnlockSkin(TypeEquipment::PET, 5); }, true},
        {"DataTypeSkinPET5", -1, [&] { return store_->GetUnlockSkin(TypeEquipment::PET, 5); }, true},
        {"DataTypeSkinPET5", 0, [&] { return store_->GetUnlockSkin(TypeEquipment::PET, 5); }, false},
    };
    for (const auto& c : cases) {
        // The value goes straight into PlayerPrefs while the same store lives on, so a getter that
        // kept its first answer would fail on the next row for that key.
        PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.expected) << c.key << " = " << c.stored;
    }
}

// The fallback passed to each GetInt differs from the value expected, so a setter that wrote
// nothing, or wrote to another key, fails instead of matching the default.
TEST_F(PlayerDataTest, SettersWriteTheTableKeys) {
    store_->SetUnlockSkin(TypeEquipment::HAT, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("DataTypeSkinHAT3", 0), 1);
    // Unlocking a skin also equips it; no separate call is made here.
    EXPECT_EQ(PlayerPrefs::GetInt("DataEquipSkinHAT", -1), 3);
    store_->SetNumberWatchVideoSkin(TypeEquipment::SKIN, 12, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("DataNumberWatchVideoSKIN12", 0), 2);
    store_->SetFreeSpin(false);
    EXPECT_EQ(PlayerPrefs::GetInt("FreeSpin", 1), 0);
    store_->SetSoundSetting(false);
    store_->SetMusicSetting(true);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSetting", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicSetting", 0), 1);
    store_->SetNoAds();
    EXPECT_TRUE(store_->IsNoAds());
    store_->SetTimeLoginOpenGift("2024-03-01T10:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("TimeLoginOpenGift", ""), "2024-03-01T10:00:00");
    store_->SetTimeLoginSpinFreeWheel("2024-03-01T11:00:00");
    // The stored key has no "Login" in it, unlike the setter's name. Renaming it to match would
    // lose the time held in existing saves.
    EXPECT_EQ(PlayerPrefs::GetString("TimeSpinFreeWheel", ""), "2024-03-01T11:00:00");
}

TEST_F(PlayerDataTest, TheLevelRecordIsStoredAsExactJsonAndCachedAsTheSameObject) {
    auto record = std::make_shared<DataLevel>(DataLevel{7, game::LevelType::NormalLevel, 7, false});
    store_->SetDataLevel(record);
    EXPECT_EQ(PlayerPrefs::GetString("DataLevel", ""),
              R"({"level":7,"levelType":2,"displayLevel":7,"isKeyCollected":false})");
    // Compares the pointers, not the contents: the store hands back the very object it was given,
    // so a caller that changes the record changes the store's copy too.
    EXPECT_EQ(store_->GetDataLevel(), record);
    EXPECT_EQ(record->ToString(), "level: 7, levelType: NormalLevel, displayLevel: 7, isKeyCollected: False");
    EXPECT_EQ(PlayerPrefs::GetInt("DataMaxLevelReached", 1), 7);

    // Edits the object the store already holds, then saves it again. The display level is not
    // touched and stays 7 beside the new level 3.
    record->SetLevel(3);
    record->SetLevelType(game::LevelType::Tutorial);
    record->SetIsKeyCollected(true);
    store_->SetDataLevel(record);
    EXPECT_EQ(PlayerPrefs::GetString("DataLevel", ""),
              R"({"level":3,"levelType":1,"displayLevel":7,"isKeyCollected":true})");
    // The highest level reached does not go down: saving level 3 after level 7 leaves 7.
    EXPECT_EQ(PlayerPrefs::GetInt("DataMaxLevelReached", 1), 7);
}

// Missing fields take their defaults without a log line, while a value that has to be changed is
// logged. Text that is not a JSON object, or a level of the wrong type, gives up the whole record.
// A single bad level type falls back to NormalLevel and the other fields are kept.
TEST_F(PlayerDataTest, AStoredRecordIsReadBackAndBadTextGivesTheDefaultWithALogLine) {
    struct Case {
        const char* stored;
        DataLevel expected;
        bool logged;
    };
    // The lower limit of the level depends on the type. A NormalLevel record keeps -5 and accepts
    // 0 without a log line, but a Tutorial record with -5 is moved to 1. The display level goes no
    // lower than 1 in any of these rows, so -3 becomes 1. The whole number 7.0 counts as 7.
    const Case cases[] = {
        {R"({"level":9,"levelType":0,"displayLevel":12,"isKeyCollected":true})",
         DataLevel{9, game::LevelType::Bonus, 12, true}, false},
        {R"({"level":9})", DataLevel{9, game::LevelType::NormalLevel, 1, false}, false},
        {R"({"level":9,"levelType":7,"displayLevel":12})",
         DataLevel{9, game::LevelType::NormalLevel, 12, false}, true},
        {"{not json", DataLevel{}, true},
        {"[1,2]", DataLevel{}, true},
        {R"({"level":"nine"})", DataLevel{}, true},
        // Numbers out of their range move to the nearest valid record.
        {R"({"level":2147483647,"levelType":2,"displayLevel":2147483647})",
         DataLevel{DataLevel::kMaxLevel, game::LevelType::NormalLevel, DataLevel::kMaxLevel, false}, true},
        {R"({"level":1e300,"displayLevel":-1e300})",
         DataLevel{DataLevel::kMaxLevel, game::LevelType::NormalLevel, 1, false}, true},
        {R"({"level":1000000000000,"displayLevel":9999999999999})",
         DataLevel{DataLevel::kMaxLevel, game::LevelType::NormalLevel, DataLevel::kMaxLevel, false}, true},
        {R"({"level":-5,"displayLevel":-3})", DataLevel{-5, game::LevelType::NormalLevel, 1, false}, true},
        {R"({"level":-1e300,"displayLevel":3})",
         DataLevel{-DataLevel::kMaxLevel, game::LevelType::NormalLevel, 3, false}, true},
        {R"({"level":-5,"levelType":1,"displayLevel":4})", DataLevel{1, game::LevelType::Tutorial, 4, false},
         true},
        {R"({"level":3,"levelType":1e300,"displayLevel":4})",
         DataLevel{3, game::LevelType::NormalLevel, 4, false}, true},
        {R"({"level":7.0,"displayLevel":7})", DataLevel{7, game::LevelType::NormalLevel, 7, false}, false},
        {R"({"level":0,"displayLevel":1})", DataLevel{0, game::LevelType::NormalLevel, 1, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A record once read is cached, so each case needs a new store. The fixture is taken down
        // and set up again by hand, and the text is stored before the first read.
        TearDown();
        SetUp();
        PlayerPrefs::SetString("DataLevel", c.stored);
        // Capturing starts after the set-up, so the check below sees just the lines logged by the
        // read itself. It asks whether there were any, not what they said.
        engine::Debug::StartCapture();
        EXPECT_EQ(*store_->GetDataLevel(), c.expected);
        EXPECT_EQ(!engine::Debug::StopCapture().empty(), c.logged);
    }
}

TEST_F(PlayerDataTest, AnUnreadableRecordIsNotCachedSoARepairedOneIsReadNextTime) {
    PlayerPrefs::SetString("DataLevel", "garbage");
    EXPECT_EQ(*store_->GetDataLevel(), DataLevel{});
    PlayerPrefs::SetString("DataLevel",
                           R"({"level":4,"levelType":2,"displayLevel":4,"isKeyCollected":false})");
    // The same store is asked twice. Had it kept the default from the first read, this would be 1
    // instead of 4.
    EXPECT_EQ(store_->GetDataLevel()->Level(), 4);
}

// The sum is held between INT_MIN and INT_MAX. INT_MAX + 780 stays at INT_MAX, yet INT_MAX - 5 + 3
// gives the exact INT_MAX - 2, so totals near the edge are not rounded to it. Taking 780 from a
// full wallet also works as usual.
TEST_F(PlayerDataTest, TheWalletStopsAtTheEdgesOfItsRangeInsteadOfWrapping) {
    CreateWallet();
    game::Profile* wallet = manager_->Profile();
    ASSERT_NE(wallet, nullptr);
    struct Case {
        int stored, added, expected;
    };
    for (const Case& c :
         {Case{INT_MAX, 780, INT_MAX}, Case{INT_MAX - 5, 3, INT_MAX - 2}, Case{INT_MIN, -1, INT_MIN},
          Case{INT_MAX, -780, INT_MAX - 780}, Case{5, INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(c.stored);
        // The totals are changed behind the wallet's back, so it has to read the stored number on
        // every add rather than keep one of its own.
        PlayerPrefs::SetInt("GOLD", c.stored);
        PlayerPrefs::SetInt("KEY", c.stored);
        wallet->AddGold(c.added, "test");
        wallet->AddKey(c.added, "test");
        EXPECT_EQ(wallet->GetGold(), c.expected);
        EXPECT_EQ(wallet->GetKey(), c.expected);
    }
}

TEST_F(PlayerDataTest, TheWalletAnnouncesGoldAlwaysAndKeysOnlyWhenOneIsAdded) {
    CreateWallet();
    std::vector<TypeItem> heard;
    // The list is captured by reference, so this callback is valid just while the test body runs.
    store_->actionUITop = [&](TypeItem item) { heard.push_back(item); };
    game::Profile* wallet = manager_->Profile();
    ASSERT_NE(wallet, nullptr);

    // Adding 3 keys at once is silent, adding exactly 1 is announced, and taking 1 away is silent
    // again. Gold is announced both when it is added and when it is spent.
    wallet->AddKey(3, "video_reward_chest_key");
    EXPECT_EQ(wallet->GetKey(), 3);
    EXPECT_TRUE(heard.empty());
    wallet->AddKey(1, "map");
    EXPECT_EQ(wallet->GetKey(), 4);
    EXPECT_EQ(heard, std::vector<TypeItem>{TypeItem::Key});
    wallet->AddKey(-1, "chest");
    EXPECT_EQ(wallet->GetKey(), 3);
    EXPECT_EQ(heard.size(), 1u);

    wallet->AddGold(250, "lucky_wheel");
    wallet->AddGold(-300, "shop_skin");  // no lower bound
    // 250 - 300 leaves -50, which is stored as it is. The wallet does not check that the player
    // can pay, so that is left to the caller.
    EXPECT_EQ(wallet->GetGold(), -50);
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD", 0), -50);
    EXPECT_EQ(heard, (std::vector<TypeItem>{TypeItem::Key, TypeItem::Coin, TypeItem::Coin}));
}

}  // namespace
}  // namespace game_test
