/*
 * Plays the part of an ad mediation SDK with house ads, using timers in core_ in place of a
 * network. A full-screen unit goes from Load through FinishLoad to ready; Show uses it up and
 * records it in showing_, and BeginShow, GiveReward and EndShow then report its events in that
 * order. Banners run on a repeating load timer and share one strip. Callbacks may call back into
 * this class, so state is updated before an event is fired, and is checked again afterwards where
 * it is still needed.
 */
#include "platform/sdk/LocalAdMediationSdk.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "platform/sdk/HouseAdScreen.h"
#include "platform/sdk/HouseBannerStrip.h"

namespace platform {

using game::FullScreenAdKind;
using game::MediationAdInfo;
using game::MediationErrorInfo;

namespace {

constexpr int kNoFill = 204;
constexpr int kAnotherAdShowing = -23;
constexpr int kNotReady = -24;

// A callback may replace the very callbacks it came from: call a copy.
template <typename Fn, typename... Args>
void Fire(const Fn& fn, Args&&... args) {
    if (!fn) return;
    Fn copy = fn;
    copy(std::forward<Args>(args)...);
}

}  // namespace

LocalAdMediationSdk::LocalAdMediationSdk(HouseAdOptions options) : core_(std::move(options)) {}

LocalAdMediationSdk::~LocalAdMediationSdk() {
    // The delayed steps capture this object, so they are cancelled before anything else is torn
    // down.
    core_.CancelAll();
    // Abandon and not Close, because Close would call EndShow and send events from an object being
    // destroyed.
    if (HouseAdScreen* screen = screen_.Get()) screen->Abandon();
    if (HouseBannerStrip* strip = strip_.Get()) engine::Object::Destroy(strip->gameObject());
}

HouseAdScreen* LocalAdMediationSdk::screen() const {
    return screen_.Get();
}

HouseBannerStrip* LocalAdMediationSdk::bannerStrip() const {
    return strip_.Get();
}

// Both rewarded kinds share one house ad kind. The return after the switch covers a value outside
// the enum.
HouseAdKind LocalAdMediationSdk::HouseKind(FullScreenAdKind kind) {
    switch (kind) {
        case FullScreenAdKind::Interstitial:
            return HouseAdKind::Interstitial;
        case FullScreenAdKind::Rewarded:
        case FullScreenAdKind::RewardedInterstitial:
            return HouseAdKind::Rewarded;
    }
    return HouseAdKind::Interstitial;
}

// Placement stays unset here, as it is known only when the ad is shown.
MediationAdInfo LocalAdMediationSdk::NewCreative(HouseAdKind kind, const std::string& unit) {
    MediationAdInfo info;
    info.AdUnitIdentifier = unit;
    info.NetworkName = core_.NetworkName();
    info.Revenue = core_.Revenue(kind);
    return info;
}

// ---------------------------------------------------------------- start-up

void LocalAdMediationSdk::SetSdkInitializedCallback(
    std::function<void(const game::MediationSdkConfiguration&)> callback) {
    initialized_callback_ = std::move(callback);
}

void LocalAdMediationSdk::InitializeSdk() {
    // Calls made while waiting or after success are ignored, so the callback fires for one start
    // only. The missing-key exit below sets neither flag, so a later call can still succeed.
    if (initialized_ || initializing_) return;
    if (sdkKey_.empty()) {
        engine::Debug::LogError("House ads: no SDK key was given; the SDK stays uninitialised");
        return;
    }
    initializing_ = true;
    core_.After(core_.options().loadLatency, [this] {
        initialized_ = true;
        Fire(initialized_callback_, GetSdkConfiguration());
    });
}

game::MediationSdkConfiguration LocalAdMediationSdk::GetSdkConfiguration() const {
    return {core_.options().countryCode};
}

// ---------------------------------------------------------------- full-screen formats

void LocalAdMediationSdk::SetFullScreenEvents(FullScreenAdKind kind, game::MediationAdEvents events) {
    events_[size_t(kind)] = std::move(events);
}

void LocalAdMediationSdk::Load(FullScreenAdKind kind, const std::string& unit) {
    // The key joins kind and unit, so the same unit name used for two kinds has two separate
    // states.
    Unit& u = units_[{int(kind), unit}];
    // A repeated Load while one is running or an ad is ready does nothing and brings no event of
    // its own.
    if (u.loading || u.ready) return;
    u.loading = true;
    core_.After(core_.options().loadLatency, [this, kind, unit] { FinishLoad(kind, unit); });
}

void LocalAdMediationSdk::FinishLoad(FullScreenAdKind kind, const std::string& unit) {
    Unit& u = units_[{int(kind), unit}];
    u.loading = false;
    // Without a fill both flags are false, so the game can call Load again, even from inside the
    // loadFailed callback.
    if (!core_.Fills()) {
        Fire(EventsOf(kind).loadFailed, unit, MediationErrorInfo{kNoFill, "No fill"});
        return;
    }
    // Set before the loaded event, so that the callback can call Show straight away.
    u.ready = true;
    u.info = NewCreative(HouseKind(kind), unit);
    // The event gets a copy, because a callback that shows this ad and loads another could change
    // the stored info.
    const MediationAdInfo info = u.info;
    Fire(EventsOf(kind).loaded, unit, info);
}

bool LocalAdMediationSdk::IsReady(FullScreenAdKind kind, const std::string& unit) const {
    // Looks the unit up without adding an entry, which the index operator would do.
    auto it = units_.find({int(kind), unit});
    return it != units_.end() && it->second.ready;
}

void LocalAdMediationSdk::DisplayFailed(FullScreenAdKind kind, const std::string& unit, int code,
                                        const std::string& message) {
    // Reported through a timer, so displayFailed never arrives before Show has returned.
    core_.After(0.f, [this, kind, unit, code, message] {
        MediationAdInfo info;
        info.AdUnitIdentifier = unit;
        Fire(EventsOf(kind).displayFailed, unit, MediationErrorInfo{code, message}, info);
    });
}

void LocalAdMediationSdk::Show(FullScreenAdKind kind, const std::string& unit, const std::string& placement,
                               const std::string& /*customData*/) {
    // One full-screen ad at a time, whatever its kind or unit. The ad asked for stays ready and
    // can be shown later.
    if (showing_) {
        DisplayFailed(kind, unit, kAnotherAdShowing, "Another ad is on screen");
        return;
    }
    auto it = units_.find({int(kind), unit});
    if (it == units_.end() || !it->second.ready) {
        DisplayFailed(kind, unit, kNotReady, "The ad is not ready");
        return;
    }
    // A load is good for one show. Clearing the flag now also lets the game load the next ad while
    // this one is on screen.
    it->second.ready = false;
    Showing showing{kind, unit, it->second.info};
    showing.info.Placement = placement;
    showing_ = showing;
    ++shows_[size_t(kind)];

    const bool rewarded = kind != FullScreenAdKind::Interstitial;
    // Instant mode opens no screen. GiveReward and EndShow each begin the show if needed, so a
    // rewarded ad still reports displayed, revenuePaid, rewardReceived and hidden in order; for an
    // interstitial GiveReward does nothing.
    if (core_.options().instant) {
        core_.After(0.f, [this] {
            GiveReward();
            EndShow();
        });
        return;
    }
    HouseAdScreenSetup setup;
    setup.heading = rewarded ? "Rewarded video" : "Advertisement";
    setup.network = showing.info.NetworkName;
    setup.seconds = core_.LengthOf(HouseKind(kind));
    setup.rewarded = rewarded;
    setup.closeByItself = core_.options().closeByItself;
    HouseAdScreen* screen = HouseAdScreen::Open(setup);
    screen_ = screen;
    screen->onClicked = [this] {
        if (!showing_) return;
        // Copied because the clicked callback may end the show and clear showing_.
        const Showing s = *showing_;
        Fire(EventsOf(s.kind).clicked, s.unit, s.info);
    };
    if (rewarded) screen->onCompleted = [this] { GiveReward(); };
    // The completed flag is not needed, as the reward was already given when the countdown ended.
    screen->onClosed = [this](bool) { EndShow(); };
    // Delayed so that the game does not get the displayed event from inside its own call to Show.
    core_.After(0.f, [this] { BeginShow(); });
}

// The game goes to the background, then hears of the impression and its price.
void LocalAdMediationSdk::BeginShow() {
    // Reached from the timer in Show, from GiveReward and from EndShow; whichever comes first does
    // the work and the others return here.
    if (!showing_ || showing_->begun) return;
    showing_->begun = true;
    const Showing s = *showing_;
    HouseAdCore::SendApplicationPause(true);
    Fire(EventsOf(s.kind).displayed, s.unit, s.info);
    Fire(EventsOf(s.kind).revenuePaid, s.unit, s.info);
}

void LocalAdMediationSdk::GiveReward() {
    if (!showing_ || showing_->rewardGiven || showing_->kind == FullScreenAdKind::Interstitial) return;
    // A very short ad can complete before the timer of Show has fired; the displayed event must
    // still come before the reward.
    BeginShow();
    // The callbacks in BeginShow may have ended the show, so showing_ is tested again before it is
    // used.
    if (!showing_) return;
    showing_->rewardGiven = true;
    const Showing s = *showing_;
    Fire(EventsOf(s.kind).rewardReceived, s.unit, game::MediationReward{"reward", 1}, s.info);
}

// Back in the foreground first, as a phone does, then the dismissal.
void LocalAdMediationSdk::EndShow() {
    if (!showing_) return;
    // Covers a screen closed before its show began, so hidden is never sent without displayed.
    BeginShow();
    if (!showing_) return;
    const Showing s = *showing_;
    // Cleared before the hidden event, so that the game can show the next ad from that callback.
    showing_.reset();
    screen_.Reset();
    HouseAdCore::SendApplicationPause(false);
    Fire(EventsOf(s.kind).hidden, s.unit, s.info);
}

// ---------------------------------------------------------------- banner

void LocalAdMediationSdk::SetBannerEvents(game::MediationAdEvents events) {
    bannerEvents_ = std::move(events);
}

void LocalAdMediationSdk::CreateBanner(const std::string& unit, game::AdViewPosition /*position*/) {
    // A second create for the same unit is ignored, or two refresh timers would run for it side by
    // side.
    if (banners_.count(unit)) return;
    banners_[unit];
    LoadBanner(unit);
}

// The first load follows the latency; later creatives replace it every refresh period.
void LocalAdMediationSdk::LoadBanner(const std::string& unit) {
    core_.After(core_.options().loadLatency, [this, unit] {
        ++bannerLoads_;
        Banner& banner = banners_[unit];
        // Without a fill the earlier creative and its loaded flag stay, so a banner on screen is
        // not taken away.
        if (core_.Fills()) {
            banner.loaded = true;
            // Each new creative may pay once more. If the banner is visible, that revenue event
            // comes before the loaded event below.
            banner.impressionPaid = false;
            banner.info = NewCreative(HouseAdKind::Banner, unit);
            if (banner.visible) ShowBannerCreative(unit);
            const MediationAdInfo info = banner.info;
            Fire(bannerEvents_.loaded, unit, info);
        } else {
            Fire(bannerEvents_.loadFailed, unit, MediationErrorInfo{kNoFill, "No fill"});
        }
        // Each load books the next one, after a failure too. The latency is added on top: with 1 s
        // of latency and a refresh of 30 s, loads finish 31 s apart.
        core_.After(core_.options().bannerRefreshSeconds, [this, unit] { LoadBanner(unit); });
    });
}

HouseBannerStrip* LocalAdMediationSdk::Strip(const Banner& banner) {
    // All banner units share one strip, and the last one shown sets its colour, caption and click
    // target. A strip that has been destroyed is made again.
    if (HouseBannerStrip* strip = strip_.Get()) return strip;
    HouseBannerStrip* strip = HouseBannerStrip::Create(banner.background);
    strip_ = strip;
    return strip;
}

void LocalAdMediationSdk::ShowBannerCreative(const std::string& unit) {
    Banner& banner = banners_[unit];
    HouseBannerStrip* strip = Strip(banner);
    strip->SetBackground(banner.background);
    strip->SetCreative(banner.info.NetworkName);
    strip->onClicked = [this, unit] {
        // Read at the moment of the press, so a click after a refresh reports the creative then
        // current.
        const MediationAdInfo info = banners_[unit].info;
        Fire(bannerEvents_.clicked, unit, info);
    };
    strip->SetVisible(true);
    // Hiding and showing the same creative again does not pay twice. The flag is set before the
    // event, so a callback that calls ShowBanner does not pay again either.
    if (!banner.impressionPaid) {
        banner.impressionPaid = true;
        const MediationAdInfo info = banner.info;
        Fire(bannerEvents_.revenuePaid, unit, info);
    }
}

void LocalAdMediationSdk::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) return;
    it->second.background = color;
    if (HouseBannerStrip* strip = strip_.Get()) strip->SetBackground(color);
}

void LocalAdMediationSdk::ShowBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) return;  // never created: nothing to show
    // Remembered even when nothing is loaded yet; the next filled load then puts the banner on
    // screen.
    it->second.visible = true;
    if (it->second.loaded) ShowBannerCreative(unit);
}

void LocalAdMediationSdk::HideBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) return;
    // Loading goes on while the banner is hidden; this flag keeps the new creatives from showing
    // it again.
    it->second.visible = false;
    if (HouseBannerStrip* strip = strip_.Get()) strip->SetVisible(false);
}

bool LocalAdMediationSdk::IsBannerVisible() const {
    HouseBannerStrip* strip = strip_.Get();
    return strip && strip->visible();
}

// ---------------------------------------------------------------- medium rectangle

void LocalAdMediationSdk::CreateMRec(const std::string& /*unit*/, game::AdViewPosition /*position*/) {
    // Creating one only logs a line and the two calls below do nothing, so the game gets no events
    // for this format.
    engine::Debug::Log("House ads: medium rectangles are not served");
}
void LocalAdMediationSdk::ShowMRec(const std::string& /*unit*/) {}
void LocalAdMediationSdk::HideMRec(const std::string& /*unit*/) {}

}  // namespace platform
