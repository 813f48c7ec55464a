// A headless run's local clock starts at a fixed moment: the same command gives the same report at
// any hour and in any time zone, and --start-time moves the moment.
#include <gtest/gtest.h>

#include <time.h>

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

#include "Program.h"
#include "TempDir.h"

namespace {

// A time zone in which the local clock reads hh:mm now.
std::string ZoneWhereItIsNow(int hour, int minute) {
    const time_t now = time(nullptr);
    tm utc{};
    gmtime_r(&now, &utc);
    const int ahead = ((hour * 60 + minute) - (utc.tm_hour * 60 + utc.tm_min) + 2 * 1440) % 1440;
    // POSIX zones count west of Greenwich as positive: local = UTC + ahead.
    return fmt::format("ZZZ-{:02}:{:02}", ahead / 60, ahead % 60);
}

// The report of ten levels of the pilot, played by the game program in time zone `zone`, without
// the wall time. Ten levels are the first five minutes of a run: starting at 23:57 they cross local
// midnight.
std::string Report(const std::string& zone, const std::string& startTime = "") {
    const test_support::TempDir dir("morphlet-clock");
    std::vector<std::string> args{
        "/usr/bin/env", "TZ=" + zone, MORPHLET_BINARY,  "--headless", "--autoplay",           "--levels",
        "10",           "--data-dir", dir.File("data"), "--report",   dir.File("report.json")};
    if (!startTime.empty()) args.insert(args.end(), {"--start-time", startTime});
    test_support::Program game(args);
    game.ReadRest();
    EXPECT_EQ(game.Wait(), 0);
    std::ifstream in(dir.File("report.json"));
    std::string line, kept;
    while (std::getline(in, line))
        if (line.find("\"wall_ms\"") == std::string::npos) kept += line + "\n";
    return kept;
}

TEST(HeadlessClockTest, TheSameCommandGivesTheSameReportAtAnyHourInAnyZone) {
    const std::string noon = Report(ZoneWhereItIsNow(12, 0));
    ASSERT_FALSE(noon.empty());
    // Compared whole, but only a line's worth is printed when they differ.
    EXPECT_TRUE(Report("UTC") == noon);
    EXPECT_TRUE(Report(ZoneWhereItIsNow(23, 57)) == noon);  // would cross midnight on the real clock

    // A start just before midnight refills the daily allowances during the run.
    EXPECT_FALSE(Report("UTC", "2026-01-05T23:57:00") == noon);
}

}  // namespace
