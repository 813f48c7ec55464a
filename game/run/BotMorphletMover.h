#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "game/data/DataGame.h"
#include "game/run/MorphletMover.h"

namespace game {

// The bot's mover: no touch steering; it runs straight along one of four lanes, 4 units apart
// from where it started, and after every failed try at a section it picks another lane.
class BotMorphletMover : public MorphletMover {
public:
    static constexpr int kLaneCount = 4;
    static constexpr float kLaneSpacing = 4.f;

    std::shared_ptr<game::DataGame> dataGame;
    bool GoHorizontal = false;
    engine::Tween Move_X;
    engine::Vector3 targetv3;
    engine::Vector3 startPos;
    int currentMapId = -1;
    int tryTrapx = 0;
    std::vector<int> listIdxTrap;

    void Start() override;
    void LateUpdate() override;
    void Run() override;

    // A new list with the same elements in random order.
    std::vector<int> Shufflet(const std::vector<int>& oldList) const;
    // Chooses the lane of the next try: each lane once per section in random order, then in turn.
    void SetTarget();
    // Ends a running sideways slide (a pending lane change stays pending), so that a placement
    // (a revive, a finish) is not pulled off its spot.
    void StopSideways();

    // The world x of lane `lane`.
    float LaneX(int lane) const { return startPos.x + kLaneSpacing * float(lane); }

private:
    float SidewaysSpeed() const;
};

}  // namespace game
