#pragma once

#include <memory>

#include "GameTestSupport.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/RunnerBuilder.h"
#include "game/data/GameConfig.h"
#include "game/flow/DataLevel.h"
#include "game/flow/Helper.h"
#include "game/flow/LevelReport.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"
#include "game/run/MorphletMover.h"
#include "platform/headless/ScriptedInput.h"

namespace game_test {

// A game test with the physics world and scripted touches, for the run's classes.
class RunTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine_->AddModule<engine::PhysicsWorld>();
        input_module_ = engine_->AddModule<engine::InputModule>();
        input_module_->SetBackend(&input_);
    }
    void TearDown() override {
        if (input_module_) input_module_->SetBackend(nullptr);
        GameTest::TearDown();
    }

    // The level's tuning record as the content ships it.
    static std::shared_ptr<game::GameConfig> Config() {
        return engine::DataAssets::Get<game::GameConfig>("GameConfig");
    }

    // A runner on its own, in an empty scene, between limits at ±limit; started.
    game::MorphletController* LoneRunner(float limit = 5.5f) {
        blockL_ = engine::GameObject::Create("BlockL");
        blockL_->transform()->SetPosition({-limit, 0.f, 0.f});
        blockR_ = engine::GameObject::Create("BlockR");
        blockR_->transform()->SetPosition({limit, 0.f, 0.f});
        game::MorphletController* runner = game::BuildRunner(nullptr, {0.f, 0.f, 0.f}, Config(),
                                                             blockL_->transform(), blockR_->transform(), {});
        runner->Init();
        Tick();
        return runner;
    }

    // Starts the game at a stored level record (before BootGame).
    static void StoreLevel(int level) {
        game::DataLevel record;
        record.SetLevel(level);
        record.SetDisplayLevel(level);
        engine::PlayerPrefs::SetString(game::Helper::DataLevel, record.ToJson());
    }

    static game::GameController& Level() { return *Manager().CurrentLevelManager(); }
    static game::MorphletController& Runner() { return *Level().Player(); }

    platform::ScriptedInput input_;
    engine::InputModule* input_module_ = nullptr;
    engine::GameObject* blockL_ = nullptr;
    engine::GameObject* blockR_ = nullptr;
};

}  // namespace game_test
