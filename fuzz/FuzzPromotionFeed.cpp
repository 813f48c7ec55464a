// The promotion feed as the maker's server (or anyone in its place) sends it, and the cache paths
// its names lead to: every one must stay inside the cache folder.
#include "FuzzSupport.h"
#include "engine/net/Application.h"
#include "game/promo/AppPromotion.h"
#include "game/promo/PromoCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    engine::Application::persistentDataPath = "/nonexistent/morphlet-fuzz";
    std::string error;
    const auto feed = game::AppPromotion::Parse(text, error);
    if (!feed) return 0;
    if (feed->App.size() > game::AppPromotion::kMaxEntries) __builtin_trap();
    const std::string root = game::PromoCache::Root();
    for (const game::PromotionConfig& entry : feed->App)
        for (const auto& path : {game::PromoCache::ImagePath(entry), game::PromoCache::VideoPath(entry)})
            if (!path || !game::PromoCache::IsInside(*path, root) || path->find("/..") != std::string::npos)
                __builtin_trap();
    return 0;
}
