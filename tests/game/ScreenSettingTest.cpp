/*
 * Exercises the settings popup in the booted game: pausing, the music and sound toggles, the
 * steering fields, and the rate and restore buttons. The popup is opened from the lobby button,
 * and the results are read where the game keeps them: the time scale, the stored preferences, the
 * shared GameConfig and the URL handler. Some tests change process-wide state such as the verbose
 * flag or the application identifier, and put it back themselves.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameConfig.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/UISetting.h"

namespace game_test {
namespace {

using game::UISetting;

class ScreenSettingTest : public ScreenLoopTest {
protected:
    // A test's handler holds a reference to a vector local to that test, which no longer exists
    // here. It is removed before the base class takes the game down, so nothing can call it in
    // between.
    void TearDown() override {
        engine::Application::SetOpenUrlHandler(nullptr);
        ScreenLoopTest::TearDown();
    }
    static UISetting& Settings() { return *Ui().UISetting.Get(); }
    // Every shown picture and label lies on the panel, and the panel ends close under the
    // lowest of them: no empty band at its foot.
    static void ExpectThePanelFitsWhatItShows() {
        const engine::Rect panel = Settings().panel->ScreenRect();
        // Screen y grows upwards, so r.y is a part's lower edge. The search starts at the panel's
        // top and works down.
        float lowest = panel.y + panel.height;
        for (engine::Graphic* part : Settings().panel->GetComponentsInChildren<engine::Graphic>(false)) {
            // The panel's own picture reaches its foot and would make the gap 0, hiding any empty
            // band.
            if (part->gameObject() == Settings().panel->gameObject()) continue;
            const engine::Rect r = part->GetComponent<engine::RectTransform>()->ScreenRect();
            SCOPED_TRACE(part->gameObject()->name);
            EXPECT_GE(r.y, panel.y - 0.5f);
            EXPECT_LE(r.y + r.height, panel.y + panel.height + 0.5f + 40.f);  // the close button overhangs
            lowest = std::min(lowest, r.y);
        }
        // For a panel 1000 high, the lowest part has to begin less than 100 above the foot.
        EXPECT_LT(lowest - panel.y, 0.1f * panel.height) << "an empty band at the panel's foot";
    }
    // The assertion leaves only this helper when it fails; the calling test runs on.
    void OpenSettings() {
        Press(Lobby().btnSetting.Get());
        ASSERT_TRUE(Settings().IsShow());
    }
};

TEST_F(ScreenSettingTest, TheLobbyButtonOpensSettingsOverAPausedGame) {
    Boot();
    ASSERT_TRUE(Shown(Lobby().btnSetting.Get()));
    OpenSettings();
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    Press(Settings().btnClose.Get());
    EXPECT_FALSE(Settings().IsShow());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(ScreenSettingTest, ATogglePairReturnsToItsFirstWordAndStoredValue) {
    // Member pointers let one loop body press the button and read the label of either setting.
    struct Row {
        const char* name;
        const char* key;
        engine::Handle<engine::Button> UISetting::*button;
        engine::Handle<engine::Text> UISetting::*text;
    };
    const Row rows[] = {
        {"music", "MusicSetting", &UISetting::btnMusic, &UISetting::txtMusic},
        {"sound", "SoundSetting", &UISetting::btnSound, &UISetting::txtSound},
    };
    for (const bool startOn : {true, false}) {
        // Stored before Boot, so the popup has to show the saved state and not a default.
        engine::PlayerPrefs::SetInt("MusicSetting", startOn ? 1 : 0);
        engine::PlayerPrefs::SetInt("SoundSetting", startOn ? 1 : 0);
        Boot();
        OpenSettings();
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (startOn ? " from on" : " from off"));
            engine::Text& text = *(Settings().*row.text).Get();
            const std::string first = startOn ? "ON" : "OFF";
            EXPECT_EQ(text.text, first);
            Press((Settings().*row.button).Get());
            EXPECT_EQ(text.text, startOn ? "OFF" : "ON");
            // A missing key would read as 1, so the 0 expected after switching off proves that the
            // value was written.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(row.key, 1), startOn ? 0 : 1);
            Press((Settings().*row.button).Get());
            EXPECT_EQ(text.text, first);
            EXPECT_EQ(engine::PlayerPrefs::GetInt(row.key, 1), startOn ? 1 : 0);
        }
        // The second pass needs a freshly booted game with the other stored values, so the fixture
        // is cycled by hand. After the last pass SetUp leaves a scene for the framework's own
        // TearDown.
        TearDown();
        SetUp();
    }
}

// Within the ranges the tuning file allows (sensitivity 0.01 to 1000).
TEST_F(ScreenSettingTest, TuningFieldsTakeDecimalNumbersInOneFixedFormForThisRunOnly) {
    struct Row {
        const char* text;
        bool taken;
        float value;
    };
    // Refusal has two causes: 0, -2 and 5000 lie outside the range, while "1e3" is refused for its
    // form although 1000 would fit. Spaces around a number are accepted, a decimal comma is not.
    const Row rows[] = {
        {"2.5", true, 2.5f}, {"0.75", true, 0.75f}, {" 3 ", true, 3.f},   {"12", true, 12.f},
        {"0", false, 0.f},   {"-2", false, 0.f},    {"5000", false, 0.f}, {"2,5", false, 0.f},
        {"abc", false, 0.f}, {"", false, 0.f},      {"1e3", false, 0.f},  {"nan", false, 0.f},
        {"inf", false, 0.f}, {"2.5x", false, 0.f},  {"--1", false, 0.f},
    };
    Boot();
    OpenSettings();
    game::GameConfig& config = *Settings().gameConfig;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        // Read anew for each row, since a refused text must keep the last accepted value: "0"
        // comes after "12" and leaves 12.
        const float before = config.ControlSensitivity;
        Settings().SetSensitive(row.text);
        EXPECT_FLOAT_EQ(config.ControlSensitivity, row.taken ? row.value : before);
    }
    // Each field has its own value; the level's tuning is the same shared record.
    Settings().SetLimit("0.5");
    Settings().SetSpeed("200");
    EXPECT_FLOAT_EQ(config.ControlLimit, 0.5f);
    EXPECT_FLOAT_EQ(config.SpeedTouch, 200.f);
    // Compares addresses: the level must use this very record, or typed values would not reach the
    // steering.
    EXPECT_EQ(Level().gameConfig.get(), &config);
    // Typed into the field and confirmed, as a player does.
    engine::InputField& field = *Settings().speedMorphlet.Get();
    field.ActivateInputField();
    field.SetText("");
    field.AppendText("175.5");
    field.Submit();
    EXPECT_FLOAT_EQ(config.SpeedTouch, 175.5f);
}

// The steering fields are a developer's tool: players see none; --verbose or the developer setting
// shows them.
TEST_F(ScreenSettingTest, TheSteeringFieldsShowOnlyForDevelopers) {
    Boot();
    struct Row {
        bool verbose, setting, shown;
    };
    // Either switch alone is enough to show the fields.
    for (const Row& row : {Row{false, false, false}, Row{true, false, true}, Row{false, true, true}}) {
        SCOPED_TRACE(std::string(row.verbose ? "verbose " : "") + (row.setting ? "setting" : ""));
        engine::Debug::SetVerbose(row.verbose);
        engine::Settings::Set(UISetting::kDeveloperTuningSetting, row.setting);
        OpenSettings();
        EXPECT_EQ(Settings().speedMorphlet->gameObject()->activeInHierarchy(), row.shown);
        EXPECT_EQ(Settings().tuning->activeInHierarchy(), row.shown);
        // Checked with and without the fields, so the panel has to shrink when they are hidden.
        ExpectThePanelFitsWhatItShows();
        Settings().Close();
    }
    // The flag is global and would carry over into later tests.
    engine::Debug::SetVerbose(false);
}

TEST_F(ScreenSettingTest, RateUsOpensTheStorePageAndRestoreCallsThePurchaseController) {
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    engine::Settings::Set(game::PopupRateGame::kStorePageSetting,
                          std::string("https://store.example.com/apps/"));
    Boot();
    OpenSettings();
    // The page is the prefix with the package identifier; without one there is no page to open.
    Press(Settings().btnRateUs.Get());
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(engine::Application::SetIdentifier("com.example.morphlet"));
    Press(Settings().btnRateUs.Get());
    // Cleared before the assertions, since a failing ASSERT would return and leave the identifier
    // set.
    engine::Application::SetIdentifier("");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example.com/apps/com.example.morphlet");
    // Without a store the purchase controller answers that purchasing has not started.
    ASSERT_NE(Manager().IapController(), nullptr);
    engine::Debug::StartCapture();
    Press(Settings().btnRestorePurchase.Get());
    EXPECT_TRUE(engine::Debug::CapturedContains("Purchasing is not initialized"));
}

}  // namespace
}  // namespace game_test
