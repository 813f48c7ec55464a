// morphlet-balance run as a maker runs it: over the real game binary, and over stand-ins that fail.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/balance/ChildProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that can't be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own folder tree and points TMPDIR into it. The variable belongs to the whole
// process, so it has to be put back before the next test.
class BalanceRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.Valid());
        fs::create_directories(tmp_);
        // The tool's throwaway folders go where this test can count them.
        if (const char* old = std::getenv("TMPDIR")) oldTmp_ = old;
        // The old value is copied into a std::string first, because setenv may invalidate the
        // pointer getenv returned. temp_ was created before this line, so it doesn't land in the
        // folder being counted.
        setenv("TMPDIR", tmp_.c_str(), 1);
    }
    // An empty oldTmp_ means the variable was not set at all, which differs from set to an empty
    // text, so it is removed instead of restored.
    void TearDown() override {
        if (oldTmp_)
            setenv("TMPDIR", oldTmp_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    struct Outcome {
        // Stays -1 when there is no exit code to report: the tool was killed by a signal or ran
        // into the time limit in Run.
        int exitCode = -1;
        std::string err;
    };
    // Runs the tool to its end (or sends `signal` once it has had time to start its games).
    Outcome Run(std::vector<std::string> args, int signal = 0) {
        args.insert(args.begin(), MORPHLET_BALANCE_BINARY);
        balance::ChildProcess tool;
        std::string why;
        const std::string errPath = temp_.File("stderr.txt");
        EXPECT_TRUE(tool.Start(args, temp_.File("stdout.txt"), errPath, &why)) << why;
        const auto start = std::chrono::steady_clock::now();
        std::optional<int> status;
        bool signalled = false;
        // Poll gives nothing while the tool runs and its wait status once it has ended. The loop
        // goes on after the signal is sent, since the tool still has to stop its games and write
        // its report.
        while (!(status = tool.Poll())) {
            const auto waited = std::chrono::steady_clock::now() - start;
            // The flag keeps this to one signal; without it every later 20 ms round would send
            // another during the shutdown.
            if (signal && !signalled && waited > std::chrono::milliseconds(800)) {
                ::kill(tool.pid(), signal);
                signalled = true;
            }
            // A hanging tool is killed and becomes a test failure instead of blocking the suite.
            // The default Outcome carries -1, so the caller's exit code check fails as well.
            if (waited > std::chrono::seconds(300)) {
                ADD_FAILURE() << "morphlet-balance did not end";
                tool.Kill();
                return {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The raw wait status packs exit code and signal together, so it must be taken apart
        // before it is compared with an exit code.
        return {WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, ReadText(errPath)};
    }
    // A stand-in for the game: a script that the tool starts in its place.
    std::string FakeGame(const std::string& name, const std::string& body) {
        const std::string path = temp_.File(name);
        // The stream is a temporary that closes at the end of this statement. The script is then
        // complete and no longer open for writing when the tool executes it, which Linux would
        // otherwise refuse.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        // A new file has no execute permission, and the tool turns down a game binary it can't
        // run.
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    int LeftoverFolders() const {
        return int(std::distance(fs::directory_iterator(tmp_), fs::directory_iterator()));
    }
    // Reads the file afresh on each call. A missing or broken report makes the parser throw, which
    // fails the test.
    json Balance() const { return json::parse(ReadText(out_ / "balance.json")); }

    // Must stay ahead of tmp_ and out_, which are built from its path: members are initialised in
    // the order they are declared.
    test_support::TempDir temp_{"morphlet-balance-run"};
    const fs::path tmp_ = temp_.Path() / "tmp";
    const fs::path out_ = temp_.Path() / "out";
    std::optional<std::string> oldTmp_;
};

// Two seeds with one skill and one profile make two runs; the levels are played within a run and
// do not multiply the count.
TEST_F(BalanceRunTest, PlaysTheGameAndEveryRowReplaysWithItsCommand) {
    const Outcome run =
        Run({"--levels", "1-2", "--seeds", "1-2", "--skills", "1", "--profiles", "video-watcher", "--jobs",
             "2", "--out", out_.string(), "--morphlet", MORPHLET_BINARY});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("2 of 2 runs played"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("morphlet-balance: [##############################] 2/2 runs"), std::string::npos)
        << run.err;
    EXPECT_EQ(LeftoverFolders(), 0) << "every game's data folder is removed";

    const json balance = Balance();
    EXPECT_TRUE(balance["complete"].get<bool>());
    ASSERT_EQ(balance["runs"].size(), 2u);
    for (const json& r : balance["runs"]) {
        EXPECT_EQ(r["status"], "ok");
        EXPECT_TRUE(r["reached_last_level"].get<bool>());
    }
    // Each seed played levels 1 and 2 until it won them, and nothing beyond.
    for (uint64_t seed : {1u, 2u})
        for (int level : {1, 2}) {
            // Attempts are counted from 1 in row order, separately for each seed and level. A
            // level lost twice and then won must show attempts 1, 2, 3 and exactly one win.
            int plays = 0, wins = 0;
            for (const json& row : balance["rows"])
                if (row["seed"] == seed && row["level"] == level) {
                    ++plays;
                    wins += row["result"] == "win" ? 1 : 0;
                    EXPECT_EQ(row["attempt"], plays);
                }
            EXPECT_GE(plays, 1) << "seed " << seed << " level " << level;
            EXPECT_EQ(wins, 1) << "seed " << seed << " level " << level;
        }
    for (const json& row : balance["rows"])
        EXPECT_LE(row["level"].get<int>(), 2);
    // With one skill and one profile there is one aggregate per level, and each gathers both
    // seeds, hence 2 runs.
    ASSERT_EQ(balance["aggregates"].size(), 2u);
    EXPECT_EQ(balance["aggregates"][1]["level"], 2);
    EXPECT_EQ(balance["aggregates"][1]["runs"], 2);

    // The last row's command, with a fresh data folder and the report in a file, gives that row back.
    const json row = balance["rows"].back();
    std::vector<std::string> replay;
    // The command is meant for a shell, but here it is split at spaces and started directly. The
    // "$(mktemp -d)" part falls into two words: the first becomes a fresh folder, the second an
    // empty text that is erased below. A lone "-" becomes a file, so the report can be read back.
    std::istringstream words(row["command"].get<std::string>());
    for (std::string word; words >> word;)
        replay.push_back(word == "\"$(mktemp" ? (temp_.Path() / "replay").string()
                         : word == "-d)\""    ? ""
                         : word == "-"        ? temp_.File("replay.json")
                                              : word);
    std::erase(replay, "");
    // The command names the game by absolute path, so it works from any working directory.
    ASSERT_EQ(replay.front(), fs::absolute(MORPHLET_BINARY).string());
    balance::ChildProcess game;
    std::string why;
    ASSERT_TRUE(game.Start(replay, "/dev/null", "/dev/null", &why)) << why;
    std::optional<int> status;
    while (!(status = game.Poll()))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // This is the raw wait status; 0 means a normal exit with code 0.
    ASSERT_EQ(*status, 0);
    // One game reports several level plays, so report_entry says which entry of its list belongs
    // to this row.
    const json entry =
        json::parse(ReadText(temp_.File("replay.json")))["levels"][row["report_entry"].get<int>()];
    // Report and row use different names for the same values, such as gold_after and gold. The
    // comparisons are exact, simulated seconds included, so the replay must be fully
    // deterministic.
    EXPECT_EQ(entry["display_level"], row["level"]);
    EXPECT_EQ(entry["result"], row["result"]);
    EXPECT_EQ(entry["deaths"], row["deaths"]);
    EXPECT_EQ(entry["ads"], row["ads"]);
    EXPECT_EQ(entry["gold_after"], row["gold"]);
    EXPECT_EQ(entry["sim_seconds"], row["sim_seconds"]);

    // The page needs nothing from outside itself.
    const std::string html = ReadText(out_ / "balance.html");
    // Even a namespace address on the svg element would match, so the inline drawings have to do
    // without one.
    EXPECT_EQ(html.find("http"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_EQ(html.find("url("), std::string::npos);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("Win rate"), std::string::npos);
}

// A game that fails is named with why, the tool exits 1, and what it has is still written.
TEST_F(BalanceRunTest, AFailingGameIsReportedPerRun) {
    struct Row {
        const char* name;
        std::string script;
        std::string said;
    };
    // The crash row signals $$, the shell's own process id, so the game process itself dies. The
    // report script walks its arguments to --report and writes valid JSON of the wrong shape to
    // the path behind it. The timeout row uses exec so that sleep replaces the shell and no child
    // is left behind when the game is killed.
    const std::vector<Row> rows = {
        {"non-zero exit", "echo 'morphlet: the data folder is broken' >&2\nexit 3",
         "exited with 3: morphlet: the data folder is broken"},
        {"crash", "kill -SEGV $$", "killed by signal 11"},
        {"unreadable report",
         "while [ $# -gt 0 ]; do [ \"$1\" = --report ] && echo '{\"levels\": 3}' > \"$2\"; shift; done",
         "unreadable report: the report has no 'levels' list"},
        {"no report", "exit 0", "unreadable report: the game wrote no report"},
        {"timeout", "exec sleep 30", "timed out after 1 s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, a row whose tool wrote nothing would pass on the report of the row before.
        fs::remove_all(out_);
        // One level, seed, skill and profile give a single run, so runs[0] below is the failing
        // one.
        const Outcome run =
            Run({"--levels", "1", "--seeds", "4", "--skills", "0.5", "--profiles", "non-watcher", "--timeout",
                 "1", "--out", out_.string(), "--morphlet", FakeGame("game.sh", row.script)});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("morphlet-balance: non-watcher seed 4 skill 0.5 failed: " + row.said),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("1 failed"), std::string::npos) << run.err;
        const json balance = Balance();
        EXPECT_FALSE(balance["complete"].get<bool>());
        EXPECT_EQ(balance["runs"][0]["status"], "failed");
        // The reason printed on stderr must also be in the report, for whoever reads only the
        // file.
        EXPECT_NE(balance["runs"][0]["error"].get<std::string>().find(row.said), std::string::npos);
        EXPECT_TRUE(balance["rows"].empty());
        EXPECT_TRUE(fs::exists(out_ / "balance.html"));
        EXPECT_EQ(LeftoverFolders(), 0);
    }
}

// Ctrl-C stops the games, removes their folders and still writes the report of what was played.
TEST_F(BalanceRunTest, AnInterruptionStopsTheGamesAndKeepsTheReport) {
    // With four seeds and two jobs, two games are asleep when the signal arrives and two have not
    // started. Their 30 s sleep far outlasts the 800 ms wait.
    const Outcome run =
        Run({"--levels", "1", "--seeds", "1-4", "--skills", "1", "--profiles", "no-ads-buyer", "--jobs", "2",
             "--out", out_.string(), "--morphlet", FakeGame("slow.sh", "exec sleep 30")},
            SIGINT);
    // The tool has to catch the signal and exit by itself with 128 + 2 = 130; had the signal ended
    // it, Run would give -1.
    EXPECT_EQ(run.exitCode, 128 + SIGINT) << run.err;
    EXPECT_NE(run.err.find("interrupted"), std::string::npos) << run.err;
    EXPECT_EQ(LeftoverFolders(), 0);
    const json balance = Balance();
    EXPECT_FALSE(balance["complete"].get<bool>());
    // Runs that never started are still listed, which keeps the count at four and sets "not
    // played" apart from "interrupted".
    ASSERT_EQ(balance["runs"].size(), 4u);
    EXPECT_EQ(balance["runs"][0]["error"], "interrupted");
    EXPECT_EQ(balance["runs"][3]["status"], "not played");
}

}  // namespace
