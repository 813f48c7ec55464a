#include "game/pilot/SpeedUpChase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/MapControll.h"
#include "game/run/Tags.h"

namespace game {
namespace {

constexpr float kTouchReach = 1.f;  // the runner touches an item this far off its middle
constexpr float kMargin = 2.f;      // world units of room kept before the item and before the pads
constexpr float kBoost = 2.f;       // the way back to the pads is run at up to this many times the pace

void Collect(const engine::GameObject& go, std::vector<engine::Vector3>& found) {
    for (const engine::GameObject* child : go.children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->tag == Tags::SPEED_UP) found.push_back(child->transform()->position());
        Collect(*child, found);
    }
}

// World units run forward while moving `across` sideways at the steering cap.
float ForwardWhileCrossing(float across, float forward, float sideways) {
    return std::max(0.f, across - kTouchReach) / std::max(sideways, 1e-3f) * forward;
}

}  // namespace

float SpeedUpChaseX(const MapControll& section, engine::Vector3 runner, float padX, float padZ,
                    RunnerPace pace) {
    std::vector<engine::Vector3> items;
    Collect(*section.gameObject(), items);
    float bestZ = INFINITY;
    float x = padX;
    for (const engine::Vector3& item : items) {
        if (item.z <= runner.z || item.z >= bestZ) continue;
        const float there = ForwardWhileCrossing(std::fabs(item.x - runner.x), pace.forward, pace.sideways);
        const float back = ForwardWhileCrossing(std::fabs(padX - item.x) + kTouchReach, pace.forward * kBoost,
                                                pace.sideways);
        const bool onIt = std::fabs(item.x - runner.x) < kTouchReach;
        if ((!onIt && runner.z + there + kMargin > item.z) || item.z + back + kMargin > padZ) continue;
        bestZ = item.z;
        x = item.x;
    }
    return x;
}

}  // namespace game
