/*
 * Serves configuration values from two separate sources, each read with a default for when the
 * value is missing or unusable. The Get...Config methods ask the remote configuration SDK and
 * answer with defaults until RemoteConfigFirebaseInit has finished setting it up. The
 * Playfab...Config methods read playfabConfig, a table of strings filled from the cached copy at
 * init and replaced by OnLoadConfig. FetchData asks the SDK for newer values, and FetchComplete
 * activates them if the SDK reports success. Numbers from both sources pass through the same
 * strict parsers.
 */
#include "game/services/BriskoRemoteConfig.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/GameService.h"
#include "platform/sdk/api/IRemoteConfigSdk.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

using engine::Debug;

bool BriskoRemoteConfig::isInit = false;
bool BriskoRemoteConfig::InitSuccess = false;
std::map<std::string, std::string> BriskoRemoteConfig::playfabConfig;

namespace {

constexpr std::chrono::hours kCacheExpiration{3};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars does not accept a leading plus, so "+5" is cut to "5". In "+-5" the plus stays,
    // which makes the parse fail instead of yielding -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number. "12abc" stops early and "3.0" stops at the point, while
    // "3000000000" does not fit an int; all three give no value, and callers fall back to their
    // default.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Decimal numbers only: no hexadecimal, and no "nan" or "inf", which would poison every sum.
std::optional<float> ParseFloat(std::string_view text) {
    text = Trimmed(text);
    float value = 0.f;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Each test has its own case: "0x10" is read as 0 and stops at the x, so the end check rejects
    // it, whereas "inf" is read to its end and only isfinite turns it away. "1.5" and "15e-1" both
    // pass.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string LocalText(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // localtime_r writes into the struct given here and not into the buffer that localtime shares
    // between callers.
    localtime_r(&seconds, &local);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", local);
}

}  // namespace

void BriskoRemoteConfig::SetSdk(IRemoteConfigSdk* sdk) {
    PlatformSdks::SetRemoteConfig(sdk);
}

IRemoteConfigSdk* BriskoRemoteConfig::Sdk() {
    return PlatformSdks::RemoteConfig();
}

void BriskoRemoteConfig::Reset() {
    isInit = false;
    InitSuccess = false;
    playfabConfig.clear();
    PlatformSdks::SetRemoteConfig(nullptr);
}

bool BriskoRemoteConfig::Ready(const std::string& key) {
    // The order matters: the SDK is not asked for keys before its setup has completed, and the
    // null check protects the call after it.
    return InitSuccess && Sdk() && Sdk()->HasKey(key);
}

std::string BriskoRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    return Ready(key) ? Sdk()->GetString(key) : defaultValue;
}

bool BriskoRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
    if (!Ready(key)) return defaultValue;
    // A key can exist and still not hold a boolean; GetBool then has no value and the default
    // applies.
    return Sdk()->GetBool(key).value_or(defaultValue);
}

int BriskoRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
    if (!Ready(key)) return defaultValue;
    // The number is taken as text and parsed here, so a malformed value gives the caller's
    // default.
    return ParseInt(Sdk()->GetString(key)).value_or(defaultValue);
}

float BriskoRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
    if (!Ready(key)) return defaultValue;
    return ParseFloat(Sdk()->GetString(key)).value_or(defaultValue);
}

void BriskoRemoteConfig::RemoteConfigFirebaseInit() {
    if (isInit) return;
    // Set at the start, so a second call does nothing even if the setup is still under way or
    // there was no SDK the first time. InitSuccess is the flag that tells whether values can be
    // read.
    isInit = true;
    if (IRemoteConfigSdk* sdk = Sdk()) {
        sdk->SetDefaultsAsync({}, [] {
            Debug::Log("RemoteConfig configured and ready!");
            InitSuccess = true;
        });
    } else {
        Debug::LogWarning("RemoteConfig: no remote-configuration SDK; every value is its default");
    }
    std::string cached = engine::PlayerPrefs::GetString("CONFIG_CACHED", "");
    if (cached.empty()) return;
    try {
        auto j = nlohmann::json::parse(cached);
        // The table is built aside because get<std::string> throws on a value that is not a
        // string. With {"a":"1","b":2} the exception comes at "b", and playfabConfig stays as it
        // was instead of being half filled.
        std::map<std::string, std::string> table;
        for (auto& [k, v] : j.items())
            table[k] = v.get<std::string>();
        playfabConfig = std::move(table);
    } catch (const std::exception& ex) {
        Debug::LogError(ex.what());
    }
}

void BriskoRemoteConfig::FetchData() {
    Debug::Log("Fetching data...");
    IRemoteConfigSdk* sdk = Sdk();
    if (!sdk) {
        // Goes through FetchComplete even without an SDK, so that whatever waits for the service's
        // flag is not left waiting.
        FetchComplete(AsyncOutcome::Faulted);
        return;
    }
    sdk->FetchAsync(kCacheExpiration, [](AsyncOutcome outcome) { FetchComplete(outcome); });
}

void BriskoRemoteConfig::FetchComplete(AsyncOutcome outcome) {
    // Set for every outcome, cancelled and faulted included. It tells that the fetch is over, not
    // that new values arrived.
    if (GameService* service = GameService::Instance()) service->IsLoadRemoteConfigSucces = true;
    switch (outcome) {
        case AsyncOutcome::Canceled:
            Debug::Log("Fetch canceled.");
            break;
        case AsyncOutcome::Faulted:
            Debug::Log("Fetch encountered an error.");
            break;
        case AsyncOutcome::Completed:
            Debug::Log("Fetch completed successfully!");
            break;
    }
    IRemoteConfigSdk* sdk = Sdk();
    if (!sdk) {
        Debug::LogWarning("Fetch failed for unknown reason");
        return;
    }
    // The outcome above is used for logging only. Whether the values are activated depends on the
    // status the SDK itself reports.
    const RemoteConfigInfo info = sdk->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            // Fetched values come into use through activation. info is captured by value because
            // the local is gone if the callback runs after this method returns.
            sdk->ActivateAsync([info](bool) {
                Debug::Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                       LocalText(info.fetchTime)));
            });
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Debug::LogWarning("Fetch throttled until " + LocalText(info.throttledEndTime));
            else
                Debug::LogWarning("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            Debug::Log("Latest Fetch call still pending.");
            break;
    }
}

std::string BriskoRemoteConfig::PlayfabStringConfig(const std::string& key, const std::string& defaultVal) {
    auto it = playfabConfig.find(key);
    // A key present with empty text returns that empty text. The numeric readers below cannot
    // parse it and give their default.
    return it != playfabConfig.end() ? it->second : defaultVal;
}

int BriskoRemoteConfig::PlayfabIntConfig(const std::string& key, int defaultVal) {
    auto it = playfabConfig.find(key);
    return it != playfabConfig.end() ? ParseInt(it->second).value_or(defaultVal) : defaultVal;
}

float BriskoRemoteConfig::PlayfabFloatConfig(const std::string& key, float defaultVal) {
    auto it = playfabConfig.find(key);
    return it != playfabConfig.end() ? ParseFloat(it->second).value_or(defaultVal) : defaultVal;
}

bool BriskoRemoteConfig::PlayfabBoolConfig(const std::string& key, bool defaultVal) {
    auto it = playfabConfig.find(key);
    if (it == playfabConfig.end()) return defaultVal;
    const std::optional<int> value = ParseInt(it->second);
    // Only the number 1 is true: "0" and "2" are false, while "true" is not a number and gives the
    // default.
    return value ? *value == 1 : defaultVal;
}

void BriskoRemoteConfig::OnLoadConfig(const std::optional<std::map<std::string, std::string>>& Data) {
    if (!Data) return;
    Debug::Log("JsonUtilityOnLoadConfig" + nlohmann::json(*Data).dump());
    // The table is replaced, not merged, so keys missing from the new data are gone. An empty map
    // clears it, whereas no data at all leaves the old values in place.
    playfabConfig = *Data;
}

}  // namespace game
