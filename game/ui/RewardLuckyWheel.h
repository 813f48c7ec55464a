#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataLuckyWheel.h"

namespace game {

// One slot of the wheel: the prize's icon and its coin amount, both kept upright while the wheel
// turns.
class RewardLuckyWheel : public engine::Component {
public:
    engine::Handle<engine::Image> iconReward;
    engine::Handle<engine::Text> txtNumberCoin;

    void Start() override;
    // After the tweens of the frame, so the wheel's turn of this frame is already applied.
    void LateUpdate() override;

    void Init(const DataRewardLuckyWheel& dataLuckyWheel);

private:
    engine::Handle<engine::Transform> transIcon_;
    engine::Handle<engine::Transform> transText_;
};

}  // namespace game
