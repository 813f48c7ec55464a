#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/seq/Timer.h"
#include "game/promo/AppInfoItem.h"
#include "game/promo/AppPromotion.h"
#include "game/promo/TypeMoreGamePanel.h"
#include "game/ui/UICanvas.h"

namespace game {

// A few of the maker's other games, fetched once a run from the promotion server (or read from the
// cached feed when offline), with the installed ones left out, re-picked on a real-time timer.
class MoreGamePanel : public UICanvas {
public:
    static constexpr const char* kJsonCacheKey = "BriskoPromoJsonCache";

    std::vector<engine::Handle<AppInfoItem>> listGames;
    static std::optional<AppPromotion> data;
    std::string PromoteDefault;
    TypeMoreGamePanel type = TypeMoreGamePanel::EndGame_SceneLevel;
    float timeToLoadPromo = 15.f;

    void Start() override;
    void OnDestroy() override;
    void OnClickBack() {}

    void RequestFeed();
    void ParseJson(const std::string& text);
    void RePick();

    // The feed address for the server base and the package the server knows us by.
    static std::string FeedUrl(const std::string& server, const std::string& package);
    // Forget the feed of this run (tests, a fresh start).
    static void Reset();

private:
    engine::Disposable timer_;
    std::minstd_rand rng_{1};
};

}  // namespace game
