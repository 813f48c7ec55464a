/*
 * Checks the small helpers for clock text, day changes and random gold, together with the
 * date-time type that the day check reads its moments through. Most tests walk a table of inputs
 * and expected results, with the failing row named in the message. The day-change fixture puts a
 * fixed moment in place of the process-wide clock and takes it out again after each test. The
 * remaining tests use plain values, a seeded random generator or the current time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/flow/Helper.h"
#include "game/flow/LocalDateTime.h"

namespace {

using game::Helper;
using game::LocalDateTime;

// Without the letters both functions give the same colon form. With them the same pair reads as
// minutes and seconds in one and as hours and minutes in the other, so 3 and 45 become 03M 45S or
// 03H 45M. Padding is a minimum width: 100 and 250 stay whole and nothing carries over.
TEST(HelperTest, FormatTimePadsBelowTenAndUsesLettersWhenAsked) {
    const struct {
        int a, b;
        bool special;
        const char* time;
        const char* timeIgnoreSecond;
    } cases[] = {
        {5, 7, false, "05:07", "05:07"},         {12, 30, true, "12M 30S", "12H 30M"},
        {3, 45, true, "03M 45S", "03H 45M"},     {0, 0, false, "00:00", "00:00"},
        {9, 9, true, "09M 09S", "09H 09M"},      {10, 10, false, "10:10", "10:10"},
        {100, 250, false, "100:250", "100:250"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Helper::FormatTime(c.a, c.b, c.special), c.time);
        EXPECT_EQ(Helper::FormatTimeIgnoreSecond(c.a, c.b, c.special), c.timeIgnoreSecond);
    }
}

class CheckNewDayTest : public ::testing::Test {
protected:
    // The clock is static, so one left set here would still answer in later tests of the same
    // process.
    void TearDown() override { LocalDateTime::SetClock(nullptr); }
    static void SetNow(const char* text) {
        // The parse result is dereferenced unchecked, so the text must be in the stored form.
        LocalDateTime now = *LocalDateTime::Parse(text);
        // The moment is captured by value because the local is gone by the time the clock is
        // asked.
        LocalDateTime::SetClock([now] { return now; });
    }
};

// The calendar date decides, not the time elapsed: 23:59 to 00:00 is one minute and a new day,
// while 00:01 to 23:59 the same day is almost 24 hours and is not. Stored text that cannot be read
// counts as a new day.
TEST_F(CheckNewDayTest, ANewDayBeginsAtTheMidnightAfterTheStoredMoment) {
    const struct {
        const char* stored;
        const char* now;
        bool newDay;
    } cases[] = {
        {"", "2024-05-10T12:00:00", true},
        {"yesterday", "2024-05-10T12:00:00", true},
        {"2024-05-10 12:00:00", "2024-05-10T12:00:00", true},  // not our form: unreadable
        {"2024-02-30T10:00:00", "2024-05-10T12:00:00", true},  // no such date
        {"2024-05-09T23:59:00", "2024-05-10T00:00:00", true},
        {"2024-05-10T00:01:00", "2024-05-10T23:59:00", false},
        {"2024-05-10T00:00:00", "2024-05-10T23:59:59", false},
        {"2024-05-10T18:00:00", "2024-05-11T00:00:00", true},
        {"2024-05-08T09:00:00", "2024-05-10T08:00:00", true},
        {"2024-05-11T09:00:00", "2024-05-10T08:00:00", false},  // a clock set back
        {"2024-02-28T22:00:00", "2024-02-29T00:00:00", true},
        {"2023-12-31T23:30:00", "2024-01-01T00:00:00", true},
        {"2024-01-31T23:00:00", "2024-01-31T23:30:00", false},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(Helper::CheckNewDay(c.stored, false), c.newDay) << c.stored << " at " << c.now;
        EXPECT_EQ(Helper::CheckNewDay(c.stored, true), c.newDay) << "isUnbiasedTime has no effect";
    }
}

TEST(LocalDateTimeTest, TheStoredFormParsesBackExactlyAndNothingElseParses) {
    for (const char* text : {"2024-02-29T23:59:59", "1999-01-01T00:00:00", "2100-12-31T12:34:56"}) {
        auto parsed = LocalDateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToString(), text);
        EXPECT_EQ(LocalDateTime::FromCalendarSeconds(parsed->CalendarSeconds()), *parsed);
    }
    for (const char* text : {"", "2024-02-29", "2023-02-29T10:00:00", "2024-13-01T10:00:00",
                             "2024-01-01T24:00:00", "2024-01-01T10:60:00", "2024-01-01t10:00:00",
                             "2024-01-01T10:00:00Z", "+024-01-01T10:00:00", "5/10/2024 10:00:00 AM"})
        EXPECT_FALSE(LocalDateTime::Parse(text)) << text;
    // The system clock's answer is in the same form.
    EXPECT_TRUE(LocalDateTime::Parse(Helper::NowText()));
}

// Calendar seconds count from 1970-01-01 with every day 86400 s, before that year too, across leap
// days and century years, and read back as the same moment.
TEST(LocalDateTimeTest, CalendarSecondsRoundTripAcrossLeapDaysAndTheEpoch) {
    // The last second of 1969 is -1, so the count must not stop at zero or lose the borrow into
    // the previous day.
    const struct {
        const char* text;
        int64_t seconds;
    } cases[] = {
        {"1970-01-01T00:00:00", 0},
        {"1969-12-31T23:59:59", -1},
        {"2000-02-29T12:00:00", 951825600},
        {"2100-03-01T00:00:00", 4107542400},
        {"2026-12-31T23:59:59", 1798761599},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<LocalDateTime> t = LocalDateTime::Parse(c.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->CalendarSeconds(), c.seconds);
        EXPECT_EQ(LocalDateTime::FromCalendarSeconds(c.seconds), *t);
    }
    // 2100 divides by 100 but not by 400 and has no 29 February; 2000 divides by 400 and has one.
    EXPECT_FALSE(LocalDateTime::Parse("2100-02-29T00:00:00"));
    EXPECT_TRUE(LocalDateTime::Parse("2000-02-29T00:00:00"));
}

TEST(HelperTest, RandomGoldRewardCoversOneHundredTo249) {
    engine::Random::InitState(7);
    // Both start outside the expected range, so the first draw replaces them.
    int low = 1000, high = 0;
    // With 150 possible values, 5000 draws are enough to meet both ends, and the fixed seed
    // repeats the same sequence.
    for (int i = 0; i < 5000; ++i) {
        int gold = Helper::GetRandomGoldReward();
        low = std::min(low, gold);
        high = std::max(high, gold);
    }
    EXPECT_EQ(low, 100);
    EXPECT_EQ(high, 249);
}

}  // namespace
