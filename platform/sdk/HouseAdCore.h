#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/seq/Timer.h"
#include "platform/sdk/HouseAdOptions.h"

namespace platform {

enum class HouseAdKind { Interstitial, Rewarded, AppOpen, Banner };

// What the local ad SDKs share: their options, their dice and their pending callbacks, which are
// all cancelled when the SDK goes away.
class HouseAdCore {
public:
    explicit HouseAdCore(HouseAdOptions options);
    ~HouseAdCore();
    HouseAdCore(const HouseAdCore&) = delete;
    HouseAdCore& operator=(const HouseAdCore&) = delete;

    const HouseAdOptions& options() const { return options_; }

    // Runs fn after `seconds` of real time, on the main thread (0: at this frame's timer step or
    // the next one).
    void After(float seconds, std::function<void()> fn);
    void CancelAll();

    bool Fills();
    std::string NetworkName();
    // A simulated price of one impression, in US dollars.
    double Revenue(HouseAdKind kind);
    float LengthOf(HouseAdKind kind) const;

    // The phone's background and foreground, as a full-screen ad causes them.
    static void SendApplicationPause(bool paused);

private:
    HouseAdOptions options_;
    std::mt19937 rng_;
    std::vector<engine::Disposable> pending_;
};

}  // namespace platform
