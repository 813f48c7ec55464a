#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/promo/CreativeType.h"

namespace game {

// One promoted game of the feed.
struct PromotionConfig {
    int Version = 0;
    int Id = 0;
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    int64_t Platform = 0;
    std::string Url;
    std::string Creative;
    CreativeType Type = CreativeType::Image;
};

// The promotion feed as the maker's server sends it.
struct AppPromotion {
    std::string PackageName;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Bonus;
    int64_t Platform = 0;
    std::string Url;
    std::vector<PromotionConfig> App;

    static constexpr size_t kMaxFeedBytes = 256u << 10;
    static constexpr size_t kMaxEntries = 64;

    // Nothing when the text is not a JSON object or is over the cap; a field of the wrong type reads
    // as its default, and entries past the cap or with an unknown "Type" are dropped.
    static std::optional<AppPromotion> Parse(std::string_view text, std::string& error);
};

}  // namespace game
