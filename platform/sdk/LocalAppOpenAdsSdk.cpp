/*
 * Simulates app-open ads from load to close. A load waits out the latency, then yields either an
 * error or an Ad that carries its network name and price from that moment. Showing the ad leads
 * through Open and Close, which send the application pause and fire the events in a fixed order.
 * Ads share the show counter and the screen handle with the SDK but hold its core weakly, so they
 * may outlive it.
 */
#include "platform/sdk/LocalAppOpenAdsSdk.h"

#include <cmath>

#include "engine/core/WhileAlive.h"
#include "platform/sdk/HouseAdScreen.h"

namespace platform {

using game::AppOpenAdError;
using game::AppOpenAdEvents;

namespace {
// An empty handler is skipped, since calling an empty std::function throws. The call runs on a
// copy, so a handler that replaces the events through SetEvents does not destroy the function
// being executed.
template <typename Fn, typename... Args>
void Fire(const Fn& fn, Args&&... args) {
    if (!fn) return;
    Fn copy = fn;
    copy(std::forward<Args>(args)...);
}
}  // namespace

// One loaded app-open ad. Its callbacks are bound to it while alive, so an ad the game has dropped
// simply goes quiet.
class LocalAppOpenAdsSdk::Ad : public game::IAppOpenAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(std::shared_ptr<HouseAdCore> core, std::string unit, std::string network, double revenue,
       std::shared_ptr<int> shows, std::shared_ptr<engine::Handle<HouseAdScreen>> screen)
        : core_(std::move(core)),
          unit_(std::move(unit)),
          network_(std::move(network)),
          revenue_(revenue),
          shows_(std::move(shows)),
          screen_(std::move(screen)) {}

    void SetEvents(AppOpenAdEvents events) override { events_ = std::move(events); }

    void Show() override {
        // Once the SDK and its core are gone, Show does nothing and fires no event. The local
        // shared pointer keeps the core alive for the rest of the call.
        std::shared_ptr<HouseAdCore> core = core_.lock();
        if (!core) return;
        // An ad can be shown once; a repeated Show only reports a failure and does not raise the
        // show count.
        if (shown_) {
            core->After(0.f, engine::WhileAlive(shared_from_this(), [this] {
                            Fire(events_.OnAdFullScreenContentFailed,
                                 AppOpenAdError{"The ad has already been shown"});
                        }));
            return;
        }
        shown_ = true;
        ++*shows_;
        // Instant mode opens no screen. The deferred Close calls Open itself, so the game still
        // gets opened, impression, paid and closed in that order.
        if (core->options().instant) {
            core->After(0.f, engine::WhileAlive(shared_from_this(), [this] { Close(); }));
            return;
        }
        HouseAdScreenSetup setup;
        setup.heading = "Advertisement";
        setup.network = network_;
        setup.seconds = core->LengthOf(HouseAdKind::AppOpen);
        setup.closeByItself = core->options().closeByItself;
        HouseAdScreen* screen = HouseAdScreen::Open(setup);
        *screen_ = screen;
        // The screen keeps the ad alive while it is up.
        std::shared_ptr<Ad> self = shared_from_this();
        screen->onClosed = [self](bool) { self->Close(); };
        // Deferred, so the game's handlers do not run inside its own Show call. If the screen
        // closes first, Close has already called Open and this call returns at the opened_ check.
        core->After(0.f, engine::WhileAlive(shared_from_this(), [this] { Open(); }));
    }

private:
    void Open() {
        if (opened_) return;
        opened_ = true;
        HouseAdCore::SendApplicationPause(true);
        Fire(events_.OnAdFullScreenContentOpened);
        Fire(events_.OnAdImpressionRecorded);
        // The price goes out in millionths of a dollar: revenue 0.0125 becomes 12500. Rounding
        // matters because a product that lands just under a whole number would lose one unit by
        // truncation.
        Fire(events_.OnAdPaid, game::AppOpenAdValue{"USD", int64_t(std::llround(revenue_ * 1e6))});
    }

    void Close() {
        if (closed_) return;
        // Makes sure the opening events and the pause come before the closing ones; it has no
        // effect if the ad is already open.
        Open();
        closed_ = true;
        screen_->Reset();
        HouseAdCore::SendApplicationPause(false);
        Fire(events_.OnAdFullScreenContentClosed);
    }

    std::weak_ptr<HouseAdCore> core_;
    std::string unit_;
    std::string network_;
    double revenue_;
    std::shared_ptr<int> shows_;
    std::shared_ptr<engine::Handle<HouseAdScreen>> screen_;
    AppOpenAdEvents events_;
    bool shown_ = false;
    bool opened_ = false;
    bool closed_ = false;
};

LocalAppOpenAdsSdk::LocalAppOpenAdsSdk(HouseAdOptions options)
    : core_(std::make_shared<HouseAdCore>(std::move(options))) {}

LocalAppOpenAdsSdk::~LocalAppOpenAdsSdk() {
    // The pending lambdas of Initialize and LoadAppOpenAd hold a raw this, so they have to be
    // cancelled before the object goes away.
    core_->CancelAll();
    if (HouseAdScreen* screen = screen_->Get()) screen->Abandon();
}

HouseAdScreen* LocalAppOpenAdsSdk::screen() const {
    return screen_->Get();
}

void LocalAppOpenAdsSdk::Initialize(std::function<void()> onComplete) {
    // Once initialised, a further call is answered without the load latency. Calls made before the
    // first answer each wait it out and each get their own callback.
    if (initialized_) {
        core_->After(0.f, std::move(onComplete));
        return;
    }
    core_->After(core_->options().loadLatency, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        Fire(onComplete);
    });
}

void LocalAppOpenAdsSdk::LoadAppOpenAd(
    const std::string& unit, game::ScreenOrientation /*orientation*/,
    const game::AppOpenAdRequest& /*request*/,
    std::function<void(std::shared_ptr<game::IAppOpenAd>, const AppOpenAdError*)> done) {
    if (!done) return;
    core_->After(core_->options().loadLatency, [this, unit, done = std::move(done)] {
        // Counts answered loads, including those without a fill, so it lags behind the requests by
        // the latency.
        ++loads_;
        if (!core_->Fills()) {
            // The error is a local variable, so the pointer given to the callback is valid only
            // during that call.
            const AppOpenAdError error{"No fill"};
            done(nullptr, &error);
            return;
        }
        auto ad = std::make_shared<Ad>(core_, unit, core_->NetworkName(),
                                       core_->Revenue(HouseAdKind::AppOpen), shows_, screen_);
        done(ad, nullptr);
    });
}

}  // namespace platform
