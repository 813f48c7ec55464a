/*
 * Converts local calendar times between separate fields, a fixed 19-character text and a count of
 * seconds, and supplies the current time from a replaceable clock or else the system. The count
 * treats the fields as if they were UTC, so it serves for differences between calendar times but
 * is not a real Unix time.
 */
#include "game/flow/LocalDateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace game {
namespace {

std::function<LocalDateTime()>& Clock() {
    static std::function<LocalDateTime()> clock;
    return clock;
}

// The calendar day of a moment, on the proleptic Gregorian calendar.
std::chrono::year_month_day Date(const LocalDateTime& t) {
    return std::chrono::year(t.year) / std::chrono::month(unsigned(t.month)) /
           std::chrono::day(unsigned(t.day));
}

// Does not check the length, so the caller must do it first. Signs and spaces fail like any other
// non-digit.
bool ReadNumber(std::string_view text, size_t at, size_t width, int& out) {
    out = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

LocalDateTime SystemNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0. A leap second of 60 is held at 59,
    // since Parse rejects anything higher.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)};
}

}  // namespace

std::string LocalDateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    LocalDateTime t;
    if (!ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) ||
        !ReadNumber(text, 8, 2, t.day) || !ReadNumber(text, 11, 2, t.hour) ||
        !ReadNumber(text, 14, 2, t.minute) || !ReadNumber(text, 17, 2, t.second))
        return std::nullopt;
    // Digits alone do not make a date: 2023-02-29 is refused here, while 2024-02-29 passes.
    if (!Date(t).ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

int64_t LocalDateTime::CalendarSeconds() const {
    const std::chrono::sys_seconds at = std::chrono::sys_days(Date(*this)) + std::chrono::hours(hour) +
                                        std::chrono::minutes(minute) + std::chrono::seconds(second);
    return at.time_since_epoch().count();
}

LocalDateTime LocalDateTime::FromCalendarSeconds(int64_t seconds) {
    const std::chrono::sys_seconds at{std::chrono::seconds(seconds)};
    // Rounds down even below zero, so the time of day is never negative: -1 gives
    // 1969-12-31T23:59:59.
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(at - day);
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

LocalDateTime LocalDateTime::Now() {
    // An empty function, the initial state or one passed to SetClock, selects the system time.
    return Clock() ? Clock()() : SystemNow();
}

void LocalDateTime::SetClock(std::function<LocalDateTime()> clock) {
    Clock() = std::move(clock);
}

}  // namespace game
