#include "game/pilot/HazardDodge.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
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

// Views of known length: most tags differ in size, so most compares end there.
constexpr std::string_view kAvoided[] = {Tags::BANANA, Tags::PUDDLE, Tags::WIND, Tags::SPEED_DOWN};

bool Avoided(const std::string& tag) {
    const std::string_view t = tag;
    for (std::string_view a : kAvoided)
        if (t == a) return true;
    return false;
}

// The items to avoid under one section, in hierarchy order, so a look doesn't walk the section's
// whole tree every frame. Built again whenever the hierarchy changes; tags are given as objects are
// built, before any frame runs on them.
struct SectionItems {
    struct Item {
        engine::Handle<engine::GameObject> go;
        engine::Handle<engine::BoxCollider> box;
    };
    engine::Handle<engine::GameObject> section;
    uint64_t hierarchyVersion = 0;
    std::vector<Item> items;

    void Gather(const engine::GameObject& go) {
        for (engine::GameObject* child : go.children()) {
            if (Avoided(child->tag)) items.push_back({child, child->GetComponent<engine::BoxCollider>()});
            Gather(*child);
        }
    }

    const std::vector<Item>& For(const engine::GameObject& go) {
        const uint64_t version = engine::Engine::Current().hierarchyVersion();
        if (section.Get() != &go || hierarchyVersion != version) {
            section = const_cast<engine::GameObject*>(&go);
            hierarchyVersion = version;
            items.clear();
            Gather(go);
        }
        return items;
    }
};

// The nearest item to avoid ahead of the runner whose width the wanted lane crosses; the first in
// hierarchy order of those equally near. An item under an inactive object is inactive itself.
const engine::GameObject* Blocking(const engine::GameObject& section, engine::Vector3 runner, float wantedX,
                                   float& halfWidth, float& bestZ) {
    const engine::GameObject* best = nullptr;
    for (const SectionItems::Item& item : engine::Engine::Current().Owned<SectionItems>().For(section)) {
        const engine::GameObject* child = item.go.Get();
        if (!child || !child->activeInHierarchy()) continue;
        const engine::BoxCollider* box = item.box.Get();
        if (!box) box = child->GetComponent<engine::BoxCollider>();  // one added since
        const engine::Vector3 at = child->transform()->position();
        const float half = (box ? box->size().x * 0.5f : 1.2f) + kRunnerHalfWidth + kClearance;
        const bool ahead = at.z > runner.z - 1.f && at.z < runner.z + kLookAhead;
        if (ahead && std::fabs(at.x - wantedX) < half && at.z < bestZ) {
            best = child;
            bestZ = at.z;
            halfWidth = half;
        }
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
