#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Removes its object a while after it was enabled: back to the pool, deactivated or destroyed.
class AutoDestructor : public engine::Component {
public:
    enum class TypeDestroy { Disable = 0, PutToPool = 1, Destroy = 2 };

    float timeDestroy = 1.5f;
    bool isPutToPool = true;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    void OnEnable() override;
    void OnDisable() override;
    void AutoDestroy();

private:
    uint64_t scheduled_ = 0;
};

}  // namespace game
