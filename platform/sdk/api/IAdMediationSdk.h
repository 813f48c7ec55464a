#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"

namespace game {

// The full-screen formats the mediation SDK loads and shows by unit.
enum class FullScreenAdKind { Interstitial = 0, Rewarded = 1, RewardedInterstitial = 2 };

enum class AdViewPosition { BottomCenter };

// What the SDK knows about one ad (the one loaded, shown or paid for).
struct MediationAdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;  // US dollars; set on revenue events
};

struct MediationErrorInfo {
    int Code = 0;
    std::string Message;
};

struct MediationReward {
    std::string Label;
    int Amount = 0;
};

struct MediationSdkConfiguration {
    std::string CountryCode;
};

// The callbacks of one format; an empty one is not subscribed. Rewards come from rewarded formats
// only. The SDK calls them on the main thread.
struct MediationAdEvents {
    std::function<void(const std::string& unit, const MediationAdInfo&)> loaded;
    std::function<void(const std::string& unit, const MediationErrorInfo&)> loadFailed;
    std::function<void(const std::string& unit, const MediationErrorInfo&, const MediationAdInfo&)>
        displayFailed;
    std::function<void(const std::string& unit, const MediationAdInfo&)> displayed;
    std::function<void(const std::string& unit, const MediationAdInfo&)> clicked;
    std::function<void(const std::string& unit, const MediationAdInfo&)> hidden;
    std::function<void(const std::string& unit, const MediationReward&, const MediationAdInfo&)>
        rewardReceived;
    std::function<void(const std::string& unit, const MediationAdInfo&)> revenuePaid;
};

// The ad-mediation SDK as the game uses it.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetSdkInitializedCallback(
        std::function<void(const MediationSdkConfiguration&)> callback) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual MediationSdkConfiguration GetSdkConfiguration() const = 0;

    // Replaces the callbacks of a full-screen format (all its units).
    virtual void SetFullScreenEvents(FullScreenAdKind kind, MediationAdEvents events) = 0;
    virtual void Load(FullScreenAdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(FullScreenAdKind kind, const std::string& unit) const = 0;
    virtual void Show(FullScreenAdKind kind, const std::string& unit, const std::string& placement,
                      const std::string& customData) = 0;

    virtual void SetBannerEvents(MediationAdEvents events) = 0;
    virtual void CreateBanner(const std::string& unit, AdViewPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    virtual void CreateMRec(const std::string& unit, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;
};

}  // namespace game
