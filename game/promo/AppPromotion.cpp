/*
 * Turns the feed's JSON text into an AppPromotion without throwing. The small field readers absorb
 * missing or mistyped values, so Parse fails only when the whole text is too large or is not a
 * JSON object. Entries are judged one by one, and a bad one is skipped without losing the rest.
 */
#include "game/promo/AppPromotion.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

std::string StringField(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int64_t IntegerField(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return 0;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_number_unsigned())
        return int64_t(std::min<uint64_t>(it->get<uint64_t>(), uint64_t(INT64_MAX)));
    return 0;
}

int IntField(const json& j, const char* key) {
    return int(std::clamp<int64_t>(IntegerField(j, key), INT32_MIN, INT32_MAX));
}

}  // namespace

std::optional<AppPromotion> AppPromotion::Parse(std::string_view text, std::string& error) {
    if (text.size() > kMaxFeedBytes) {
        error = fmt::format("feed of {} bytes is over the cap of {}", text.size(), kMaxFeedBytes);
        return std::nullopt;
    }
    // The false turns exceptions off, so malformed text comes back as a discarded value, which the
    // next check catches.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "feed is not a JSON object";
        return std::nullopt;
    }
    AppPromotion feed;
    feed.PackageName = StringField(j, "PackageName");
    feed.Name = StringField(j, "Name");
    feed.Description = StringField(j, "Description");
    feed.Icon = StringField(j, "Icon");
    feed.Bonus = StringField(j, "Bonus");
    feed.Platform = IntegerField(j, "Platform");
    feed.Url = StringField(j, "Url");
    auto apps = j.find("App");
    // A feed without an "App" array still counts as read, just with no games to show.
    if (apps == j.end() || !apps->is_array()) return feed;
    for (const json& e : *apps) {
        // The cap counts accepted entries, so skipped ones do not use up places.
        if (feed.App.size() >= kMaxEntries) break;
        if (!e.is_object()) continue;
        // A missing "Type" reads as 0 and makes the entry an Image.
        const int type = IntField(e, "Type");
        if (type < 0 || type > int(CreativeType::Video)) continue;
        PromotionConfig c;
        c.Version = IntField(e, "Version");
        c.Id = IntField(e, "Id");
        c.PackageName = StringField(e, "PackageName");
        c.Name = StringField(e, "Name");
        c.Description = StringField(e, "Description");
        c.Icon = StringField(e, "Icon");
        c.Bonus = StringField(e, "Bonus");
        c.Platform = IntegerField(e, "Platform");
        c.Url = StringField(e, "Url");
        c.Creative = StringField(e, "Creative");
        c.Type = CreativeType(type);
        feed.App.push_back(std::move(c));
    }
    return feed;
}

}  // namespace game
