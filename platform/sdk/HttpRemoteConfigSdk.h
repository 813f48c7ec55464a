#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/seq/Timer.h"
#include "platform/sdk/api/IRemoteConfigSdk.h"

namespace engine {
struct WebResponse;
}

namespace platform {

struct RemoteConfigOptions {
    std::string url;        // the full address of the JSON answer; empty: every fetch fails
    std::string cachePath;  // the last good answer, kept across runs
    long timeoutMs = 10000;
    size_t maxBytes = 64 * 1024;
    // Tests move time; empty means the system clock.
    std::function<std::chrono::system_clock::time_point()> clock;
};

// Remote configuration over HTTP: a fetch asks the address for a JSON object of key -> value
// (text, number or true/false) through the engine's web requests, polled with the frame. The last
// good answer lives in the data folder: it is the active table from the next start on, and a fetch
// within the cache expiration reuses it without asking. A 429 answer throttles fetches until its
// Retry-After, also across starts; a malformed answer fails the fetch and changes nothing, and a
// value that is no text, number or true/false is skipped (logged) while the other keys apply.
class HttpRemoteConfigSdk : public game::IRemoteConfigSdk {
public:
    explicit HttpRemoteConfigSdk(RemoteConfigOptions options);
    ~HttpRemoteConfigSdk() override;

    void SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                          std::function<void()> done) override;
    void FetchAsync(std::chrono::seconds cacheExpiration,
                    std::function<void(game::AsyncOutcome)> done) override;
    void ActivateAsync(std::function<void(bool changed)> done) override;
    game::RemoteConfigInfo Info() const override { return info_; }
    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    std::optional<bool> GetBool(const std::string& key) const override;

    // The answer's plain values, or empty when it is no JSON object (every refusal is logged).
    static std::optional<std::map<std::string, std::string>> ParseAnswer(const std::string& body);

private:
    using Clock = std::chrono::system_clock;
    Clock::time_point Now() const;
    void Later(std::function<void()> fn);
    void OnAnswer(const engine::WebResponse& response);
    void EndFetch(game::AsyncOutcome outcome);
    void LoadCache();
    void SaveCache() const;

    RemoteConfigOptions options_;
    std::map<std::string, std::string> defaults_, active_, fetched_;
    bool hasFetched_ = false;  // fetched_ holds an answer (from the server or the cache)
    Clock::time_point fetchedAt_{};
    game::RemoteConfigInfo info_;
    std::vector<std::function<void(game::AsyncOutcome)>> waiting_;  // callers of the fetch in flight
    bool inFlight_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<engine::Disposable> timers_;
};

}  // namespace platform
