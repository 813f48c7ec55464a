#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/promo/AppPromotion.h"

namespace game {

// The creative files of the promoted games under <data>/AppPromotion/ and their stored versions.
// File names come from the feed, so they are reduced to a safe alphabet, made unique per entry by a
// hash of what the feed said, and every final path is checked to stay inside the cache folder.
class PromoCache {
public:
    static constexpr size_t kMaxNameLength = 96;
    static constexpr size_t kMaxImageBytes = 4u << 20;
    static constexpr size_t kMaxVideoBytes = 24u << 20;
    static constexpr const char* kVersionKeyPrefix = "BriskoPromoVersion_";
    // The version of a package's creative that did not decode: not fetched again until it changes.
    static constexpr const char* kRefusedKeyPrefix = "BriskoPromoRefused_";

    // <data>/AppPromotion; empty when the game has no data folder.
    static std::string Root();
    // Only [A-Za-z0-9._-], at most `maxLength` characters, never starting with a dot.
    static std::string SafeName(std::string_view raw, size_t maxLength = kMaxNameLength);
    // The readable safe form of `readable` followed by a hash of `identity`, at most kMaxNameLength
    // characters: names that fold to the same safe text still differ.
    static std::string EntryName(std::string_view readable, std::string_view identity);
    // Nothing when there is no data folder or the name leaves the folder.
    static std::optional<std::string> ImagePath(const PromotionConfig& config);
    static std::optional<std::string> VideoPath(const PromotionConfig& config);
    static bool IsInside(const std::string& path, const std::string& root);

    static int StoredVersion(const std::string& package);
    static void StoreVersion(const std::string& package, int version);
    static bool IsRefused(const std::string& package, int version);
    static void StoreRefused(const std::string& package, int version);

private:
    static std::optional<std::string> PathIn(const char* folder, const std::string& name);
};

}  // namespace game
