#pragma once

#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BonusControll;

namespace content {

// A coin: a trigger tagged "Coin", its model as first child and its pick-up effect as second.
engine::GameObject* BuildCoin(engine::Transform* parent, float x, float z);

// Alternative coin layouts over the lanes, all inactive.
std::vector<engine::GameObject*> BuildCoinLayouts(engine::Transform* parent, const std::vector<float>& lanes,
                                                  float fromZ, float toZ);

// A placer of one random item (speed-up, slow-down, sword) or one random hazard (banana, puddle,
// wind) within the given range of the section.
BonusControll* BuildItemPlacer(engine::Transform* parent, float halfWidth, float fromZ, float toZ);
BonusControll* BuildHazardPlacer(engine::Transform* parent, float halfWidth, float fromZ, float toZ);

}  // namespace content
}  // namespace game
