#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// Every purchase the store delivered in this run, for the command line's --report.
class PurchaseReport {
public:
    struct Entry {
        std::string pack;  // "NO_ADS_BASIC", or "NONE" for a product of no pack
        std::string transaction;
        bool granted = false;
    };

    static void Record(Entry entry);
    static const std::vector<Entry>& Entries();
    static nlohmann::ordered_json ToJson();
    static void Clear();
};

}  // namespace game
