/*
 * Declares an ad mediation SDK that runs on house ads, with its full-screen and banner state held
 * apart. Interstitials and the other full-screen kinds share one set of arrays indexed by kind, a
 * map of load states, and one optional record of the show in progress. Banners have their own
 * events, a map of states by unit name and a single strip handle. Both halves draw on the same
 * HouseAdCore member, and the read-only accessors expose the resulting state without changing it.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "platform/sdk/HouseAdCore.h"
#include "platform/sdk/api/IAdMediationSdk.h"

namespace platform {

// Forward declarations are enough because this header only names pointers and handles to these
// types; a caller that uses what screen() or bannerStrip() returns must include their headers.
class HouseAdScreen;
class HouseBannerStrip;

// House ads in place of an ad network: loads answer after a latency and fill at a rate; a shown
// interstitial or rewarded video is a full-screen screen with a countdown (the reward only once it
// has run out) that sends the game to the background and back; every impression is paid a simulated
// price; the banner is a strip at the bottom that refreshes on its own.
class LocalAdMediationSdk : public game::IAdMediationSdk {
public:
    explicit LocalAdMediationSdk(HouseAdOptions options);
    ~LocalAdMediationSdk() override;

    void SetSdkInitializedCallback(
        std::function<void(const game::MediationSdkConfiguration&)> callback) override;
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void InitializeSdk() override;
    game::MediationSdkConfiguration GetSdkConfiguration() const override;

    void SetFullScreenEvents(game::FullScreenAdKind kind, game::MediationAdEvents events) override;
    void Load(game::FullScreenAdKind kind, const std::string& unit) override;
    bool IsReady(game::FullScreenAdKind kind, const std::string& unit) const override;
    void Show(game::FullScreenAdKind kind, const std::string& unit, const std::string& placement,
              const std::string& customData) override;

    void SetBannerEvents(game::MediationAdEvents events) override;
    void CreateBanner(const std::string& unit, game::AdViewPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void CreateMRec(const std::string& unit, game::AdViewPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;

    // What a player (or a test) can see.
    bool initialized() const { return initialized_; }
    const std::string& userId() const { return userId_; }
    // True for as long as showing_ holds a value, whatever its begun flag says.
    bool IsShowingFullScreen() const { return showing_.has_value(); }
    HouseAdScreen* screen() const;
    bool IsBannerVisible() const;
    HouseBannerStrip* bannerStrip() const;
    int bannerLoads() const { return bannerLoads_; }
    // The kind itself is the index and operator[] does not check it, so its numeric value must be
    // 0, 1 or 2; a further kind needs a larger shows_ and events_.
    int shows(game::FullScreenAdKind kind) const { return shows_[size_t(kind)]; }

private:
    // Both flags default to false, so a newly created map entry counts as neither loading nor
    // ready.
    struct Unit {
        bool loading = false;
        bool ready = false;
        game::MediationAdInfo info;
    };
    // Holds its own unit name and ad info, so the record can be read without looking in units_.
    // The kind has no default and must be given on creation, while both flags start false with
    // each new record.
    struct Showing {
        game::FullScreenAdKind kind;
        std::string unit;
        game::MediationAdInfo info;
        bool begun = false;
        bool rewardGiven = false;
    };
    struct Banner {
        bool visible = false;
        bool loaded = false;
        bool impressionPaid = false;
        engine::Color background = engine::Color::black();
        game::MediationAdInfo info;
    };

    using Key = std::pair<int, std::string>;
    static HouseAdKind HouseKind(game::FullScreenAdKind kind);
    // Hands out a reference into events_, not a copy, so a later change to that slot shows through
    // it.
    const game::MediationAdEvents& EventsOf(game::FullScreenAdKind kind) const {
        return events_[size_t(kind)];
    }
    game::MediationAdInfo NewCreative(HouseAdKind kind, const std::string& unit);

    void FinishLoad(game::FullScreenAdKind kind, const std::string& unit);
    void DisplayFailed(game::FullScreenAdKind kind, const std::string& unit, int code,
                       const std::string& message);
    void BeginShow();
    void GiveReward();
    void EndShow();

    void LoadBanner(const std::string& unit);
    void ShowBannerCreative(const std::string& unit);
    HouseBannerStrip* Strip(const Banner& banner);

    // Declared first, so it is constructed before the other members and destroyed after them.
    HouseAdCore core_;
    std::function<void(const game::MediationSdkConfiguration&)> initialized_callback_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::string userId_;
    std::string sdkKey_;

    std::array<game::MediationAdEvents, 3> events_;
    std::map<Key, Unit> units_;
    // One optional for all kinds together, so at most one full-screen ad is on record at a time.
    std::optional<Showing> showing_;
    engine::Handle<HouseAdScreen> screen_;
    // The braces zero the counters; without them the ints would start with indeterminate values.
    std::array<int, 3> shows_{};

    game::MediationAdEvents bannerEvents_;
    std::map<std::string, Banner> banners_;
    engine::Handle<HouseBannerStrip> strip_;
    int bannerLoads_ = 0;
};

}  // namespace platform
