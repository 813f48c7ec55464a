/*
 * Fetches a table of settings over HTTP and serves it in two steps: FetchAsync fills fetched_, and
 * ActivateAsync copies that into active_, which the getters read before falling back to defaults_.
 * Callers of a fetch wait in waiting_ until EndFetch gives them all the same outcome. The cache
 * file carries the active table, the fetch time and the throttle end from one run to the next.
 * Delayed work and web answers check alive_ before they touch the object.
 */
#include "platform/sdk/HttpRemoteConfigSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpDate.h"
#include "engine/net/WebRequests.h"
#include "platform/sdk/StoredNumber.h"

namespace platform {

using engine::Debug;
using game::AsyncOutcome;
using game::FetchFailureReason;
using game::LastFetchStatus;

namespace {

constexpr std::chrono::seconds kDefaultRetryAfter{60};
constexpr std::chrono::seconds kLongestRetryAfter{24 * 3600};
constexpr size_t kMaxCacheBytes = 1 << 20;

// Anything below a millisecond is cut off, so a time read back from the cache can be slightly
// earlier than the one saved.
int64_t ToMs(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromMs(int64_t ms) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}

// A stored moment the clock can hold: from 1970 to the end of year 9999 (the clock counts
// nanoseconds, so a larger count of milliseconds would overflow on the way in).
constexpr int64_t kMaxStoredMs = 253402300799999;
// Checked before FromMs, since the value comes from a file and may be of the wrong type or out of
// range.
bool IsStoredMs(const nlohmann::json& value) {
    return StoredInteger(value, 0, kMaxStoredMs).has_value();
}

// Seconds, or an HTTP date; anything else waits the default.
std::chrono::seconds RetryAfter(const std::string& text, std::chrono::system_clock::time_point now) {
    if (text.empty()) return kDefaultRetryAfter;
    std::chrono::seconds wait = kDefaultRetryAfter;
    // The character is taken as unsigned, because isdigit is undefined for negative values.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
        // Nine digits fit a long on every platform; a longer number is not parsed at all and gets
        // the longest wait. So "120" waits 120 s, while "100000" is parsed and then cut to 86400 s
        // below.
        wait = text.size() > 9 ? kLongestRetryAfter : std::chrono::seconds(std::stol(text));
    } else if (const auto at = engine::ParseHttpDate(text)) {
        wait = std::chrono::duration_cast<std::chrono::seconds>(*at - now);
    }
    // A date already past gives a negative wait, which becomes zero here.
    return std::clamp(wait, std::chrono::seconds(0), kLongestRetryAfter);
}

std::string Lowered(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Loading the cache here means the getters can answer from the last run's table before any fetch
// is made.
HttpRemoteConfigSdk::HttpRemoteConfigSdk(RemoteConfigOptions options) : options_(std::move(options)) {
    LoadCache();
}

HttpRemoteConfigSdk::~HttpRemoteConfigSdk() {
    *alive_ = false;
    // Disposed so that no delayed continuation fires later; a web request still under way is
    // covered by the flag above.
    for (auto& t : timers_)
        t.Dispose();
}

HttpRemoteConfigSdk::Clock::time_point HttpRemoteConfigSdk::Now() const {
    return options_.clock ? options_.clock() : Clock::now();
}

// Continuations never run inside the call that started them.
void HttpRemoteConfigSdk::Later(std::function<void()> fn) {
    // Without a current engine there is no frame to wait for, so this one case runs fn before
    // Later returns.
    if (!engine::Engine::HasCurrent()) {
        fn();
        return;
    }
    // Timers that have fired are dropped here, or the list would grow with each call.
    std::erase_if(timers_, [](const engine::Disposable& d) { return !d.active(); });
    timers_.push_back(engine::Timer::After(0.f, std::move(fn)));
}

void HttpRemoteConfigSdk::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                           std::function<void()> done) {
    defaults_ = defaults;
    if (done) Later(std::move(done));
}

void HttpRemoteConfigSdk::FetchAsync(std::chrono::seconds cacheExpiration,
                                     std::function<void(AsyncOutcome)> done) {
    // Queued before the check for a running fetch, so a second caller shares the answer on its way
    // and no second request is sent. That caller's cacheExpiration then plays no part.
    if (done) waiting_.push_back(std::move(done));
    if (inFlight_) return;
    const Clock::time_point now = Now();
    // With an expiration of one hour, an answer from 12:00 is reused at 12:59 and asked for again
    // at 13:00. The last condition covers a clock set back: the age would be negative and pass as
    // fresh, so the server is asked instead.
    if (hasFetched_ && now - fetchedAt_ < cacheExpiration && now >= fetchedAt_) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = fetchedAt_;
        Later([this, alive = std::weak_ptr<bool>(alive_)] {
            if (auto a = alive.lock(); a && *a) EndFetch(AsyncOutcome::Completed);
        });
        inFlight_ = true;
        return;
    }
    auto fail = [this](FetchFailureReason reason) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = reason;
        // Set before Later, so that EndFetch, which clears it, comes after it in every case.
        // Callers who arrive in between join this failure.
        inFlight_ = true;
        Later([this, alive = std::weak_ptr<bool>(alive_)] {
            if (auto a = alive.lock(); a && *a) EndFetch(AsyncOutcome::Faulted);
        });
    };
    // Tested after the cache, so an answer that is still fresh is served even during a throttle.
    if (now < info_.throttledEndTime) return fail(FetchFailureReason::Throttled);
    engine::WebRequests* web = engine::WebRequests::Instance();
    if (options_.url.empty() || !web) {
        Debug::LogWarning(options_.url.empty()
                              ? "remote configuration: no server address (servers.remote_config)"
                              : "remote configuration: web requests are not available");
        return fail(FetchFailureReason::Error);
    }
    inFlight_ = true;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    engine::WebOptions web_options;
    web_options.timeoutMs = options_.timeoutMs;
    web_options.maxBytes = options_.maxBytes;
    // The answer may arrive after this object is destroyed, so the callback holds only a weak
    // reference to the flag and drops the answer if it is gone or false.
    web->Get(
        options_.url,
        [this, alive = std::weak_ptr<bool>(alive_)](const engine::WebResponse& r) {
            if (auto a = alive.lock(); a && *a) OnAnswer(r);
        },
        web_options);
}

void HttpRemoteConfigSdk::OnAnswer(const engine::WebResponse& r) {
    const Clock::time_point now = Now();
    // Handled apart from other failures, because it alone sets a time before which no new request
    // is sent.
    if (r.status == 429) {
        auto it = r.headers.find("retry-after");
        info_.throttledEndTime = now + RetryAfter(it != r.headers.end() ? it->second : std::string(), now);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        // Written at once, so a restart does not lift the throttle.
        SaveCache();
        EndFetch(AsyncOutcome::Faulted);
        return;
    }
    std::optional<std::map<std::string, std::string>> table;
    if (r.ok) table = ParseAnswer(r.body);
    // A failed request and a malformed body end the same way, with fetched_ and its time left as
    // they were. ParseAnswer has already logged a bad body, so only the request error is logged
    // here.
    if (!r.ok || !table) {
        if (!r.ok) Debug::LogWarning(fmt::format("remote configuration fetch failed: {}", r.error));
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        EndFetch(AsyncOutcome::Faulted);
        return;
    }
    // The whole table is replaced, so a key missing from the new answer is gone after activation.
    // The getters do not see the new values until ActivateAsync.
    fetched_ = std::move(*table);
    hasFetched_ = true;
    fetchedAt_ = now;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = now;
    EndFetch(AsyncOutcome::Completed);
}

void HttpRemoteConfigSdk::EndFetch(AsyncOutcome outcome) {
    // Cleared before the callbacks run, so that one of them can start a new fetch.
    inFlight_ = false;
    // The list is moved out first, because a callback that calls FetchAsync adds to waiting_ while
    // this loop is running.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& fn : waiting)
        fn(outcome);
}

void HttpRemoteConfigSdk::ActivateAsync(std::function<void(bool changed)> done) {
    // Compared before the copy. As fetched_ is kept, activating twice without a new fetch reports
    // false the second time.
    const bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) {
        active_ = fetched_;
        SaveCache();
    }
    if (done) Later([done = std::move(done), changed] { done(changed); });
}

bool HttpRemoteConfigSdk::HasKey(const std::string& key) const {
    return active_.count(key) > 0 || defaults_.count(key) > 0;
}

// An unknown key gives an empty string, just like a key whose value is empty; HasKey tells the two
// apart.
std::string HttpRemoteConfigSdk::GetString(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

// "Yes" is lowered to "yes" and gives true. Text outside both lists, such as "2" or the empty
// string of an unknown key, gives no value, so the caller can choose its own fallback.
std::optional<bool> HttpRemoteConfigSdk::GetBool(const std::string& key) const {
    const std::string v = Lowered(GetString(key));
    if (v == "true" || v == "1" || v == "t" || v == "yes" || v == "y" || v == "on") return true;
    if (v == "false" || v == "0" || v == "f" || v == "no" || v == "n" || v == "off") return false;
    return std::nullopt;
}

std::optional<std::map<std::string, std::string>> HttpRemoteConfigSdk::ParseAnswer(const std::string& body) {
    // Parsing with exceptions off turns bad text into a discarded value, which the next check
    // catches.
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning("remote configuration: the answer is not a JSON object; nothing changes");
        return std::nullopt;
    }
    std::map<std::string, std::string> table;
    for (auto& [key, value] : j.items()) {
        // Values are all stored as text, whatever their JSON type: true becomes "true" and 5
        // becomes "5". Null, arrays and nested objects are skipped.
        if (value.is_string())
            table[key] = value.get<std::string>();
        else if (value.is_boolean())
            table[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number_integer())
            table[key] = value.dump();
        else if (value.is_number_float())
            table[key] = fmt::format("{}", value.get<double>());
        else
            // One odd value must not cost the player every other switch.
            Debug::LogWarning(fmt::format(
                "remote configuration: the value of \"{}\" is not text, a number or true/false; key skipped",
                key));
    }
    return table;
}

void HttpRemoteConfigSdk::LoadCache() {
    if (options_.cachePath.empty()) return;
    std::string text, error;
    const engine::DataFile::Status status =
        engine::DataFile::Read(options_.cachePath, kMaxCacheBytes, text, error);
    // No file is the normal state of a first run, so nothing is logged.
    if (status == engine::DataFile::Status::Missing) return;
    if (status != engine::DataFile::Status::Ok) {
        Debug::LogWarning(fmt::format("remote configuration: {}; starting without it", error));
        return;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    const bool object = !j.is_discarded() && j.is_object();
    // A throttle is kept even when no answer ever came; one far ahead (a damaged file, a clock
    // set back) waits no longer than the longest Retry-After.
    const bool throttled = object && j.contains("throttled_until_ms") && IsStoredMs(j["throttled_until_ms"]);
    if (throttled)
        info_.throttledEndTime =
            std::min(FromMs(j["throttled_until_ms"].get<int64_t>()), Now() + kLongestRetryAfter);
    std::optional<std::map<std::string, std::string>> values;
    // The values count only together with a valid fetch time, because FetchAsync needs their age.
    // They go back through ParseAnswer, so cached and fetched tables obey the same rules.
    if (object && j.contains("values") && j.contains("fetch_time_ms") && IsStoredMs(j["fetch_time_ms"]))
        values = ParseAnswer(j["values"].dump());
    if (!values) {
        // A file with a throttle and no values is what a 429 leaves before the first good answer,
        // so it raises no warning.
        if (!throttled || j.contains("values"))
            Debug::LogWarning(fmt::format("remote configuration: {} is unreadable; starting without it",
                                          options_.cachePath));
        return;
    }
    // Both tables start out equal, so activating before a new fetch reports no change.
    active_ = fetched_ = std::move(*values);
    hasFetched_ = true;
    fetchedAt_ = FromMs(j["fetch_time_ms"].get<int64_t>());
    info_.fetchTime = fetchedAt_;
}

// Through a temporary file, so a crash never leaves half an answer.
void HttpRemoteConfigSdk::SaveCache() const {
    if (options_.cachePath.empty()) return;
    nlohmann::json j;
    j["throttled_until_ms"] = ToMs(info_.throttledEndTime);
    // Left out until there is an answer, so that LoadCache does not take an empty table for a real
    // one.
    if (hasFetched_) {
        j["fetch_time_ms"] = ToMs(fetchedAt_);
        j["values"] = active_;
    }
    std::string error;
    if (!engine::DataFile::Replace(options_.cachePath, j.dump(2) + "\n", error))
        Debug::LogWarning("remote configuration: " + error);
}

}  // namespace platform
