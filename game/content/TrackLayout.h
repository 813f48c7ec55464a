#pragma once

#include <vector>

namespace game::content {

// The measures the level content is laid out in: the track runs along +z from the runner's start,
// its ground top at y = 0; every section's parts sit at these distances from the section's start.
struct TrackLayout {
    static constexpr float kLaneSpacing = 4.f;
    static constexpr float kSectionLength = 100.f;
    static constexpr float kEnemySectionLength = 110.f;
    static constexpr float kHighWallHeight = 8.f;  // DataGame.SpaceHighWall
    static constexpr float kFirstSectionZ = 20.f;  // where a new section sits under MapParent
    static constexpr float kKeyZ = 10.f;           // the level's key, on the start ground

    static constexpr float kSetMapZ = 0.5f;
    static constexpr float kCheckpointZ = 3.f;
    static constexpr float kCheckpointY = 1.3f;  // a revive stands 1.3 below it, on the ground
    static constexpr float kCoinsFromZ = 8.f;
    static constexpr float kCoinsToZ = 30.f;
    static constexpr float kPadZ = 44.f;
    static constexpr float kTrapMarkZ = 57.f;
    static constexpr float kEnterTrapZ = 60.f;
    static constexpr float kTrapEndZ = 80.f;
    static constexpr float kTriggerHeight = 10.f;  // reaches well below and above a runner

    // The lanes of the loot pads: the runner's start lane and its neighbours 4 units apart.
    static std::vector<float> Lanes(int players) {
        if (players == 2) return {-6.f, -2.f, 2.f, 6.f};
        return {-4.f, 0.f, 4.f};
    }
    static float StartX(int players) { return players == 2 ? 2.f : 0.f; }
    static float BotStartX() { return -6.f; }
    static float HalfWidth(int players) { return players == 2 ? 9.f : 7.f; }
    // The runner's centre stays this far inside the ground's edge.
    static float Limit(int players) { return HalfWidth(players) - 1.5f; }
};

}  // namespace game::content
