/*
 * Turns comma-separated text into checked lists of numbers. Both list parsers split the text, then
 * parse and check one item at a time; the first bad item ends the work with an empty list and a
 * message saying what was refused. Whole numbers may also come as ranges, which are expanded in
 * place.
 */
#include "app/balance/NumberList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

namespace balance {
namespace {

// Empty pieces are kept, so "1,,3" gives "1", "" and "3", and the number parsers then refuse the
// empty one. Empty text gives one empty item.
std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

std::optional<double> ParseDecimal(const std::string& text) {
    if (text.empty() || text[0] == '+') return std::nullopt;
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads words such as "inf" and "nan". A NaN would pass both bound comparisons
    // in ParseDecimalList, so it has to stop here.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<uint64_t> ParseWhole(const std::string& text) {
    if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

WholeList ParseWholeList(const std::string& text, uint64_t low, uint64_t high, size_t maxCount) {
    WholeList list;
    std::unordered_set<uint64_t> seen;
    const std::string bounds = fmt::format("whole numbers from {} to {}", low, high);
    for (const std::string& item : Items(text)) {
        // The search starts at the second character, so "-5" is not split as a range but refused
        // by ParseWhole for its sign. In "1-2-3" the last part is "2-3", which is refused too.
        const size_t dash = item.find('-', 1);
        const std::string firstText = item.substr(0, dash);
        const std::string lastText = dash == std::string::npos ? firstText : item.substr(dash + 1);
        const auto first = ParseWhole(firstText);
        const auto last = ParseWhole(lastText);
        if (!first || !last) {
            list.error = fmt::format("'{}' is not a number or a range such as 1-20 ({})", item, bounds);
            return {{}, list.error};
        }
        if (*first < low || *last > high || *first > high || *last < low) {
            list.error = fmt::format("'{}' is out of bounds ({})", item, bounds);
            return {{}, list.error};
        }
        if (*first > *last) {
            list.error = fmt::format("the range '{}' runs backwards", item);
            return {{}, list.error};
        }
        // The width is tested alone first because adding a huge one to the size could wrap around.
        // With maxCount 20 and 15 values held, "1-5" passes (15 + 4 = 19) and "1-6" does not.
        if (*last - *first >= maxCount || list.values.size() + (*last - *first) >= maxCount) {
            list.error = fmt::format("'{}' gives more than {} values", text, maxCount);
            return {{}, list.error};
        }
        // The end is tested after the push: with `v <= *last` a range ending at the largest
        // uint64_t would never stop.
        for (uint64_t v = *first;; ++v) {
            if (!seen.insert(v).second) {
                list.error = fmt::format("{} is given twice", v);
                return {{}, list.error};
            }
            list.values.push_back(v);
            if (v == *last) break;
        }
    }
    return list;
}

DecimalList ParseDecimalList(const std::string& text, double low, double high, size_t maxCount) {
    DecimalList list;
    for (const std::string& item : Items(text)) {
        const auto value = ParseDecimal(item);
        if (!value || *value < low || *value > high) {
            list.error = fmt::format("'{}' is not a number from {} to {}", item, low, high);
            return {{}, list.error};
        }
        // Values are compared, not texts, so "0.5,0.50" is refused as a repeat.
        if (std::find(list.values.begin(), list.values.end(), *value) != list.values.end()) {
            list.error = fmt::format("{} is given twice", item);
            return {{}, list.error};
        }
        if (list.values.size() == maxCount) {
            list.error = fmt::format("'{}' gives more than {} values", text, maxCount);
            return {{}, list.error};
        }
        list.values.push_back(*value);
    }
    return list;
}

}  // namespace balance
