#pragma once

#include "GameTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/content/DuelArenaBuilder.h"
#include "game/duel/BossControll.h"
#include "game/duel/ForceBar.h"
#include "game/duel/HeartControll.h"
#include "game/duel/TapControll.h"
#include "game/duel/WallEndGame.h"
#include "game/run/GameController.h"
#include "game/ui/UiController.h"

namespace game_test {

// The whole game booted into its first level, with a duel arena built far down the track.
class DuelTest : public GameTest {
protected:
    static constexpr float kArenaZ = 3000.f;
    static constexpr float kTrackWidth = 14.f;

    void SetUp() override {
        GameTest::SetUp();
        engine_->AddModule<engine::PhysicsWorld>();
        engine_->AddModule<engine::InputModule>();
        engine_->AddModule<engine::EventSystem>();
        BootGame();
    }

    void BuildArena(int players = 1) {
        arena_ = game::BuildDuelArena(nullptr, {0.f, 0.f, kArenaZ}, kTrackWidth, players, &Level());
        Tick();  // the boss starts
    }

    game::GameController& Level() { return *Manager().CurrentLevelManager(); }
    game::UiController& Ui() { return *Manager().UiController(); }
    game::BossControll& Boss() { return *arena_.boss; }
    engine::Animator* BossAnimator() { return Boss().currentBoss->animator.Get(); }
    float BossFill() { return Ui().HeartControll->HeartFillBoss->fillAmount(); }
    void SetDisplayLevel(int level) { Manager().DataLevel().SetDisplayLevel(level); }

    // Triggers set on the boss since `since` (scaled time), by name.
    int CountTrigger(const char* name) {
        int n = 0;
        for (const auto& r : BossAnimator()->triggerLog())
            if (r.name == name) ++n;
        return n;
    }
    float FirstTriggerTime(const char* name) {
        for (const auto& r : BossAnimator()->triggerLog())
            if (r.name == name) return r.time;
        return -1.f;
    }

    // The runner's punching collider as the boss meets it.
    engine::Collider* Fist() {
        if (!fist_) {
            engine::GameObject* go = engine::GameObject::Create("RightHand");
            go->tag = "RightHand";
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            go->transform()->SetPosition({0.f, -500.f, 0.f});
            fist_ = box;
        }
        return fist_.Get();
    }
    void Punch() { Boss().OnTriggerEnter(Fist()); }

    // Starts the exchange as the runner does when it lands on the duel spot.
    void StartExchange() {
        Boss().isBoxingState = true;
        Boss().isBoxing = true;
        Ui().ShowTapBtn(true);
        Ui().ShowHeart(true);
    }

    game::DuelArena arena_;
    engine::Handle<engine::Collider> fist_;
};

}  // namespace game_test
