/*
 * Fills the panel's slots with random games from a feed that all panels of the run share. Start
 * uses the feed already in memory, asks the server for it, or reads the stored copy when offline.
 * Downloaded and stored text both end in ParseJson, which sets the shared data and calls RePick.
 * After that a timer calls RePick again for as long as the panel lives.
 */
#include "game/promo/MoreGamePanel.h"

#include <fmt/format.h>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/net/Application.h"
#include "engine/net/WebRequests.h"
#include "engine/store/PlayerPrefs.h"
#include "game/promo/CreativeMemo.h"
#include "game/promo/PackageUtils.h"
#include "game/promo/WebAddress.h"

namespace game {
namespace {

// Set by the first panel that asks for the feed, so a run fetches it at most once.
bool g_feedRequested = false;

// Works on bytes, so each byte of a multi-byte character is escaped by itself; "a b" becomes
// "a%20b". The loop variable is unsigned because a negative char would give a wrong index into the
// hex digits.
std::string UrlEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

}  // namespace

// Shared by all panels: one that starts after the feed has arrived picks from it at once.
std::optional<AppPromotion> MoreGamePanel::data;

// Clears the request flag together with the data; otherwise the next RequestFeed would return
// early and leave the panels empty.
void MoreGamePanel::Reset() {
    data.reset();
    g_feedRequested = false;
    CreativeMemo::Clear();
}

// Trailing slashes are cut from the base so that the path never begins with a double slash.
std::string MoreGamePanel::FeedUrl(const std::string& server, const std::string& package) {
    std::string base = server;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/api/cross_promotion?PackageName=" + UrlEncode(package) + "&Platform=0";
}

void MoreGamePanel::Start() {
    // Each placement keeps its own type: the store link says where the player tapped.
    for (auto& slot : listGames)
        if (AppInfoItem* item = slot.Get()) item->gameObject()->SetActive(false);

    if (data) {
        RePick();
    } else if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        RequestFeed();
    } else {
        // PromoteDefault stands in when no feed was ever stored; if that is empty too, ParseJson
        // returns and the slots stay hidden.
        ParseJson(engine::PlayerPrefs::GetString(kJsonCacheKey, PromoteDefault));
    }

    // A zero or negative period falls back to 15 seconds.
    const float period = timeToLoadPromo > 0.f ? timeToLoadPromo : 15.f;
    timer_ = engine::Timer::Every(period, period, engine::WhileAlive(this, [this] {
                                      if (gameObject()->activeInHierarchy()) RePick();
                                  }));
}

void MoreGamePanel::OnDestroy() {
    timer_.Dispose();
}

void MoreGamePanel::RequestFeed() {
    if (g_feedRequested) return;  // another panel asked already; the timer picks the answer up
    const std::string server = engine::Settings::GetString("servers.promotion");
    // Also catches a setting that is empty, since the address must begin with a scheme.
    if (!IsWebAddress(server)) {
        engine::Debug::LogWarning(
            fmt::format("promotion server is not an http or https address: \"{}\"", server));
        return;
    }
    engine::WebRequests* web = engine::WebRequests::Instance();
    if (!web) return;
    // Set only after the checks above, so a panel that could not send leaves the next one free to
    // ask. A failed request does not clear it.
    g_feedRequested = true;
    engine::WebOptions options;
    options.maxBytes = AppPromotion::kMaxFeedBytes;
    // The answer may arrive after this panel is destroyed, so the callback holds a handle and
    // looks the panel up again.
    engine::Handle<MoreGamePanel> self = this;
    const std::string url = FeedUrl(server, engine::Settings::GetString("app.promotion_package_id"));
    web->Get(
        url,
        [self](const engine::WebResponse& response) {
            if (!response.ok) {
                engine::Debug::Log(
                    fmt::format("promotion feed failed: {} {}", response.status, response.error));
                return;
            }
            std::string error;
            if (!AppPromotion::Parse(response.body, error)) {
                // A broken answer must not replace the good feed kept for offline starts.
                engine::Debug::LogWarning("promotion feed refused: " + error);
                return;
            }
            engine::PlayerPrefs::SetString(kJsonCacheKey, response.body);
            engine::PlayerPrefs::Save();
            // A living panel shows the feed straight away; if it is gone, the parsed feed is still
            // stored for the others.
            if (MoreGamePanel* panel = self.Get())
                panel->ParseJson(engine::PlayerPrefs::GetString(kJsonCacheKey));
            else
                data = AppPromotion::Parse(response.body, error);
        },
        options);
}

// Empty or unreadable text leaves the earlier feed and the slots as they were.
void MoreGamePanel::ParseJson(const std::string& text) {
    if (text.empty()) return;
    std::string error;
    std::optional<AppPromotion> feed = AppPromotion::Parse(text, error);
    if (!feed) {
        engine::Debug::LogWarning("promotion feed cannot be read: " + error);
        return;
    }
    data = std::move(feed);
    RePick();
}

// Draws without repetition from a copy of the list, so the shared feed stays whole for the next
// pick. When there are fewer candidates than slots, the remaining slots keep what they had:
// hidden, or showing their earlier game.
void MoreGamePanel::RePick() {
    if (!data || data->App.empty()) return;
    std::vector<PromotionConfig> candidates = data->App;
    // Runs backwards so that an erase does not shift entries still to be checked; with three
    // candidates it visits 2, 1, 0.
    for (size_t i = candidates.size(); i-- > 0;)
        if (PackageUtils::CheckInstalled(candidates[i].PackageName))
            candidates.erase(candidates.begin() + long(i));
    for (auto& slot : listGames) {
        if (candidates.empty()) break;
        AppInfoItem* item = slot.Get();
        if (!item) continue;
        // Both bounds are inclusive. The empty check above keeps size() - 1 from wrapping around.
        std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
        const size_t index = pick(rng_);
        PromotionConfig chosen = std::move(candidates[index]);
        candidates.erase(candidates.begin() + long(index));
        item->gameObject()->SetActive(true);
        item->LoadInfo(chosen, type);
    }
}

}  // namespace game
