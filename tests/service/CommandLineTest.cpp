/*
 * Feeds argument lists to the command-line parser and checks everything it returns: options, exit
 * code and the texts for out and err. A refused line has no options, the usage exit code and a
 * reason in err. A good line has options and an empty err, while help and version have no options
 * either but exit with 0 and put their text in out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/flow/LocalDateTime.h"

namespace {

using app::CommandLine;

// Puts the program name in front, where a real argument list has it. The list is taken by value,
// so the caller's row stays as written for the trace.
CommandLine Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "morphlet");
    return CommandLine::Parse(args);
}

// Every refused line says why in one short line (no 309-digit bounds) and exits with the usage code.
TEST(CommandLineTest, FaultyLinesAreRefusedWithAShortReason) {
    struct Row {
        std::vector<std::string> args;
        std::string reason;  // part of the message
    };
    // The values sit at the edges of what is allowed. 18446744073709551616 is 2^64, one more than
    // the largest seed, and 99999999999 does not fit a 32-bit count. "12abc" and " 5" would pass a
    // parser that skips spaces or stops at the first odd character. "nan" is neither below 0 nor
    // above 1, so a plain range test would let it through. The rows with a bad date also pass
    // --headless, so that the date is the only fault.
    const std::vector<Row> rows = {
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 2^64-1, not '-1'"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed", "12abc"}, "--seed needs a whole number"},
        {{"--seed", " 5"}, "--seed needs a whole number"},
        {{"--skill", "nan"}, "--skill needs a number from 0 to 1"},
        {{"--skill", "inf"}, "--skill needs a number from 0 to 1"},
        {{"--skill", "1.5"}, "--skill needs a number from 0 to 1"},
        {{"--skill", "-0.1"}, "--skill needs a number from 0 to 1"},
        {{"--levels", "0"}, "--levels 0 would stop before the first level"},
        {{"--frames", "0"}, "--frames 0 would stop before the first frame"},
        {{"--max-seconds", "0"}, "--max-seconds 0 would stop before the first frame"},
        {{"--max-seconds", "nan"}, "--max-seconds needs a number"},
        {{"--levels", "-2"}, "--levels needs a whole number of levels from 1"},
        {{"--frames", "99999999999"}, "--frames needs a whole number of frames from 1"},
        {{"--headless", "--screenshot", "shot.png"}, "cannot be used with --headless"},
        {{"--config", ""}, "--config needs a file name"},
        {{"--report", ""}, "--report needs a file name"},
        {{"--window", "540"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "10x960"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "540x-960"}, "--window needs WIDTHxHEIGHT"},
        {{"--screenshot-every", "10"}, "--screenshot-every needs --screenshot"},
        {{"--screenshot", "s.png", "--screenshot-every", "0"}, "--screenshot-every 0 would stop"},
        {{"--newcomer"}, "add --autoplay"},
        {{"--headless", "--start-time", "2026-13-01T09:00:00"}, "--start-time needs a local date and time"},
        {{"--headless", "--start-time", "2026-01-05 09:00"}, "--start-time needs a local date and time"},
        {{"--headless", "--start-time", "tomorrow"}, "--start-time needs a local date and time"},
        {{"--start-time", "2026-01-05T23:59:00"}, "--start-time needs --headless"},
        {{"--bogus"}, "--bogus"},
        {{"--seed"}, "--seed"},
    };
    for (const Row& row : rows) {
        std::string line;
        for (const std::string& a : row.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const CommandLine parsed = Parse(row.args);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, app::kUsageExitCode);
        EXPECT_NE(parsed.err.find("morphlet: "), std::string::npos) << parsed.err;
        EXPECT_NE(parsed.err.find(row.reason), std::string::npos) << parsed.err;
        // The largest double is about 1.8e308, so these digits in a message would mean that it
        // printed a raw bound.
        EXPECT_EQ(parsed.err.find("308"), std::string::npos) << parsed.err;
        EXPECT_LT(parsed.err.size(), 240u) << parsed.err;
        EXPECT_TRUE(parsed.out.empty());
    }
}

TEST(CommandLineTest, AGoodLineGivesItsOptions) {
    const CommandLine parsed = Parse({"--headless",    "--autoplay",
                                      "--skill",       "1",
                                      "--seed",        "18446744073709551615",
                                      "--levels",      "3",
                                      "--frames",      "20",
                                      "--max-seconds", "12.5",
                                      "--report",      "-",
                                      "--data-dir",    "/tmp/d",
                                      "--config",      "/tmp/c.json",
                                      "--offline",     "--verbose",
                                      "--start-time",  "2026-02-28T23:59:30"});
    ASSERT_TRUE(parsed.options) << parsed.err;
    const app::AppOptions& o = *parsed.options;
    EXPECT_TRUE(o.headless && o.autoplay && o.offline && o.verbose);
    EXPECT_EQ(o.skill, 1.f);
    // The largest 64-bit value, 2^64-1; it would not come through a signed integer or a double
    // unchanged.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.levels, 3);
    EXPECT_EQ(o.frames, 20);
    EXPECT_EQ(o.maxSeconds, 12.5f);
    EXPECT_EQ(o.reportPath, "-");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.configPath, "/tmp/c.json");
    // The options hold the start time as calendar seconds, so the expected date is converted the
    // same way. The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(o.startTime, (game::LocalDateTime{2026, 2, 28, 23, 59, 30}.CalendarSeconds()));
    EXPECT_TRUE(parsed.err.empty());

    // A second line is needed because --screenshot is refused together with --headless. --newcomer
    // is accepted here only because --autoplay is there too.
    const CommandLine shots = Parse({"--screenshot", "run.png", "--screenshot-every", "30", "--window",
                                     "1080x1920", "--autoplay", "--newcomer"});
    ASSERT_TRUE(shots.options) << shots.err;
    EXPECT_EQ(shots.options->screenshotEvery, 30);
    EXPECT_EQ(shots.options->windowWidth, 1080);
    EXPECT_EQ(shots.options->windowHeight, 1920);
    EXPECT_TRUE(shots.options->newcomer);

    // Left out: the defaults, with no limit.
    const CommandLine bare = Parse({});
    ASSERT_TRUE(bare.options);
    EXPECT_EQ(bare.options->seed, 1u);
    EXPECT_EQ(bare.options->skill, 0.9f);
    // A typed 0 is refused for levels and frames, so a 0 in the options can only mean that the
    // option was left out.
    EXPECT_EQ(bare.options->levels, 0);
    EXPECT_EQ(bare.options->frames, 0);
    EXPECT_EQ(bare.options->windowWidth, 540);
    EXPECT_EQ(bare.options->windowHeight, 960);
    EXPECT_FALSE(bare.options->newcomer);
    EXPECT_FALSE(bare.options->verbose);
    EXPECT_FALSE(bare.options->startTime);
}

TEST(CommandLineTest, HelpAndVersionPrintAndExitCleanly) {
    struct Row {
        const char* arg;
        const char* shows;
    };
    // --help appears twice to look for two different option names in its text. The version is
    // joined to the text as adjacent string literals, so the build must define it as a quoted
    // string.
    for (const Row& row : {Row{"--help", "--data-dir"}, Row{"--help", "--verbose"},
                           Row{"--version", "morphlet " MORPHLET_VERSION}}) {
        SCOPED_TRACE(row.arg);
        const CommandLine parsed = Parse({row.arg});
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 0);
        EXPECT_NE(parsed.out.find(row.shows), std::string::npos) << parsed.out;
        EXPECT_TRUE(parsed.err.empty());
    }
}

}  // namespace
