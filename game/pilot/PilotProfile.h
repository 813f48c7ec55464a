#pragma once

#include <array>
#include <string_view>

namespace game {

// A kind of player the autopilot can play as: what it does with videos and with money. The game's
// --profile and morphlet-balance's --profiles name them.
struct PilotProfile {
    std::string_view name;
    std::string_view description;
    bool watchesVideos;
    int noAdsFromLevel;  // 0: never pays

    static constexpr std::string_view kDefault = "no-ads-buyer";

    static constexpr const PilotProfile* Find(std::string_view name);
};

inline constexpr std::array<PilotProfile, 3> kPilotProfiles{{
    {"no-ads-buyer", "watches every video and buys NO ADS at level 3", true, 3},
    {"video-watcher", "watches every video and never pays", true, 0},
    {"non-watcher", "never watches a video and never pays", false, 0},
}};

constexpr const PilotProfile* PilotProfile::Find(std::string_view name) {
    for (const PilotProfile& p : kPilotProfiles)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace game
