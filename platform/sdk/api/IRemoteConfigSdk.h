#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace game {

// How an asynchronous SDK operation ended.
enum class AsyncOutcome { Completed = 0, Faulted = 1, Canceled = 2 };

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

// What the SDK knows of its last fetch.
struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};
    std::chrono::system_clock::time_point fetchTime{};  // of the values last fetched
};

// The remote-configuration SDK as the game uses it. Continuations run on the main thread.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;
    virtual void SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                  std::function<void()> done) = 0;
    // Fetched values younger than the expiration are reused without asking the server.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(AsyncOutcome)> done) = 0;
    // Makes the last fetched values the active ones; `changed` tells whether any value moved.
    virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
    virtual RemoteConfigInfo Info() const = 0;
    // The keys the SDK knows (defaults and activated values).
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    // Empty when the value reads as neither true nor false.
    virtual std::optional<bool> GetBool(const std::string& key) const = 0;
};

}  // namespace game
