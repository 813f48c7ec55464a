#pragma once

#include <functional>
#include <string>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiObject.h"

namespace game_test {

// Screens on a canvas, woken after they are wired (as the game scene's builder does), with the
// event path that a player's taps take.
class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine_->AddModule<engine::InputModule>();
        events_ = engine_->AddModule<engine::EventSystem>();
    }

    // Runs `build` as the builder of a fresh scene, so everything it makes wakes after it.
    void BuildScene(std::function<void(engine::Transform* canvas)> build) {
        engine::SceneManager::RegisterScene(0, "Screens", [build](engine::Scene&) {
            engine::GameObject* canvas = engine::CreateCanvas("Canvas");
            build(canvas->transform());
        });
        engine::SceneManager::LoadScene(0);
    }

    // A press and release on the widget, through the event system.
    void Press(engine::Selectable* widget) {
        ASSERT_TRUE(events_->Click(widget));
        Tick(2);
    }

    engine::EventSystem* events_ = nullptr;
};

}  // namespace game_test
