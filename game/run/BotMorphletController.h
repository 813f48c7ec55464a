#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/seq/Coroutine.h"
#include "game/run/MorphletController.h"

namespace game {

class BotMorphletMover;

// The computer's runner on two-player levels: a runner like the player's that revives itself after
// every death, tries another lane each time, and ends the race from its own side.
class BotMorphletController : public MorphletController {
public:
    static constexpr float kReviveImmunity = 1.7f;
    static constexpr float kRunAfterShowing = 0.2f;
    static constexpr float kJumpPower = 12.f;
    static constexpr float kJumpTime = 1.f;

    BotMorphletController();

    // Looked up on the first revive and kept.
    engine::Handle<BotMorphletMover> botMorphletMover;

    void Start() override;
    // True once the bot has reached the finish before the player.
    bool FinishedFirst() const { return finishedFirst_; }

    void Die() override;
    engine::Coroutine WaitDieBeforeLose(float time) override;
    void SetCharacterWhenRevice(engine::Vector3 revivalPosition) override;
    engine::Coroutine DelayRevive(float timeFx, float time) override;
    void LoseWhen2vs2() override;
    void SetWhenLose2vs2(engine::Vector3 position) override;
    void MoveToBoxing() override;
    void StartBoxing() override;
    void Win(float timeDelay) override;
    engine::Coroutine DelayWin(float time) override;

private:
    BotMorphletMover* LaneMover();
    bool RaceWonByPlayer() const;

    bool finishedFirst_ = false;
};

}  // namespace game
