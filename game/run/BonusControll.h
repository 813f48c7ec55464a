#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Places one pickup of a section at a random spot of its range when the section starts.
class BonusControll : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> Bonus;  // alternatives, inactive in the template
    bool isActive = true;
    bool isRadom = true;
    int idElement = 0;
    float MinX = 0.f, MaxX = 0.f, MinZ = 0.f, MaxZ = 0.f, Y = 0.f;

    void Start() override;
};

}  // namespace game
