#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "app/SettingsFile.h"
#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/net/Application.h"
#include "game/ui/PopupRateGame.h"

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    ~SettingsFileTest() override {
        engine::Debug::StopCapture();
        engine::Settings::Clear();
        engine::Application::SetIdentifier("");
    }
    void Write(const std::string& text) const { std::ofstream(path_) << text; }

    test_support::TempDir dir_{"morphlet-settings"};
    const std::string path_ = dir_.File("config.json");
};

// The player's file is merged over the example key by key; a wrong-typed value is reported and the
// example's kept, so one typo never loses the rewarded videos.
TEST_F(SettingsFileTest, TheFileIsMergedOverTheExampleKeyByKey) {
    struct Row {
        const char* name;
        std::string file;
        double fillRate;
        bool instant;
        std::string fault;  // part of the logged warning; "" for none
    };
    const Row rows[] = {
        {"a whole section of the wrong type", R"({"ads": "banana"})", 0.9, false,
         "ads should be a group of settings, not \"banana\""},
        {"one wrong-typed value", R"({"ads": {"instant": "yes", "fill_rate": 0.5}})", 0.5, false,
         "ads.instant should be true or false, not \"yes\""},
        {"a number for text", R"({"ads": {"rewarded_unit": 12}})", 0.9, false,
         "ads.rewarded_unit should be text"},
        {"good values", R"({"ads": {"instant": true, "fill_rate": 1}, "extra": {"kept": 1}})", 1.0, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Write(row.file);
        engine::Debug::StartCapture();
        EXPECT_EQ(app::SettingsFile::Load(path_, true), "");
        const auto log = engine::Debug::StopCapture();
        EXPECT_EQ(engine::Settings::GetNumber("ads.fill_rate", -1.0), row.fillRate);
        EXPECT_EQ(engine::Settings::GetBool("ads.instant", !row.instant), row.instant);
        // Untouched keys of the example stay.
        EXPECT_EQ(engine::Settings::GetString("ads.rewarded_unit"), "00000000000000b2");
        EXPECT_EQ(engine::Settings::GetString("app.package_id"), "com.example.morphlet");
        bool found = false;
        for (const auto& entry : log)
            if (entry.type == engine::LogType::Warning && !row.fault.empty() &&
                entry.message.find(row.fault) != std::string::npos &&
                entry.message.find(path_) != std::string::npos)
                found = true;
        EXPECT_EQ(found, !row.fault.empty());
        if (row.fault.empty()) {
            EXPECT_EQ(engine::Settings::GetNumber("extra.kept", 0), 1);
        }
    }
}

// Only the default path may be absent or broken: the example settings then apply.
TEST_F(SettingsFileTest, TheDefaultFileMayBeMissingOrBrokenANamedOneMayNot) {
    struct Row {
        const char* name;
        const char* file;  // nullptr: no file
        bool named;
        std::string error;  // part of the refusal; "" when the run goes on
    };
    const Row rows[] = {
        {"default, missing", nullptr, false, ""},
        {"default, broken", "{\"ads\": ", false, ""},
        {"named, missing", nullptr, true, "does not exist"},
        {"named, broken", "{\"ads\": ", true, "does not parse: parse error at line 1, column 9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        if (row.file) Write(row.file);
        engine::Settings::Clear();
        const std::string error = app::SettingsFile::Load(path_, row.named);
        if (row.error.empty()) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(engine::Settings::GetString("ads.rewarded_unit"), "00000000000000b2");
        } else {
            EXPECT_NE(error.find(path_), std::string::npos) << error;
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
        }
    }
}

// The package identifier comes from the settings and makes the store link of the rating prompt.
TEST_F(SettingsFileTest, ThePackageIdentifierMakesTheStorePageAddress) {
    struct Row {
        const char* name;
        std::string file;
        std::string identifier, url;
    };
    const Row rows[] = {
        {"the example's", "{}", "com.example.morphlet",
         "https://store.example.com/apps/com.example.morphlet"},
        {"the player's own", R"({"app": {"package_id": "org.maker.run_2"}})", "org.maker.run_2",
         "https://store.example.com/apps/org.maker.run_2"},
        {"one that would change the address", R"({"app": {"package_id": "com.x&ref=evil"}})", "", ""},
        {"a single name", R"({"app": {"package_id": "morphlet"}})", "", ""},
        {"no store page", R"({"app": {"store_page_prefix": ""}})", "com.example.morphlet", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Write(row.file);
        ASSERT_EQ(app::SettingsFile::Load(path_, true), "");
        app::SettingsFile::ApplyIdentity();
        EXPECT_EQ(engine::Application::identifier, row.identifier);
        EXPECT_EQ(game::PopupRateGame::StoreUrl(), row.url);
    }
}

}  // namespace
