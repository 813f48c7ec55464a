/*
 * Turns pairs of numbers into short time text, draws a random gold amount and tells whether a
 * stored moment belongs to an earlier day. NowText writes the form that CheckNewDay later parses.
 */
#include "game/flow/Helper.h"

#include "engine/core/Random.h"
#include "game/flow/LocalDateTime.h"

namespace game {
namespace {

// Pads both parts to two digits: 5 and 7 give 05:07, or 05M 07S with the letters M and S.
std::string TwoPart(int first, int second, bool isSpaceSpecial, const char* firstLetter,
                    const char* secondLetter) {
    std::string out = first < 10 ? "0" : "";
    out += std::to_string(first);
    out += isSpaceSpecial ? std::string(firstLetter) + " " : ":";
    if (second <= 9) out += '0';
    out += std::to_string(second);
    if (isSpaceSpecial) out += secondLetter;
    return out;
}

}  // namespace

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
    return TwoPart(minute, second, isSpaceSpecial, "M", "S");
}

std::string Helper::FormatTimeIgnoreSecond(int hour, int minute, bool isSpaceSpecial) {
    return TwoPart(hour, minute, isSpaceSpecial, "H", "M");
}

int Helper::GetRandomGoldReward() {
    return engine::Random::Range(100, 250);
}

bool Helper::CheckNewDay(std::string_view stringTimeCheck, bool /*isUnbiasedTime*/) {
    if (stringTimeCheck.empty()) return true;
    auto stored = LocalDateTime::Parse(stringTimeCheck);
    if (!stored) return true;
    // Counting from the stored day's midnight makes 23:59 roll over a minute later, not a day
    // later.
    const int64_t midnight = stored->Midnight().CalendarSeconds();
    return LocalDateTime::Now().CalendarSeconds() - midnight >= 86400;
}

std::string Helper::NowText() {
    return LocalDateTime::Now().ToString();
}

}  // namespace game
