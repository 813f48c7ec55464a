// Runs of the application that must refuse or fail out loud: outputs that cannot be written and
// settings files named on the command line that cannot be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/net/Application.h"

namespace {

namespace fs = std::filesystem;

class AppRunTest : public ::testing::Test {
protected:
    // A few headless frames on this test's data folder and the example settings.
    app::AppOptions Options() const {
        app::AppOptions o;
        o.dataDir = (dir_ / "data").string();
        o.configPath = (dir_ / "config.json").string();
        o.headless = true;
        o.frames = 3;
        return o;
    }
    void WriteConfig(const std::string& text) const { std::ofstream(dir_ / "config.json") << text; }

    // The run's exit code and what it printed on standard error.
    std::pair<int, std::string> Run(const app::AppOptions& o) {
        testing::internal::CaptureStderr();
        const int rc = app::App(o).Run();
        return {rc, testing::internal::GetCapturedStderr()};
    }

    test_support::TempDir temp_{"morphlet-app"};
    const fs::path dir_ = temp_.Path();
};

TEST_F(AppRunTest, FaultsOfOutputsAndNamedSettingsFailWithTheirReason) {
    struct Row {
        const char* name;
        std::string config;  // written to the named settings file; "-" for none
        std::string report, screenshot;
        std::vector<std::string> said;
    };
    const std::string missing = (dir_ / "missing").string();
    const std::string named = (dir_ / "config.json").string();
    const std::vector<Row> rows = {
        {"report into a missing folder",
         "{}",
         missing + "/r.json",
         "",
         {"cannot write the report to " + missing + "/r.json", "does not exist"}},
        {"report onto a full device",
         "{}",
         "/dev/full",
         "",
         {"cannot write the report to /dev/full", "space"}},
        {"screenshot into a missing folder",
         "{}",
         "",
         missing + "/shot.png",
         {"cannot write the screenshot to " + missing + "/shot.png"}},
        {"named settings file missing", "-", "", "", {"the settings file " + named + " does not exist"}},
        {"named settings file broken",
         "{\n  \"ads\": {\n    \"fill_rate\": 0.5,\n  }\n}",
         "",
         "",
         {"the settings file " + named + " does not parse", "line 4, column 3"}},
        {"named settings file not an object", "[1, 2]", "", "", {named + " holds no JSON object"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::error_code ec;
        fs::remove(dir_ / "config.json", ec);
        if (row.config != "-") WriteConfig(row.config);
        app::AppOptions o = Options();
        o.reportPath = row.report;
        o.screenshotPath = row.screenshot;
        if (!row.screenshot.empty()) o.headless = false;
        const auto [rc, said] = Run(o);
        EXPECT_NE(rc, 0);
        for (const std::string& part : row.said)
            EXPECT_NE(said.find(part), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(missing));
    }
}

TEST_F(AppRunTest, AReportOnAWritablePathIsWrittenWhole) {
    WriteConfig("{}");
    app::AppOptions o = Options();
    o.reportPath = (dir_ / "report.json").string();
    const auto [rc, said] = Run(o);
    EXPECT_EQ(rc, 0) << said;
    std::ifstream in(o.reportPath);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"frames\": 3"), std::string::npos) << text;
    // Warnings of the run stay in the data folder's log even with the console off.
    EXPECT_TRUE(fs::exists(dir_ / "data" / "morphlet.log"));
}

}  // namespace

namespace {

// The pilot plays a level where the network is, and plays nothing while the no-internet notice
// holds the game: that run fails out loud instead of passing as a clean one. The summary names
// each level either way.
TEST_F(AppRunTest, ARunThatOnlyWaitedForTheNetworkFailsWithOneLine) {
    WriteConfig("{}");
    struct Row {
        const char* name;
        bool offline;
        int rc;
        std::string said;     // on stderr
        std::string summary;  // on stdout
    };
    const std::vector<Row> rows = {
        {"offline", true, 1, "no level was played: the game stayed paused waiting for the network",
         "Level 1: left unfinished, gold 0,"},
        {"online", false, 0, "", "Level 1: win, gold "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::error_code ec;
        fs::remove_all(dir_ / "data", ec);
        app::AppOptions o = Options();
        o.frames = 0;
        o.levels = 1;
        o.autoplay = true;
        o.offline = row.offline;
        o.summary = true;
        // A machine without a network interface still has one here; --offline wins over it.
        engine::Application::SetReachabilityOverride(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        testing::internal::CaptureStdout();
        const auto [rc, said] = Run(o);
        const std::string out = testing::internal::GetCapturedStdout();
        engine::Application::SetReachabilityOverride(nullptr);
        EXPECT_EQ(rc, row.rc) << said;
        if (row.said.empty()) {
            EXPECT_EQ(said.find("no level was played"), std::string::npos) << said;
        } else {
            EXPECT_NE(said.find(row.said), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
        EXPECT_EQ(out.rfind(row.summary, 0), 0u) << out;
    }
}

}  // namespace
