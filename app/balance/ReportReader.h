#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceRow.h"

namespace balance {

// The level entries of one game's --report, in the order played.
struct ReportLevels {
    std::vector<BalanceRow> rows;    // seed, skill and command are left for the caller
    std::string error;               // why the report could not be read; rows are empty then
    std::string profileDescription;  // what the pilot's kind of player does, as the game says
};

class ReportReader {
public:
    static ReportLevels Parse(const std::string& text);
    static ReportLevels Read(const std::string& path);
};

}  // namespace balance
