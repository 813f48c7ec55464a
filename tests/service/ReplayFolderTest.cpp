// The window's replays folder: F9 keeps a whole copy of the session so far, and only the newest
// sessions are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplaySetup.h"
#include "engine/core/Time.h"

namespace {

namespace fs = std::filesystem;

TEST(ReplayFolderTest, SavedCopyIsAWholeReplayOfTheSessionSoFar) {
    test_support::TempDir temp{"morphlet-replays"};
    const std::string folder = app::ReplaySetup::Folder(temp.Path().string());
    // Fatal, since an empty folder name would put the session file at the root of the file system.
    ASSERT_FALSE(folder.empty());
    app::ReplayRecorder recorder;
    app::ReplayHeader header;
    header.gameVersion = "test";
    ASSERT_TRUE(recorder.Open(folder + "/session-1.replay", header, true, nullptr));
    recorder.SetSaveFolder(folder);
    for (int frame = 1; frame <= 400; ++frame) {
        // No engine runs here, so the test advances the static frame counter by hand.
        engine::Time::frameCount = frame;
        recorder.FrameSeconds(frame % 7 == 0 ? 0.02f : 1.f / 60.f);
        recorder.AfterFrame();
    }
    // Saves while the session file is still open; the copy must nevertheless read as complete,
    // with its own end.
    recorder.SaveRequested();
    ASSERT_FALSE(recorder.lastSaved().empty());
    std::string why;
    const auto saved = app::ReplayFile::Read(recorder.lastSaved(), &why);
    ASSERT_TRUE(saved) << why;
    EXPECT_TRUE(saved->complete) << saved->problem;
    ASSERT_EQ(saved->frameCount, 400);
    // Six quiet frames make one run; every seventh frame is longer.
    ASSERT_GE(saved->frames.size(), 3u);
    EXPECT_EQ(saved->frames[0].repeat, 6);
    // Entry 0 stands for frames 1 to 6, entry 1 for frame 7, and entry 2 starts at frame 8. The
    // exact float comparison means frame times have to survive the file bit for bit.
    EXPECT_EQ(saved->frames[1].dt, 0.02f);
    EXPECT_EQ(saved->frames[2].dt, 1.f / 60.f);
    int checkpoints = 0;
    for (const app::ReplayFrame& f : saved->frames)
        checkpoints += f.checkpoint.has_value();
    EXPECT_EQ(checkpoints, 2);  // frames 180 and 360
    // The session goes on recording into its own file.
    engine::Time::frameCount = 401;
    recorder.FrameSeconds(1.f / 60.f);
    recorder.AfterFrame();
    recorder.Close();
    const auto whole = app::ReplayFile::Read(folder + "/session-1.replay", &why);
    ASSERT_TRUE(whole) << why;
    EXPECT_TRUE(whole->complete);
    EXPECT_EQ(whole->frameCount, 401);
    // The counter is static and would otherwise carry 401 into later tests of the same process.
    engine::Time::frameCount = 0;
}

TEST(ReplayFolderTest, OnlyTheNewestSessionsAreKeptAndSavedOnesStay) {
    test_support::TempDir temp{"morphlet-replays"};
    // The files below are written straight into this folder, so Folder has to have created it.
    const std::string folder = app::ReplaySetup::Folder(temp.Path().string());
    // Twelve sessions, numbered 10 to 21. Pruning drops 10, 11 and 12 and leaves the nine from 13
    // to 21, which with the saved copy make ten files. They are all written within moments, so the
    // stamp in the name is what tells their age.
    for (int i = 10; i < 22; ++i)
        std::ofstream(folder + "/session-202701" + std::to_string(i) + "-120000.replay") << "x";
    std::ofstream(folder + "/saved-20260101-000000-frame5.replay") << "x";
    app::ReplaySetup::PruneSessions(folder);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // "saved-" sorts before "session-", which puts the saved copy first and the oldest kept
    // session at index 1.
    std::sort(left.begin(), left.end());
    // Room for the session about to start: nine of the newest, and the saved copy.
    ASSERT_EQ(left.size(), app::ReplaySetup::kKeptSessions);
    EXPECT_EQ(left.front(), "saved-20260101-000000-frame5.replay");
    EXPECT_EQ(left[1], "session-20270113-120000.replay");
    EXPECT_EQ(left.back(), "session-20270121-120000.replay");
}

TEST(ReplayFolderTest, SecretsStayOutOfTheRecordedSettings) {
    // The entries to drop sit inside sections, so the filter has to go below the top level.
    // public_key has to stay, so dropping every name that contains "key" would be too broad.
    const auto kept = app::ReplaySetup::SettingsWithoutSecrets(nlohmann::json::parse(R"({
        "ads": {"sdk_key": "s3cret", "fill_rate": 0.9},
        "store": {"public_key": "MIIB", "private_key_file": "dev.pem", "latency_s": 0.3},
        "servers": {"analytics_token": "t", "password": "p", "promotion": "http://x"}})"));
    EXPECT_EQ(kept, nlohmann::json::parse(R"({"ads": {"fill_rate": 0.9},
        "store": {"public_key": "MIIB", "latency_s": 0.3}, "servers": {"promotion": "http://x"}})"));
}

}  // namespace
