/*
 * Builds the settings a run starts with. Load reads the example file, then the player's file, lays
 * the second over the first with MergeOver and passes the result to engine::Settings. Faults the
 * run can survive are logged; only those of a file named on the command line come back as text.
 * ApplyIdentity reads from engine::Settings, so it belongs after Load.
 */
#include "app/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/net/Application.h"

namespace app {
namespace {

// Missing is kept apart from Broken because an absent default file is normal and merely logged,
// while a broken one is logged as an error.
enum class Read { Ok, Missing, Broken };

// The parser's own words without its exception tag: "parse error at line 3, column 5: ...".
std::string ParseFault(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    const size_t tag = what.find("] ");
    return tag == std::string::npos ? what : what.substr(tag + 2);
}

Read ReadJson(const std::string& path, nlohmann::json& out, std::string& fault) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        fault = "does not exist";
        return Read::Missing;
    }
    std::ifstream in(path);
    // On Linux a folder can be opened as a stream without an error, so folders are turned away
    // explicitly.
    if (!in || std::filesystem::is_directory(path, ec)) {
        fault = "cannot be read";
        return Read::Broken;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        out = nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        fault = "does not parse: " + ParseFault(e);
        return Read::Broken;
    }
    // Valid JSON such as a bare list or number is refused too, since merging goes key by key.
    if (!out.is_object()) {
        fault = "holds no JSON object";
        return Read::Broken;
    }
    return Read::Ok;
}

const char* Kind(const nlohmann::json& v) {
    if (v.is_object()) return "a group of settings";
    if (v.is_array()) return "a list";
    if (v.is_string()) return "text";
    if (v.is_boolean()) return "true or false";
    if (v.is_number()) return "a number";
    return "empty";
}

// A null default accepts a value of any type. Numbers are compared as one kind because the JSON
// library gives integers and fractions different types: without this, 1 could not replace 0.5.
bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_null()) return true;
    if (a.is_number()) return b.is_number();
    return a.type() == b.type();
}

// Text of 41 bytes or more becomes its first 37 plus three dots, 40 in all.
std::string Shorten(const nlohmann::json& v) {
    std::string text = v.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

}  // namespace

std::string SettingsFile::ExamplePath() {
    return std::string(MORPHLET_CONTENT_DIR) + "/config.example.json";
}

// Starts from a copy of the defaults, so whatever the overlay omits or gets wrong keeps its
// default. `at` carries the dotted path down the recursion: "instant" inside "ads" is reported as
// "ads.instant".
nlohmann::json SettingsFile::MergeOver(const nlohmann::json& defaults, const nlohmann::json& overlay,
                                       std::vector<std::string>& faults, const std::string& at) {
    nlohmann::json merged = defaults;
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        const std::string key = at.empty() ? it.key() : at + "." + it.key();
        auto base = defaults.find(it.key());
        if (base == defaults.end()) {
            merged[it.key()] = *it;  // a setting the example does not know is kept as written
        } else if (base->is_object() && it->is_object()) {
            merged[it.key()] = MergeOver(*base, *it, faults, key);
        } else if (SameKind(*base, *it)) {
            // A list replaces the default list whole; its items are neither merged nor checked.
            merged[it.key()] = *it;
        } else {
            faults.push_back(fmt::format("{} should be {}, not {}", key, Kind(*base), Shorten(*it)));
        }
    }
    return merged;
}

std::string SettingsFile::Load(const std::string& path, bool named) {
    nlohmann::json example = nlohmann::json::object();
    std::string fault;
    if (ReadJson(ExamplePath(), example, fault) != Read::Ok) {
        engine::Debug::LogError(fmt::format("the example settings {} {}", ExamplePath(), fault));
        // ReadJson may have stored a value that is not an object, so the base is reset. With an
        // empty base, each key of the player's file is unknown and is taken as written, without a
        // type check.
        example = nlohmann::json::object();
    }

    nlohmann::json mine;
    switch (ReadJson(path, mine, fault)) {
        case Read::Missing:
            if (named) return fmt::format("the settings file {} {}", path, fault);
            engine::Debug::Log(fmt::format("no settings file at {}: using the example settings", path));
            engine::Settings::LoadFromJson(example);
            return {};
        case Read::Broken:
            if (named) return fmt::format("the settings file {} {}", path, fault);
            engine::Debug::LogError(
                fmt::format("the settings file {} {}; using the example settings", path, fault));
            engine::Settings::LoadFromJson(example);
            return {};
        case Read::Ok:
            break;
    }
    std::vector<std::string> faults;
    nlohmann::json merged = MergeOver(example, mine, faults);
    for (const std::string& f : faults)
        engine::Debug::LogWarning(fmt::format("settings file {}: {}; using the default", path, f));
    engine::Settings::LoadFromJson(std::move(merged));
    return {};
}

void SettingsFile::ApplyIdentity() {
    const std::string id = engine::Settings::GetString("app.package_id");
    // A refused identifier costs only a warning. Shorten receives the text as JSON, so the message
    // shows it in quotes and an empty one stays visible.
    if (!engine::Application::SetIdentifier(id))
        engine::Debug::LogWarning(fmt::format(
            "setting app.package_id {} is not a package identifier (like com.example.game); the store page "
            "cannot be opened",
            Shorten(id)));
}

}  // namespace app
