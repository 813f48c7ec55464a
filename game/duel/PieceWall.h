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

    engine::Collider* collider() const { return _collider.Get(); }

private:
    bool IsBroken() const;
    void MarkBroken();

    engine::Handle<engine::Collider> _collider;
};

}  // namespace game
