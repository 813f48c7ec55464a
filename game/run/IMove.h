#pragma once

#include "engine/core/Vector.h"

namespace game {

// What moves a runner: displacements, sideways displacements and placement.
class IMove {
public:
    virtual ~IMove() = default;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool value) = 0;
    virtual void LetMove(engine::Vector3 position) = 0;
    virtual void LetMoveHorizontal(engine::Vector3 position) = 0;
    virtual void TelePort(engine::Vector3 position) = 0;
};

}  // namespace game
