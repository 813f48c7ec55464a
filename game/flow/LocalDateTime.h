#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A wall-clock moment of the device's local time. Stored as "YYYY-MM-DDTHH:MM:SS" (ISO 8601 without
// zone): one fixed text form, whatever the device's culture, that parses back exactly.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    std::string ToString() const;
    static std::optional<LocalDateTime> Parse(std::string_view text);

    // Seconds on the local calendar (every day 86400 s), for comparing wall-clock moments.
    int64_t CalendarSeconds() const;
    LocalDateTime Midnight() const { return {year, month, day, 0, 0, 0}; }
    static LocalDateTime FromCalendarSeconds(int64_t seconds);

    bool operator==(const LocalDateTime&) const = default;

    // The current local time. The clock can be replaced (tests, tools); an empty one restores the system's.
    static LocalDateTime Now();
    static void SetClock(std::function<LocalDateTime()> clock);
};

}  // namespace game
