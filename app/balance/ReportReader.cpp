/*
 * Turns a game's JSON report into one BalanceRow per level entry. Read loads the file and hands
 * its text to Parse, which checks the outer shape and then converts the entries in order. The
 * field helpers throw Missing when something required is absent or of the wrong type, and Parse
 * turns that into an error text naming the entry. One bad entry discards the rows already read, so
 * a caller gets the whole report or none of it.
 */
#include "app/balance/ReportReader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace balance {
namespace {

using nlohmann::json;

// Thrown by the field helpers and caught in Parse. `what` finishes the sentence "level entry 3 of
// the report lacks ...", so it has to be worded as a noun phrase.
struct Missing {
    std::string what;
};

int WholeField(const json& level, const char* key) {
    const auto it = level.find(key);
    if (it == level.end() || !it->is_number_integer()) throw Missing{fmt::format("a whole number '{}'", key)};
    return it->get<int>();
}

// Accepts whole numbers as well, so a time written as 12 instead of 12.0 is still read.
double NumberField(const json& level, const char* key) {
    const auto it = level.find(key);
    if (it == level.end() || !it->is_number()) throw Missing{fmt::format("a number '{}'", key)};
    return it->get<double>();
}

// A {name: whole number} object; absent reads as empty.
std::map<std::string, int> Counts(const json& level, const char* key) {
    std::map<std::string, int> out;
    const auto it = level.find(key);
    if (it == level.end() || it->is_null()) return out;
    // Absent and null both mean empty, but a value of another type is refused rather than ignored.
    if (!it->is_object()) throw Missing{fmt::format("an object '{}'", key)};
    for (const auto& [name, value] : it->items()) {
        if (!value.is_number_integer()) throw Missing{fmt::format("whole numbers in '{}'", key)};
        out[name] = value.get<int>();
    }
    return out;
}

BalanceRow Row(const json& level) {
    // Has to come first, as the lookups below expect an object.
    if (!level.is_object()) throw Missing{"an object"};
    BalanceRow row;
    row.level = WholeField(level, "display_level");
    const auto result = level.find("result");
    if (result == level.end() || !result->is_string()) throw Missing{"a text 'result'"};
    row.result = result->get<std::string>();
    row.deaths = WholeField(level, "deaths");
    row.revives = WholeField(level, "revives");
    row.simSeconds = NumberField(level, "sim_seconds");
    row.gold = WholeField(level, "gold_after");
    row.coins = WholeField(level, "coins");
    row.players = WholeField(level, "players");
    const auto finish = level.find("reached_finish");
    // Optional, unlike the fields around it: absent or not a boolean reads as false.
    row.reachedFinish = finish != level.end() && finish->is_boolean() && finish->get<bool>();
    const auto ads = level.find("ads");
    if (ads == level.end() || !ads->is_object()) throw Missing{"an object 'ads'"};
    row.adsRewarded = WholeField(*ads, "rewarded");
    row.adsInterstitial = WholeField(*ads, "interstitial");
    row.adsBanner = WholeField(*ads, "banner");
    // Reports of older games lack what follows; they read as nothing of it.
    row.deathTraps = Counts(level, "death_traps");
    row.goldIn = Counts(level, "gold_in");
    row.goldOut = Counts(level, "gold_out");
    row.interstitials = Counts(level, "interstitials");
    // From here to the shop's count, a field that is absent or of another type leaves the row's
    // default in place instead of failing the entry.
    if (const auto it = level.find("speed"); it != level.end() && it->is_number())
        row.speed = it->get<double>();
    if (const auto it = level.find("race"); it != level.end() && it->is_string())
        row.race = it->get<std::string>();
    if (const auto it = level.find("race_margin"); it != level.end() && it->is_number())
        row.raceMargin = it->get<double>();
    if (const auto it = level.find("win_gold"); it != level.end() && it->is_number_integer())
        row.winGold = it->get<int>();
    if (const auto it = level.find("shop_left"); it != level.end() && it->is_number_integer())
        row.shopLeft = it->get<int>();
    if (const auto it = level.find("bought"); it != level.end() && it->is_array())
        for (const json& item : *it) {
            if (!item.is_object()) throw Missing{"an object in 'bought'"};
            // Each item becomes a text of its type and id, such as "hat 3", with "?" for an absent
            // type. The id is required.
            row.bought.push_back(
                fmt::format("{} {}", item.value("type", std::string("?")), WholeField(item, "id")));
        }
    return row;
}

}  // namespace

ReportLevels ReportReader::Parse(const std::string& text) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value that
    // the next line tests.
    const json report = json::parse(text, nullptr, false);
    if (report.is_discarded()) return {{}, "the report is not JSON", {}};
    if (!report.is_object()) return {{}, "the report is not a JSON object", {}};
    const auto levels = report.find("levels");
    if (levels == report.end() || !levels->is_array()) return {{}, "the report has no 'levels' list", {}};
    ReportLevels out;
    // Plays seen so far by level number, kept for the whole report.
    std::unordered_map<int, int> attempts;
    out.profileDescription = report.value("profile_description", std::string());
    double rewardedLength = 0.0, interstitialLength = 0.0;
    if (const auto lengths = report.find("ad_lengths"); lengths != report.end() && lengths->is_object()) {
        rewardedLength = lengths->value("rewarded", 0.0);
        interstitialLength = lengths->value("interstitial", 0.0);
    }
    for (size_t i = 0; i < levels->size(); ++i) {
        try {
            BalanceRow row = Row((*levels)[i]);
            row.entry = int(i);
            // The report gives ad lengths once for all entries. With 30 and 15 seconds, two
            // rewarded ads and one interstitial make 2 * 30 + 15 = 75. Banners add no time, and
            // without the lengths the sum is 0.
            row.adSeconds = row.adsRewarded * rewardedLength + row.adsInterstitial * interstitialLength;
            // Numbers the plays of a level from 1 in report order: levels 3, 3, 4 get attempts 1,
            // 2, 1. This relies on the entries being visited in order.
            row.attempt = ++attempts[row.level];
            out.rows.push_back(std::move(row));
        } catch (const Missing& missing) {
            return {{}, fmt::format("level entry {} of the report lacks {}", i, missing.what), {}};
        } catch (const json::exception&) {
            return {{}, fmt::format("level entry {} of the report has a number out of range", i), {}};
        }
    }
    return out;
}

ReportLevels ReportReader::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "the game wrote no report", {}};
    // An empty file is not caught here; its empty text is refused by Parse as not being JSON.
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {{}, "the report cannot be read", {}};
    return Parse(text.str());
}

}  // namespace balance
