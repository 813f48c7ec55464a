#include "game/pilot/HazardDodge.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/MapControll.h"
#include "game/run/Tags.h"

namespace game {
namespace {

constexpr float kRunnerHalfWidth = 0.6f;
constexpr float kClearance = 0.35f;  // room left between the runner and the item
constexpr float kLookAhead = 25.f;   // world units ahead the pilot watches

bool Avoided(const std::string& tag) {
    return tag == Tags::BANANA || tag == Tags::PUDDLE || tag == Tags::WIND || tag == Tags::SPEED_DOWN;
}

// The nearest item to avoid ahead of the runner whose width the wanted lane crosses.
const engine::GameObject* Blocking(const engine::GameObject& go, engine::Vector3 runner, float wantedX,
                                   float& halfWidth, float& bestZ) {
    const engine::GameObject* best = nullptr;
    for (const engine::GameObject* child : go.children()) {
        if (!child->activeInHierarchy()) continue;
        if (Avoided(child->tag)) {
            const auto* box = child->GetComponent<engine::BoxCollider>();
            const engine::Vector3 at = child->transform()->position();
            const float half = (box ? box->size().x * 0.5f : 1.2f) + kRunnerHalfWidth + kClearance;
            const bool ahead = at.z > runner.z - 1.f && at.z < runner.z + kLookAhead;
            if (ahead && std::fabs(at.x - wantedX) < half && at.z < bestZ) {
                best = child;
                bestZ = at.z;
                halfWidth = half;
            }
        }
        if (const engine::GameObject* deeper = Blocking(*child, runner, wantedX, halfWidth, bestZ))
            best = deeper;
    }
    return best;
}

}  // namespace

float HazardDodgeX(const MapControll& section, engine::Vector3 runner, float wantedX, float limit) {
    float half = 0.f;
    float z = INFINITY;
    const engine::GameObject* item = Blocking(*section.gameObject(), runner, wantedX, half, z);
    if (!item) return wantedX;
    const float x = item->transform()->position().x;
    const float left = x - half, right = x + half;
    const bool leftFits = left >= -limit, rightFits = right <= limit;
    if (leftFits && (!rightFits || std::fabs(runner.x - left) <= std::fabs(runner.x - right))) return left;
    return rightFits ? right : wantedX;
}

}  // namespace game
