#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {
constexpr float kMinHalfExtent = 1e-4f;
constexpr float kDefaultMargin = 0.04f;
}  // namespace

BoxCollider::BoxCollider(Vector3 size, Vector3 center) : Collider(center) {
    SetSize(size);
}

void BoxCollider::SetSize(Vector3 value) {
    for (int i = 0; i < 3; ++i)
        if (!CheckLength(value[i], "size")) return;
    if (size_ == value) return;
    size_ = value;
    ShapeChanged();
}

std::unique_ptr<btConvexShape> BoxCollider::BuildShape(Vector3 scale) const {
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    for (int i = 0; i < 3; ++i)
        half[i] = std::max(half[i], kMinHalfExtent);
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // The margin lies inside the box; thin boxes need a thinner one to keep their size.
    box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace engine
