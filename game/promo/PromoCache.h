#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/promo/AppPromotion.h"

namespace game {

// The creative files of the promoted games under <data>/AppPromotion/ and their stored versions.
// File names come from the feed, so they are reduced to a safe alphabet and every final path is
// checked to stay inside the cache folder; writes go through a temporary file and a rename.
class PromoCache {
public:
    static constexpr size_t kMaxNameLength = 96;
    static constexpr size_t kMaxImageBytes = 4u << 20;
    static constexpr size_t kMaxVideoBytes = 24u << 20;
    static constexpr const char* kVersionKeyPrefix = "BriskoPromoVersion_";

    // <data>/AppPromotion; empty when the game has no data folder.
    static std::string Root();
    // Only [A-Za-z0-9._-], at most kMaxNameLength characters, never starting with a dot.
    static std::string SafeName(std::string_view raw);
    // Nothing when there is no data folder or the name leaves the folder.
    static std::optional<std::string> ImagePath(const PromotionConfig& config);
    static std::optional<std::string> VideoPath(const PromotionConfig& config);
    static bool IsInside(const std::string& path, const std::string& root);

    static bool ReadFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& error);
    // Replaces the file as a whole: a crash leaves the old file or the new, never half of one.
    static bool WriteFile(const std::string& path, std::string_view bytes, std::string& error);

    static int StoredVersion(const std::string& package);
    static void StoreVersion(const std::string& package, int version);

private:
    static std::optional<std::string> PathIn(const char* folder, const std::string& name);
};

}  // namespace game
