/*
 * Follows the level record from the preference store through the manager to the level scene that
 * gets loaded, and back to the store after a win or a loss. A test usually stores a record, boots
 * the game, which reads it, and then compares the loaded build index with the one expected. Normal
 * level n sits at build index n + 4, and an index outside the build falls back to one of the last
 * two scenes. Loading takes frames to finish, so a load is followed by ticks before the scene is
 * checked.
 */
#include <set>
#include <string>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/flow/DataLevel.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/GameController.h"
#include "game/run/Tags.h"

namespace game_test {
namespace {

using game::DataLevel;
using game::LevelType;

// Must run before the game boots to have an effect, since the manager takes its record from the
// store as it starts.
void StoreRecord(int level, LevelType type, int displayLevel, bool key = false) {
    DataLevel record;
    record.level = level;
    record.levelType = type;
    record.displayLevel = displayLevel;
    record.isKeyCollected = key;
    engine::PlayerPrefs::SetString("DataLevel", record.ToJson());
}

// The parse result is dereferenced unchecked, so a readable record must already be stored.
DataLevel StoredRecord() {
    return *DataLevel::FromJson(engine::PlayerPrefs::GetString("DataLevel", ""));
}

// Wins the loaded level as the runner does: the result is set, then the manager ends the level.
void WinLevel() {
    // The current level manager is null from a load request until the new scene has come up, so
    // this needs a level that has finished loading.
    game::GameManager::Instance->CurrentLevelManager()->result = game::LevelResult::Win;
    game::GameManager::Instance->EndCurrentLevel(game::LevelResult::Win);
}

using LevelProgressionTest = GameTest;

TEST_F(LevelProgressionTest, NormalLevelsMapToScenesAndPastTheBuildTheLastTwoAlternate) {
    BootGame();
    // content/levels.json ends with normal level 62 at build index 66.
    ASSERT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 67);
    // Up to level 62 the index is the level plus 4. Beyond that parity picks the scene: odd levels
    // such as 63 and 101 give 65, even ones such as 64 and 100 give 66.
    const struct {
        int level, buildIndex;
    } cases[] = {{0, 4}, {1, 5}, {61, 65}, {62, 66}, {63, 65}, {64, 66}, {65, 65}, {100, 66}, {101, 65}};
    for (const auto& c : cases) {
        DataLevel record;
        record.level = c.level;
        EXPECT_EQ(Manager().GetLevelBuildIndex(record), c.buildIndex) << "level " << c.level;
    }
}

// Keys lie only on the levels content/levels.json gives one: every fourth level from level 3.
TEST_F(LevelProgressionTest, AKeyLiesOnlyOnTheLevelsThatHaveOne) {
    BootGame();
    for (const auto& [level, key] :
         {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}, std::pair{7, true}}) {
        SCOPED_TRACE(level);
        // The record is changed in memory on the running manager, so a single boot serves all four
        // levels.
        Manager().DataLevel().SetLevel(level);
        Manager().DataLevel().SetDisplayLevel(level);
        Manager().LoadLevel();
        Tick(2);
        ASSERT_EQ(LoadedLevelIndex(), 4 + level);
        EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(game::Tags::KEY).size(), key ? 1u : 0u);
    }
}

// With nothing stored the record equals a default-constructed one, and level 1 plus 4 gives scene
// 5.
TEST_F(LevelProgressionTest, AnEmptyStoreStartsAtNormalLevelOneInSceneFiveInTheLobby) {
    BootGame();
    EXPECT_EQ(LoadedLevelIndex(), 5);
    // The game scene stays loaded and the level scene sits beside it.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::LOBBY);
    EXPECT_EQ(Manager().GameStateController()->GetCurrentState(), int(game::GameState::LOBBY));
    EXPECT_FALSE(Manager().IsLevelLoading());
    EXPECT_NE(Manager().CurrentLevelManager(), nullptr);
    EXPECT_EQ(Manager().DataLevel(), DataLevel{});
}

// The record moves on when the level ends, but the scene changes only with the next load; the two
// halves of the test check these separately.
TEST_F(LevelProgressionTest, AWinAdvancesTheStoredRecordAndTheNextLoadReplacesTheLevelScene) {
    BootGame();
    WinLevel();
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::END_GAME);
    EXPECT_EQ(StoredRecord().Level(), 2);
    EXPECT_EQ(StoredRecord().DisplayLevel(), 2);
    // The fallback is 1, so reading 2 shows that the win really wrote the maximum.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DataMaxLevelReached", 1), 2);

    Manager().LoadLevel();
    // The old level is let go at once, while the new one arrives over the following frames.
    EXPECT_EQ(Manager().CurrentLevelManager(), nullptr);
    EXPECT_TRUE(Manager().IsLevelLoading());
    Tick(2);
    // Still two scenes, so the old level was unloaded and not merely joined by the new one.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_EQ(LoadedLevelIndex(), 6);
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::LOBBY);
}

// Both numbers are held at the maximum instead of being counted past it.
TEST_F(LevelProgressionTest, AWinAtTheLastLevelNumberKeepsTheRecordThere) {
    StoreRecord(DataLevel::kMaxLevel, LevelType::NormalLevel, DataLevel::kMaxLevel);
    BootGame();
    WinLevel();
    EXPECT_EQ(StoredRecord().Level(), DataLevel::kMaxLevel);
    EXPECT_EQ(StoredRecord().DisplayLevel(), DataLevel::kMaxLevel);
    Manager().LoadLevel();
    Tick(2);
    EXPECT_GE(LoadedLevelIndex(), 1);
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::LOBBY);
}

TEST_F(LevelProgressionTest, LosingNeverAdvancesTheRecordAndRetryReloadsTheSameScene) {
    // The key flag is set so that a loss which cleared it would change the stored text.
    StoreRecord(7, LevelType::NormalLevel, 7, true);
    const std::string stored = engine::PlayerPrefs::GetString("DataLevel", "");
    BootGame();
    ASSERT_EQ(LoadedLevelIndex(), 11);

    // Dies, revives, dies again and then ends the level, so both death paths and the final loss
    // get a chance to touch the record.
    Manager().StartCurrentLevel();
    Manager().CurrentLevelManager()->result = game::LevelResult::Lose;
    Manager().GameStateController()->ChangeState(game::GameState::END_GAME);  // the runner's death path
    Manager().Revive();
    Manager().CurrentLevelManager()->result = game::LevelResult::Lose;
    Manager().GameStateController()->ChangeState(game::GameState::END_GAME);
    Manager().EndCurrentLevel(game::LevelResult::Lose);

    // Comparing the raw text covers each field the record stores, not just the level number.
    EXPECT_EQ(engine::PlayerPrefs::GetString("DataLevel", ""), stored);
    EXPECT_EQ(Manager().DataLevel().Level(), 7);
    Manager().LoadLevel();
    Tick(2);
    EXPECT_EQ(LoadedLevelIndex(), 11);
    EXPECT_EQ(engine::PlayerPrefs::GetString("DataLevel", ""), stored);
}

TEST_F(LevelProgressionTest, ABuildIndexOutsideTheBuildLoadsEachOfTheLastTwoScenesOverSeededDraws) {
    BootGame();
    // Scene 4 - 10: below the build.
    Manager().DataLevel().SetLevel(-10);
    std::set<int> seen;
    // Every seed gives a fresh draw between the two scenes. Sixteen of them make it very unlikely
    // that one scene is never seen, and fixed seeds make the outcome repeatable.
    for (int seed = 1; seed <= 16; ++seed) {
        engine::Random::InitState(uint64_t(seed));
        Manager().LoadLevel();
        Tick(2);
        seen.insert(LoadedLevelIndex());
    }
    EXPECT_EQ(seen, (std::set<int>{65, 66}));
}

// A stored normal level below 1 - S keeps its number and goes through the fallback, never onto
// the first normal scene; only what could overflow is held back.
TEST_F(LevelProgressionTest, AStoredNormalLevelBelowTheBuildLoadsOneOfTheLastTwoScenes) {
    struct Case {
        const char* stored;
        int level;
    };
    // Levels -10 and -4 give indices -6 and 0. The first is below the build and the second is the
    // game scene itself, so neither is a level scene. The huge negative number is limited to minus
    // the maximum level.
    const Case cases[] = {
        {R"({"level":-10,"levelType":2,"displayLevel":7})", -10},
        {R"({"level":-4,"levelType":2,"displayLevel":7})", -4},
        {R"({"level":-1e12,"levelType":2,"displayLevel":7})", -DataLevel::kMaxLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::set<int> seen;
        for (int seed = 1; seed <= 16; ++seed) {
            // The fixture is restarted by hand because each seed needs a fresh boot. The record
            // and seed must follow SetUp, which empties the store and seeds the generator with 1.
            TearDown();
            SetUp();
            engine::PlayerPrefs::SetString("DataLevel", c.stored);
            engine::Random::InitState(uint64_t(seed));
            BootGame();
            ASSERT_EQ(Manager().DataLevel().Level(), c.level);
            seen.insert(LoadedLevelIndex());
        }
        EXPECT_EQ(seen, (std::set<int>{65, 66}));
    }
    // 1 - S itself is scene 1, inside the build: it loads as it is.
    TearDown();
    SetUp();
    // Level -3 plus 4 is 1, the lowest index that is still a level scene.
    StoreRecord(-3, LevelType::NormalLevel, 7);
    BootGame();
    EXPECT_EQ(LoadedLevelIndex(), 1);
}

// A tutorial level's scene is the start index plus the level minus 1: start 2 puts tutorial 1 at
// scene 2 and tutorial 2 at scene 3. With start 3, tutorial 2 falls on scene 4, which belongs to
// normal level 0, so a win there leads into the normal run.
TEST_F(LevelProgressionTest, TutorialAndBonusRecordsLoadTheirScenesAndAdvanceIntoTheNormalRun) {
    struct Case {
        const char* what;
        int level;
        LevelType type;
        int tutorialStart;
        int firstScene;
        DataLevel afterWin;
        int nextScene;
    };
    // A win raises the display level from 4 to 5 and clears the key flag. In the row with start
    // index 0 it ends at 6, because turning the tutorial into normal level 1 before loading
    // already counts one step.
    const Case cases[] = {
        {"tutorial 1 is the last tutorial scene", 1, LevelType::Tutorial, 3, 3,
         DataLevel{1, LevelType::NormalLevel, 5, false}, 5},
        {"bonus 2 continues as normal level 0", 2, LevelType::Bonus, 3, 2,
         DataLevel{0, LevelType::NormalLevel, 5, false}, 4},
        {"tutorial 1 of a run starting at scene 2 goes on to tutorial 2", 1, LevelType::Tutorial, 2, 2,
         DataLevel{2, LevelType::Tutorial, 5, false}, 3},
        {"a tutorial without tutorial scenes is normal level 1 before its first load", 1, LevelType::Tutorial,
         0, 5, DataLevel{2, LevelType::NormalLevel, 6, false}, 6},
        {"tutorial 2 stored past the last tutorial scene goes on as normal level 1", 2, LevelType::Tutorial, 3,
         4, DataLevel{1, LevelType::NormalLevel, 5, false}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StoreRecord(c.level, c.type, 4, true);
        // The boot helper is not used here because it ticks straight away, and the start index has
        // to be set between loading the scene and the first frame.
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(0);
        Manager().tutorialStartIndex = c.tutorialStart;  // before the manager starts
        Tick(3);
        EXPECT_EQ(LoadedLevelIndex(), c.firstScene);

        WinLevel();
        // The stored copy and the one in memory must agree after the win.
        EXPECT_EQ(StoredRecord(), c.afterWin);
        EXPECT_EQ(Manager().DataLevel(), c.afterWin);
        Manager().LoadLevel();
        Tick(2);
        EXPECT_EQ(LoadedLevelIndex(), c.nextScene);
    }
}

TEST_F(LevelProgressionTest, ATutorialRecordBelowItsRunAdvancesUntilItHasAScene) {
    BootGame();
    // Set in memory: a stored record this far below its run reads as tutorial level 1.
    Manager().DataLevel() = DataLevel{-3, LevelType::Tutorial, 9, false};
    Manager().LoadLevel();
    Tick(2);
    // Level −3 has index −1 and is advanced; level −2 has index 0, which is outside the build, so
    // one of the last two scenes is loaded.
    EXPECT_EQ(Manager().DataLevel(), (DataLevel{-2, LevelType::Tutorial, 10, false}));
    // The fallback draws at random, so either scene is accepted.
    EXPECT_TRUE(LoadedLevelIndex() == 65 || LoadedLevelIndex() == 66) << LoadedLevelIndex();
}

// The win stores level 10, which is below the earlier maximum of 12.
TEST_F(LevelProgressionTest, StoringALowerLevelNeverLowersTheMaximum) {
    StoreRecord(9, LevelType::NormalLevel, 9);
    engine::PlayerPrefs::SetInt("DataMaxLevelReached", 12);
    BootGame();
    WinLevel();
    EXPECT_EQ(StoredRecord().Level(), 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DataMaxLevelReached", 1), 12);
}

// The stored level is 3 throughout, so differences between the rows come from the display level
// alone. Display level 15 has no override and keeps both asset values.
TEST_F(LevelProgressionTest, DisplayLevelOverridesChangeTheSharedTuningRecordInMemory) {
    struct Case {
        int displayLevel;
        float baseSpeed, timeEachHitOfBoss;
    };
    // The record as the level asset holds it before the manager sees it.
    const float assetSpeed = 33.f, assetHit = 3.f;
    const Case cases[] = {
        {1, 20.f, 2.f}, {10, assetSpeed, 1.f}, {15, assetSpeed, assetHit}, {20, assetSpeed, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayLevel);
        TearDown();
        SetUp();
        // This is the very object the level manager will use, as the pointer comparison below
        // confirms, so changes made by the manager show up here.
        auto config = engine::DataAssets::Get<game::GameConfig>("GameConfig");
        // Both fields are set before booting, so each row starts from the asset's numbers whatever
        // the previous row left.
        config->BaseSpeed = assetSpeed;
        config->TimeEachHitOfBoss = assetHit;
        StoreRecord(3, LevelType::NormalLevel, c.displayLevel);
        BootGame();
        ASSERT_NE(Manager().CurrentLevelManager(), nullptr);
        EXPECT_EQ(Manager().CurrentLevelManager()->gameConfig, config);
        EXPECT_FLOAT_EQ(config->BaseSpeed, c.baseSpeed);
        EXPECT_FLOAT_EQ(config->TimeEachHitOfBoss, c.timeEachHitOfBoss);
        // Nothing of it is stored.
        auto reread = engine::DataAssets::LoadJson("GameConfig");
        // At display level 20 the object in memory holds 0.5 while the asset still reads 3.
        EXPECT_FLOAT_EQ(reread["TimeEachHitOfBoss"].get<float>(), 3.f);
    }
}

TEST_F(LevelProgressionTest, TheLoadLogLineNamesLevelIndexAndSceneCount) {
    StoreRecord(3, LevelType::NormalLevel, 3);
    // Capture has to start before booting, since the line is logged during the first load.
    engine::Debug::StartCapture();
    BootGame();
    // Level 3 is at index 3 + 4 = 7 of 67 scenes. The match is on exact text, including the two
    // spaces before the 7.
    EXPECT_TRUE(engine::Debug::CapturedContains("Alo: 3 -  7 - 67"));
}

}  // namespace
}  // namespace game_test
