/*
 * Writes messages through the static Debug calls and reads the log file back from disk while it is
 * still open. The open file and the console switch are global, so the fixture resets both after
 * each test. The cases cover filtering, appending, rotation at a size cap and a path that cannot
 * be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PrefsTempDir.h"
#include "engine/core/Debug.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LogFileTest : public ::testing::Test {
protected:
    // Runs before dir_ is destroyed, so the file is closed by the time its folder goes, and runs
    // even when an ASSERT ended the test early.
    void TearDown() override {
        engine::Debug::CloseLogFile();
        engine::Debug::SetLogEnabled(true);
    }
    PrefsTempDir dir_;
};

// The game switches the console log off; its warnings and errors still reach the file.
TEST_F(LogFileTest, WarningsAndErrorsReachTheFileWhileTheConsoleIsOff) {
    const std::string path = dir_.File("morphlet.log");
    ASSERT_TRUE(engine::Debug::OpenLogFile(path));
    engine::Debug::SetLogEnabled(false);
    engine::Debug::Log("just chatter");
    engine::Debug::LogWarning("a warning");
    engine::Debug::LogError("an error\nover two lines");
    const std::string text = Read(path);
    EXPECT_EQ(text.find("just chatter"), std::string::npos);
    EXPECT_NE(text.find(" warning: a warning\n"), std::string::npos) << text;
    // The line break becomes a space, keeping one entry on one line.
    EXPECT_NE(text.find(" error: an error over two lines\n"), std::string::npos) << text;

    // A later run appends.
    engine::Debug::CloseLogFile();
    ASSERT_TRUE(engine::Debug::OpenLogFile(path));
    engine::Debug::LogError("the next run");
    const std::string after = Read(path);
    // Searching backwards from position 0 can match only there, so this tests that the old text is
    // still the beginning.
    EXPECT_EQ(after.rfind(text, 0), 0u);
    EXPECT_NE(after.find("the next run"), std::string::npos);
}

TEST_F(LogFileTest, PastItsCapTheLogRotatesOnceAndStaysBounded) {
    const std::string path = dir_.File("morphlet.log");
    constexpr size_t kCap = 4096;
    ASSERT_TRUE(engine::Debug::OpenLogFile(path, kCap));
    engine::Debug::SetLogEnabled(false);
    // Each entry has at least 47 characters, so 500 of them exceed 23,500 bytes, over five times
    // the cap.
    for (int i = 0; i < 500; ++i)
        engine::Debug::LogWarning("entry " + std::to_string(i) + std::string(40, '.'));
    EXPECT_LE(std::filesystem::file_size(path), kCap);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), kCap);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    EXPECT_NE(Read(path).find("entry 499"), std::string::npos);

    // Opened again over the cap, it starts afresh.
    engine::Debug::CloseLogFile();
    { std::ofstream(path, std::ios::app) << std::string(kCap, 'x'); }
    ASSERT_TRUE(engine::Debug::OpenLogFile(path, kCap));
    engine::Debug::LogError("fresh");
    EXPECT_EQ(Read(path).find('x'), std::string::npos);
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheLogIsReportedNotFatal) {
    EXPECT_FALSE(engine::Debug::OpenLogFile(dir_.File("missing/morphlet.log")));
    engine::Debug::SetLogEnabled(false);
    engine::Debug::LogError("goes nowhere on disk");  // and does not crash
}

}  // namespace
