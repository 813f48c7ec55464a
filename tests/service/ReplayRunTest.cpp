// Replays through the real game binary: a run recorded headless or in a window plays back to the
// same checkpoints and report; a changed, damaged, cut or foreign replay is caught and said.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int rc = -1;
    std::string err;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The report without its wall time, and without the pilot's profile (the pilot plays the recording,
// not its playback).
std::string ReportWithoutWallTime(const fs::path& path) {
    std::istringstream in(ReadAll(path));
    std::string line, kept;
    while (std::getline(in, line))
        if (line.find("\"wall_ms\"") == std::string::npos && line.find("\"profile") == std::string::npos)
            kept += line + "\n";
    return kept;
}

class ReplayRunTest : public ::testing::Test {
protected:
    Outcome Run(std::vector<std::string> args) {
        test_support::GameProcess game(std::move(args));
        const int rc = game.Wait();
        return {rc, game.Stderr()};
    }

    std::string NewDir(const std::string& name) {
        fs::create_directories(dir_ / name);
        return (dir_ / name).string();
    }

    // Records a headless pilot's run; its report goes beside the replay.
    void Record(const std::string& replay, const std::string& seed, const std::string& skill, int levels) {
        const Outcome o = Run({"--headless", "--autoplay", "--seed", seed, "--skill", skill, "--levels",
                               std::to_string(levels), "--data-dir", NewDir("rec-" + seed + "-" + skill),
                               "--record", replay, "--report", replay + ".json"});
        ASSERT_EQ(o.rc, 0) << o.err;
    }

    test_support::TempDir temp_{"morphlet-replay"};
    const fs::path dir_ = temp_.Path();
};

TEST_F(ReplayRunTest, HeadlessRunsPlayBackToTheSameCheckpointsAndReport) {
    for (const auto& [seed, skill] :
         std::vector<std::pair<std::string, std::string>>{{"1", "1"}, {"2", "0.3"}}) {
        SCOPED_TRACE("seed " + seed + ", skill " + skill);
        const std::string replay = temp_.File("run-" + seed + ".replay");
        Record(replay, seed, skill, 3);
        const Outcome o = Run({"--replay", replay, "--headless", "--report", replay + ".again.json"});
        EXPECT_EQ(o.rc, 0) << o.err;
        EXPECT_NE(o.err.find("checkpoints matched"), std::string::npos) << o.err;
        EXPECT_EQ(ReportWithoutWallTime(replay + ".json"), ReportWithoutWallTime(replay + ".again.json"));
    }
}

TEST_F(ReplayRunTest, OneChangedInputStopsAtTheCheckpointAfterItNamingTheValue) {
    const std::string replay = temp_.File("run.replay");
    Record(replay, "3", "1", 2);
    // A steering move halfway through, pushed to the far edge of the screen.
    std::vector<std::string> lines;
    std::istringstream in(ReadAll(replay));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::vector<size_t> moves;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("e 1 ", 0) == 0) moves.push_back(i);
    ASSERT_GT(moves.size(), 10u);
    const size_t changed = moves[moves.size() / 2];
    std::istringstream words(lines[changed]);
    std::vector<std::string> w((std::istream_iterator<std::string>(words)),
                               std::istream_iterator<std::string>());
    ASSERT_EQ(w.size(), 7u);
    w[4] = w[4] == "0x1.ep-1" ? "0x1p-4" : "0x1.ep-1";
    std::string line;
    for (const std::string& word : w)
        line += (line.empty() ? "" : " ") + word;
    lines[changed] = line;
    // The frame the change lands in, and the first checkpoint at or after it.
    long frame = 0, checkpointAfter = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("f ", 0) == 0) ++frame;
        if (lines[i].rfind("r ", 0) == 0) frame += std::stol(lines[i].substr(2));
        if (i > changed && checkpointAfter < 0 && lines[i].rfind("c ", 0) == 0)
            checkpointAfter = std::stol(lines[i].substr(2));
    }
    ASSERT_GT(checkpointAfter, 0);
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    WriteAll(replay, text);

    const Outcome o = Run({"--replay", replay, "--headless"});
    EXPECT_EQ(o.rc, 3) << o.err;
    // The steered runner is somewhere else at the first checkpoint that follows.
    EXPECT_NE(o.err.find("went astray at frame " + std::to_string(checkpointAfter) + ": x is "),
              std::string::npos)
        << o.err;
}

TEST_F(ReplayRunTest, DamagedCutOrForeignReplaysAreRefusedOrPlayedToTheirLastGoodFrame) {
    const std::string replay = temp_.File("good.replay");
    Record(replay, "1", "1", 1);
    const std::string good = ReadAll(replay);
    const size_t begin = good.find("begin\n") + 6;
    const size_t middle = good.find("\nc ", good.size() / 2) + 1;
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Row {
        const char* name;
        std::string text;
        int rc;
        std::string said;
    };
    const std::vector<Row> rows = {
        {"cut in the middle of a line", good.substr(0, middle + 5), 0, "stops without its end"},
        {"a damaged line", good.substr(0, middle) + "f not-a-number\n" + good.substr(middle), 0,
         "is damaged"},
        {"another game version", replaced("game ", "game 0.0.0-other\ngame-was "), 1, "not a replay"},
        {"another version's number", replaced("\ngame ", "\ngame 9.9."), 1, "was recorded by morphlet 9.9."},
        {"other content", replaced("\ncontent ", "\ncontent 0"), 1, "other game content"},
        {"a newer format", replaced("morphlet-replay 1", "morphlet-replay 2"), 1, "has format 2"},
        {"only a header", good.substr(0, begin), 1, "holds no frame"},
        {"not a replay", "PNG\x89 not text at all", 1, "not a replay"},
        {"empty", "", 1, "not a replay"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = temp_.File("case.replay");
        WriteAll(path, row.text);
        const Outcome o = Run({"--replay", path, "--headless"});
        EXPECT_EQ(o.rc, row.rc) << o.err;
        EXPECT_NE(o.err.find(row.said), std::string::npos) << o.err;
        if (row.rc == 0) {
            EXPECT_NE(o.err.find("checkpoints matched"), std::string::npos) << o.err;
        }
    }
    const Outcome folder = Run({"--replay", dir_.string(), "--headless"});
    EXPECT_EQ(folder.rc, 1);
    EXPECT_NE(folder.err.find("not a regular file"), std::string::npos) << folder.err;
}

// A recording killed at any moment reads back, and plays back, up to its last flush.
TEST_F(ReplayRunTest, KilledRecordingsPlayBackUpToTheirLastFlush) {
    const char* env = std::getenv("MORPHLET_REPLAY_KILLS");
    const int rounds = env ? std::max(1, std::atoi(env)) : 8;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string replay = temp_.File("killed-" + std::to_string(round) + ".replay");
        test_support::GameProcess game({"--headless", "--autoplay", "--levels", "100", "--data-dir",
                                        NewDir("kill-" + std::to_string(round)), "--record", replay});
        ASSERT_TRUE(game.Started());
        // Once its first checkpoint is out, at a different moment each round.
        for (int wait = 0; wait < 3000 && ReadAll(replay).find("\nc ") == std::string::npos; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(37 * round % 400));
        game.Kill();
        const std::string text = ReadAll(replay);
        ASSERT_NE(text.find("begin\n"), std::string::npos);
        const Outcome o = Run({"--replay", replay, "--headless"});
        EXPECT_EQ(o.rc, 0) << o.err;
        EXPECT_NE(o.err.find("stops without its end"), std::string::npos) << o.err;
    }
}

// A play session in a window (offscreen here; the pilot's scripted finger through the window's own
// input) is kept in replays/ and plays back headless to the same checkpoints and report.
TEST_F(ReplayRunTest, WindowSessionPlaysBackHeadless) {
    const std::string data = NewDir("window");
    const Outcome window =
        Run({"--autoplay", "--seed", "2", "--skill", "0.6", "--levels", "2", "--data-dir", data,
             "--screenshot", temp_.File("last.png"), "--report", temp_.File("window.json")});
    ASSERT_EQ(window.rc, 0) << window.err;
    std::vector<fs::path> sessions;
    for (const auto& entry : fs::directory_iterator(fs::path(data) / "replays"))
        sessions.push_back(entry.path());
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].filename().string().rfind("session-", 0), 0u);
    const std::string text = ReadAll(sessions[0]);
    EXPECT_NE(text.find("\nscreen "), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "end\n");

    const Outcome o =
        Run({"--replay", sessions[0].string(), "--headless", "--report", temp_.File("played.json")});
    EXPECT_EQ(o.rc, 0) << o.err;
    EXPECT_NE(o.err.find("checkpoints matched"), std::string::npos) << o.err;
    EXPECT_EQ(ReportWithoutWallTime(temp_.File("window.json")),
              ReportWithoutWallTime(temp_.File("played.json")));
}

// A window shows a replay at the screen it was recorded on (a headless run's 1080 x 1920), since
// the game lays out at that size; a window of another size would show a corner, so it is refused.
TEST_F(ReplayRunTest, AWindowShowsAReplayAtItsRecordedSize) {
    const std::string replay = temp_.File("headless.replay");
    const Outcome recorded = Run(
        {"--headless", "--autoplay", "--frames", "90", "--data-dir", NewDir("short"), "--record", replay});
    ASSERT_EQ(recorded.rc, 0) << recorded.err;
    const std::string shot = temp_.File("at60.png");
    const Outcome shown = Run({"--replay", replay, "--screenshot-at", "60:" + shot});
    ASSERT_EQ(shown.rc, 0) << shown.err;
    const std::string png = ReadAll(shot);
    ASSERT_GE(png.size(), 24u);
    auto bigEndian = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(bigEndian(16), 1080u);  // IHDR width and height
    EXPECT_EQ(bigEndian(20), 1920u);

    const Outcome refused = Run({"--replay", replay, "--window", "540x960", "--screenshot-at", "60:" + shot});
    EXPECT_EQ(refused.rc, 1);
    EXPECT_NE(refused.err.find("recorded on a 1080x1920 screen"), std::string::npos) << refused.err;
}

}  // namespace
