#pragma once

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/services/AppOpenAdManager.h"
#include "platform/sdk/api/IAdMediationSdk.h"
#include "platform/sdk/api/IAnalyticsSdk.h"
#include "platform/sdk/api/IAppOpenAdsSdk.h"
#include "platform/sdk/api/IAttributionSdk.h"

namespace game_test {

// Doubles of the platform SDKs: they record what the game asks and let a test play the SDK's part.

class FakeMediationSdk : public game::IAdMediationSdk {
public:
    // A snapshot taken at the moment of the call, so a test can check timing and the app-open flag
    // after both have moved on.
    struct Call {
        game::FullScreenAdKind kind;
        std::string unit;
        std::string placement;
        float time = 0.f;         // game time of the call
        int frame = 0;            // frame of the call
        bool appOpenFlag = true;  // the app-open manager's IsShowAds at the call
    };

    // Indexed by the numeric value of the ad kind, as is events, so a kind has to lie between 0
    // and 2. Load and Show leave it alone; the test decides when an ad is ready.
    bool ready[3] = {false, false, false};
    std::vector<Call> loads;
    std::vector<Call> shows;
    std::vector<std::string> bannerCalls;  // "create", "color", "show", "hide"
    bool throwOnShowBanner = false;
    std::string userId, sdkKey;
    bool initializeCalled = false;
    game::MediationAdEvents events[3];
    game::MediationAdEvents bannerEvents;
    std::function<void(const game::MediationSdkConfiguration&)> onInitialized;

    // Returns a reference, so a test can assign to it.
    bool& Ready(game::FullScreenAdKind kind) { return ready[size_t(kind)]; }
    // The handlers the game installed for this kind; a test calls them to play the outcome of a
    // load or a show.
    game::MediationAdEvents& Events(game::FullScreenAdKind kind) { return events[size_t(kind)]; }
    int LoadsOf(game::FullScreenAdKind kind) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Call& c : loads)
            n += c.kind == kind;
        return n;
    }
    // The SDK reports that it has started.
    void FinishInitialization() {
        if (onInitialized) onInitialized({"DE"});
    }
    game::MediationAdInfo Info(const std::string& unit, double revenue = 0.0) const {
        return {unit, "Test Network", "test_placement", revenue};
    }

    void SetSdkInitializedCallback(std::function<void(const game::MediationSdkConfiguration&)> cb) override {
        onInitialized = std::move(cb);
    }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override { initializeCalled = true; }
    game::MediationSdkConfiguration GetSdkConfiguration() const override { return {"DE"}; }

    // Replaces the whole set of handlers for the kind; earlier ones are dropped.
    void SetFullScreenEvents(game::FullScreenAdKind kind, game::MediationAdEvents e) override {
        Events(kind) = std::move(e);
    }
    // Records the request and reports nothing back. The load stays open until the test fires one
    // of the handlers in Events(kind).
    void Load(game::FullScreenAdKind kind, const std::string& unit) override {
        loads.push_back({kind, unit, "", engine::Time::time, engine::Time::frameCount, AppOpenFlag()});
    }
    // Readiness is kept by kind; the unit is ignored.
    bool IsReady(game::FullScreenAdKind kind, const std::string&) const override {
        return ready[size_t(kind)];
    }
    void Show(game::FullScreenAdKind kind, const std::string& unit, const std::string& placement,
              const std::string&) override {
        shows.push_back({kind, unit, placement, engine::Time::time, engine::Time::frameCount, AppOpenFlag()});
    }

    void SetBannerEvents(game::MediationAdEvents e) override { bannerEvents = std::move(e); }
    void CreateBanner(const std::string&, game::AdViewPosition) override { bannerCalls.push_back("create"); }
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {
        bannerCalls.push_back("color");
    }
    void ShowBanner(const std::string&) override {
        // Thrown before the call is recorded, so a failed show leaves no "show" in bannerCalls.
        if (throwOnShowBanner) throw std::runtime_error("banner view is gone");
        bannerCalls.push_back("show");
    }
    void HideBanner(const std::string&) override { bannerCalls.push_back("hide"); }
    // Noted in the banner's list as "mrec"; showing or hiding one leaves no record.
    void CreateMRec(const std::string&, game::AdViewPosition) override { bannerCalls.push_back("mrec"); }
    void ShowMRec(const std::string&) override {}
    void HideMRec(const std::string&) override {}

private:
    // Read at each Load and Show, which therefore need Instance() to give a manager.
    static bool AppOpenFlag() { return game::AppOpenAdManager::Instance()->IsShowAds; }
};

class RecordingAnalyticsSdk : public game::IAnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::vector<game::AnalyticsParameter> parameters;
    };
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;

    // Keeps the order of logging and any repeats, so a test can compare the whole sequence.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events)
            names.push_back(e.name);
        return names;
    }

    // What the dependency check answers; `checkThrows` makes asking fail instead.
    game::AnalyticsDependencyStatus dependencies = game::AnalyticsDependencyStatus::Available;
    bool checkThrows = false;
    bool collectionEnabled = false;
    double sessionTimeout = 0.0;

    // Calls done before returning. When it throws instead, done is not called at all.
    void CheckAndFixDependenciesAsync(std::function<void(game::AnalyticsDependencyStatus)> done) override {
        if (checkThrows) throw std::runtime_error("play services are missing");
        done(dependencies);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetSessionTimeoutDuration(double seconds) override { sessionTimeout = seconds; }
    void LogEvent(const std::string& name, const std::vector<game::AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties.emplace_back(name, value);
    }
    // Answers at once with a fixed id; the empty optional the signature allows is not played here.
    void GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done) override {
        done("instance-1");
    }
};

class FakeAttributionSdk : public game::IAttributionSdk {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };
    struct Validation {
        std::string publicKey, signature, purchaseData, price, currency;
        std::map<std::string, std::string> parameters;
    };
    std::vector<Event> events;
    std::vector<Validation> validations;
    std::string GetDeviceId() const override { return "device-1"; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.push_back({name, values});
    }
    // Records first and then approves every purchase, before the call returns, so a receiver that
    // looks at validations finds its own entry. A null receiver is accepted and gets no verdict.
    void ValidateAndReportInAppPurchase(const std::string& publicKey, const std::string& signature,
                                        const std::string& purchaseData, const std::string& price,
                                        const std::string& currency,
                                        const std::map<std::string, std::string>& parameters,
                                        game::IPurchaseValidationReceiver* receiver) override {
        validations.push_back({publicKey, signature, purchaseData, price, currency, parameters});
        if (receiver) receiver->OnPurchaseValidated(true, "ok");
    }
};

// App-open ads whose loads the test answers one by one.
class FakeAppOpenSdk : public game::IAppOpenAdsSdk {
public:
    // Show only counts. What follows it, such as the ad being closed, is for the test to play
    // through events.
    class Ad : public game::IAppOpenAd {
    public:
        std::string unit;
        game::AppOpenAdEvents events;
        int shows = 0;
        void SetEvents(game::AppOpenAdEvents e) override { events = std::move(e); }
        void Show() override { ++shows; }
    };
    struct Request {
        std::string unit;
        std::function<void(std::shared_ptr<game::IAppOpenAd>, const game::AppOpenAdError*)> done;
    };

    std::function<void()> onInitialized;
    // Loads not yet answered, oldest at the front. An answered one leaves this queue, while
    // requestedUnits keeps the full history.
    std::deque<Request> pending;
    std::vector<std::string> requestedUnits;
    // Shared with the game, so an ad's count of shows can still be read after the game has let go
    // of it.
    std::vector<std::shared_ptr<Ad>> ads;  // every ad handed out

    // Kept for the test to call; initialisation does not complete by itself.
    void Initialize(std::function<void()> onComplete) override { onInitialized = std::move(onComplete); }
    void LoadAppOpenAd(
        const std::string& unit, game::ScreenOrientation, const game::AppOpenAdRequest&,
        std::function<void(std::shared_ptr<game::IAppOpenAd>, const game::AppOpenAdError*)> done) override {
        requestedUnits.push_back(unit);
        pending.push_back({unit, std::move(done)});
    }

    // Answers the oldest pending load.
    void Fail(const std::string& message = "No fill") {
        Request r = Pop();
        const game::AppOpenAdError error{message};
        r.done(nullptr, &error);
    }
    std::shared_ptr<Ad> Fill() {
        Request r = Pop();
        auto ad = std::make_shared<Ad>();
        ad->unit = r.unit;
        // Listed before done runs, so a show started from inside the callback is counted by
        // TotalShows.
        ads.push_back(ad);
        r.done(ad, nullptr);
        return ad;
    }
    int TotalShows() const {
        int n = 0;
        for (const auto& ad : ads)
            n += ad->shows;
        return n;
    }

private:
    // Answering a load that was never asked for is a mistake in the test and throws, rather than
    // passing unnoticed.
    Request Pop() {
        if (pending.empty()) throw std::logic_error("no pending app-open load");
        Request r = std::move(pending.front());
        pending.pop_front();
        return r;
    }
};

}  // namespace game_test
