#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/duel/PieceWallControll.h"

namespace game {

// One breakable block: kinematic fragments that burst apart when a punch or the thrown boss hits it.
class PieceWall : public engine::Component {
public:
    std::vector<engine::Handle<engine::Rigidbody>> listPieceWall;
    engine::Handle<game::PieceWallControll> PieceWallControll;
    engine::Handle<engine::TextMesh> textRewardBoxing;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void SetRigidPieceWall();
    void SetWhenendgameBoss();
    // The large burst decided now and seen later: the block is broken at once (the boss meets no
    // wall there), but its fragments hold still until the boss reaches them.
    void BreakAheadOfBoss();
    bool BurstWaiting() const { return !waitingBurst_.empty(); }

    engine::Collider* collider() const { return _collider.Get(); }

private:
    bool IsBroken() const;
    void MarkBroken();
    // The centre of the large burst for each fragment, in order.
    std::vector<engine::Vector3> LargeBurstCentres() const;
    void Burst(const std::vector<engine::Vector3>& centres, float force);

    std::vector<engine::Vector3> waitingBurst_;

    engine::Handle<engine::Collider> _collider;
};

}  // namespace game
