/*
 * Turns argument lists into parsed options or refusals and checks both outcomes without starting a
 * game. Parse puts a program name in front of the arguments and supplies a fallback binary and job
 * count, while Line starts from a complete valid list and swaps in whatever a test wants to vary.
 * An accepted line is judged by its options value, a refused one by exitCode and err, and the help
 * text by out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/balance/BalanceCommandLine.h"

namespace {

using balance::BalanceCommandLine;

// A binary that exists and runs stands in for the game: the line is only parsed here.
BalanceCommandLine Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "morphlet-balance");
    // The last two arguments are the fallbacks for --morphlet and --jobs, so a line with neither
    // option must come back with /bin/true and 6.
    return BalanceCommandLine::Parse(args, "/bin/true", 6);
}

// A good line with some options replaced or added: {"--jobs", "3"}; {"--frobnicate"} is added as is.
std::vector<std::string> Line(std::vector<std::string> extra) {
    // Options and values alternate, so the value of an option sits right behind it. The last level
    // here is 3, and the --max-attempts rows further down depend on that.
    std::vector<std::string> args = {"--levels", "1-3", "--seeds", "1-2", "--skills", "1", "--out", "/tmp/x"};
    for (size_t i = 0; i < extra.size(); ++i) {
        auto at = std::find(args.begin(), args.end(), extra[i]);
        // An option already in the list gets its value overwritten in place: {"--levels", "0-5"}
        // finds index 0 and writes "0-5" to index 1. One that is new, such as "--jobs", is
        // appended, and its value follows on the next round, so the pair stays adjacent.
        if (extra[i].rfind("--", 0) == 0 && at != args.end() && i + 1 < extra.size()) {
            *(at + 1) = extra[++i];
            continue;
        }
        args.push_back(extra[i]);
    }
    return args;
}

TEST(BalanceCommandLineTest, RangesAndListsAreReadWithTheirDefaults) {
    const BalanceCommandLine line =
        Parse({"--levels", "20-22,5", "--seeds", "7,1-3", "--skills", "0.5,0.8,1", "--out", "/tmp/x"});
    ASSERT_TRUE(line.options) << line.err;
    const balance::BalanceOptions& o = *line.options;
    // Levels come back sorted, while seeds keep the order they were typed in: "20-22,5" starts
    // with 5, but "7,1-3" still starts with 7.
    EXPECT_EQ(o.levels, (std::vector<int>{5, 20, 21, 22}));
    EXPECT_EQ(o.MaxLevel(), 22);
    EXPECT_EQ(o.seeds, (std::vector<uint64_t>{7, 1, 2, 3}));
    EXPECT_EQ(o.skills, (std::vector<double>{0.5, 0.8, 1.0}));
    // The spelling is kept beside the number, so 1 stays "1" and is not reprinted from the double.
    EXPECT_EQ(o.skillTexts, (std::vector<std::string>{"0.5", "0.8", "1"}));
    EXPECT_EQ(o.jobs, 6);  // the cores
    EXPECT_EQ(o.morphlet, "/bin/true");
    // The default cap follows the highest level, not the number of levels: 22 * 3 = 66, although
    // only four levels are listed.
    EXPECT_EQ(o.maxAttempts, 22 * 3);
    EXPECT_EQ(o.timeoutSeconds, 600);
    EXPECT_EQ(o.profiles, (std::vector<std::string>{"no-ads-buyer", "video-watcher", "non-watcher"}));
    EXPECT_EQ(o.restartEvery, 0);
    EXPECT_EQ(o.comparePath, "");

    const BalanceCommandLine given =
        Parse(Line({"--jobs", "3", "--max-attempts", "3", "--timeout", "9", "--morphlet", "/bin/false",
                    "--seeds", "18446744073709551615", "--profiles", "non-watcher,video-watcher,non-watcher",
                    "--restart-every", "10", "--compare", "/dev/null"}));
    ASSERT_TRUE(given.options) << given.err;
    EXPECT_EQ(given.options->jobs, 3);
    EXPECT_EQ(given.options->maxAttempts, 3);
    EXPECT_EQ(given.options->timeoutSeconds, 9);
    EXPECT_EQ(given.options->morphlet, "/bin/false");
    // This is the largest value a uint64_t holds; one more is refused in the next test.
    EXPECT_EQ(given.options->seeds, (std::vector<uint64_t>{18446744073709551615ull}));
    // A repeated profile is dropped and the first mention sets the order, whereas a repeated level
    // or skill is refused.
    EXPECT_EQ(given.options->profiles, (std::vector<std::string>{"non-watcher", "video-watcher"}));
    EXPECT_EQ(given.options->restartEvery, 10);
    EXPECT_EQ(given.options->comparePath, "/dev/null");
}

// A refused line gets one short line naming the option and exits with the usage code.
TEST(BalanceCommandLineTest, FaultyLinesAreRefusedWithAShortReason) {
    struct Row {
        std::vector<std::string> args;
        std::string reason;
    };
    // Each reason is a fragment of the expected message, so a row may leave off the tail. The
    // first row is written out in full because Line would supply --levels. Skills are compared as
    // numbers, which makes 0.5 and 0.50 duplicates.
    const std::vector<Row> rows = {
        {{"--seeds", "1-2", "--skills", "1", "--out", "/tmp/x"}, "--levels is required"},
        {Line({"--levels", "0-5"}), "--levels: '0-5' is out of bounds (whole numbers from 1 to 1000)"},
        {Line({"--levels", "1-1001"}), "--levels: '1-1001' is out of bounds"},
        {Line({"--levels", "60-1"}), "--levels: the range '60-1' runs backwards"},
        {Line({"--levels", "1-"}), "--levels: '1-' is not a number or a range"},
        {Line({"--levels", "-3"}), "--levels: '-3' is not a number or a range"},
        {Line({"--levels", "1,,3"}), "--levels: '' is not a number or a range"},
        {Line({"--levels", "1-5,3"}), "--levels: 3 is given twice"},
        {Line({"--levels", " 1-5"}), "--levels: ' 1-5' is not a number"},
        {Line({"--seeds", "1-10001"}), "--seeds: '1-10001' gives more than 10000 values"},
        {Line({"--seeds", "18446744073709551616"}), "--seeds: '18446744073709551616' is not a number"},
        {Line({"--seeds", "a"}), "--seeds: 'a' is not a number or a range"},
        {Line({"--skills", "1.5"}), "--skills: '1.5' is not a number from 0 to 1"},
        {Line({"--skills", "-0.1"}), "--skills: '-0.1' is not a number from 0 to 1"},
        {Line({"--skills", "nan"}), "--skills: 'nan' is not a number from 0 to 1"},
        {Line({"--skills", "0.5,0.50"}), "--skills: 0.50 is given twice"},
        {Line({"--skills", "0.5;0.8"}), "--skills: '0.5;0.8' is not a number"},
        {Line({"--jobs", "0"}), "--jobs needs a whole number from 1 to 256, not '0'"},
        {Line({"--jobs", "257"}), "--jobs needs a whole number from 1 to 256"},
        {Line({"--max-attempts", "2"}), "--max-attempts needs a whole number from 3 (the last level)"},
        {Line({"--timeout", "0"}), "--timeout needs a whole number of seconds from 1"},
        {Line({"--morphlet", "/nonexistent/morphlet"}), "no runnable game binary at /nonexistent/morphlet"},
        {Line({"--out", ""}), "--out needs a folder"},
        {Line({"--profiles", "whale"}), "--profiles: no player profile 'whale'"},
        {Line({"--profiles", "video-watcher,"}), "--profiles: no player profile ''"},
        {Line({"--restart-every", "0"}), "--restart-every needs a whole number of levels from 1 to 1000"},
        {Line({"--compare", "/nonexistent/balance.json"}),
         "--compare: cannot read /nonexistent/balance.json"},
        {Line({"--frobnicate"}), "--frobnicate"},
    };
    for (const Row& row : rows) {
        std::string joined;
        for (const auto& a : row.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const BalanceCommandLine line = Parse(row.args);
        EXPECT_FALSE(line.options);
        EXPECT_EQ(line.exitCode, balance::kUsageExitCode);
        EXPECT_NE(line.err.find(row.reason), std::string::npos) << line.err;
        EXPECT_EQ(line.err.rfind("morphlet-balance: ", 0), 0u) << line.err;
        // The first newline must also be the last character. An empty err would pass here, since
        // npos equals 0 - 1 in size_t, but the prefix check above has already failed it.
        EXPECT_EQ(line.err.find('\n'), line.err.size() - 1) << "one line: " << line.err;
    }
}

// Help needs none of the required options. It yields no options value even though the exit code is
// 0, so a caller can't take a zero code to mean there is something to run.
TEST(BalanceCommandLineTest, HelpIsPrintedAndExitsCleanly) {
    const BalanceCommandLine line = Parse({"--help"});
    EXPECT_FALSE(line.options);
    EXPECT_EQ(line.exitCode, 0);
    EXPECT_NE(line.out.find("--levels"), std::string::npos);
    EXPECT_NE(line.out.find("--max-attempts"), std::string::npos);
}

}  // namespace
