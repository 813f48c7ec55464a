#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardEndGame.h"

namespace game {

// One free reward on the wheel's progress bar: the item, the spin count that gives it, and whether
// it is owned. Setting it up gives the item once the total spin count has reached its mark.
class ItemFreeReward : public engine::Component {
public:
    static constexpr float kBarScale = 20.f;  // spins at the bar's full length

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txtNumberSpin;
    engine::Handle<engine::Image> imgBg;
    std::vector<engine::SpritePtr> listSprBg;  // 0: owned, 1: not yet owned
    float WidthBar = 630.f;

    void Init(const RewardEndGame& data);
};

}  // namespace game
