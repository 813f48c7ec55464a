#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balance {

// Lists of the command line: "1-60", "7", "1,3,10-12" for whole numbers, "0.5,0.8,1" for skills.
// Each parse gives the values or, in `error`, why the text was refused.
struct WholeList {
    std::vector<uint64_t> values;  // in the order given, ranges expanded
    std::string error;
};
// Whole numbers from `low` to `high`, at most `maxCount` of them, none twice.
WholeList ParseWholeList(const std::string& text, uint64_t low, uint64_t high, size_t maxCount);

struct DecimalList {
    std::vector<double> values;
    std::string error;
};
// Decimal numbers from `low` to `high`, none twice.
DecimalList ParseDecimalList(const std::string& text, double low, double high, size_t maxCount);

// The whole text as a whole number, or nothing: no signs, spaces or trailing letters.
std::optional<uint64_t> ParseWhole(const std::string& text);

}  // namespace balance
