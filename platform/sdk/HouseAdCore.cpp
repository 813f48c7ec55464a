/*
 * Supplies simulated ads with delayed callbacks, random outcomes and display lengths. Fills,
 * NetworkName and Revenue draw from one seeded generator, so a run repeats only if the seed and
 * the order of these calls stay the same. Callbacks started through After are held until they
 * finish or are cancelled.
 */
#include "platform/sdk/HouseAdCore.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace platform {

namespace {
// Made-up networks of the house inventory.
constexpr const char* kNetworks[] = {"House Direct", "House Exchange", "Local Bidding"};
}  // namespace

HouseAdCore::HouseAdCore(HouseAdOptions options) : options_(std::move(options)), rng_(options_.seed) {}

HouseAdCore::~HouseAdCore() {
    CancelAll();
}

void HouseAdCore::After(float seconds, std::function<void()> fn) {
    // Without an engine the callback is dropped and never runs.
    if (!engine::Engine::HasCurrent()) return;
    // Drops finished timers on each call, so the list does not grow with every ad.
    std::erase_if(pending_, [](const engine::Disposable& d) { return !d.active(); });
    pending_.push_back(engine::Timer::After(seconds, std::move(fn)));
}

void HouseAdCore::CancelAll() {
    for (auto& d : pending_)
        d.Dispose();
    pending_.clear();
}

bool HouseAdCore::Fills() {
    std::uniform_real_distribution<double> dice(0.0, 1.0);
    // The draw is at least 0 and below 1, so a rate of 1 always fills and a rate of 0 never does.
    return dice(rng_) < options_.fillRate;
}

std::string HouseAdCore::NetworkName() {
    // Both bounds are inclusive, hence the - 1 to stay inside the table.
    std::uniform_int_distribution<size_t> pick(0, std::size(kNetworks) - 1);
    return kNetworks[pick(rng_)];
}

double HouseAdCore::Revenue(HouseAdKind kind) {
    double lo = 0.0, hi = 0.0;
    switch (kind) {
        case HouseAdKind::Interstitial:
            lo = 0.004, hi = 0.03;
            break;
        case HouseAdKind::Rewarded:
            lo = 0.01, hi = 0.06;
            break;
        case HouseAdKind::AppOpen:
            lo = 0.003, hi = 0.02;
            break;
        case HouseAdKind::Banner:
            lo = 0.0002, hi = 0.002;
            break;
    }
    std::uniform_real_distribution<double> price(lo, hi);
    return price(rng_);
}

float HouseAdCore::LengthOf(HouseAdKind kind) const {
    // Instant mode overrides every configured length.
    if (options_.instant) return 0.f;
    switch (kind) {
        case HouseAdKind::Interstitial:
            return options_.interstitialSeconds;
        case HouseAdKind::Rewarded:
            return options_.rewardedSeconds;
        case HouseAdKind::AppOpen:
            return options_.appOpenSeconds;
        case HouseAdKind::Banner:
            return 0.f;
    }
    return 0.f;
}

void HouseAdCore::SendApplicationPause(bool paused) {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().SendApplicationPause(paused);
}

}  // namespace platform
