#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameServices.h"

namespace game {

class CameraController;

// A bar over a world object that always faces the camera.
class CooldownSprite : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> cooldownBar;
    engine::Handle<engine::SpriteRenderer> background;
    ServicesRef services;

    engine::SpriteRenderer* CooldownBar() const { return cooldownBar.Get(); }
    engine::SpriteRenderer* Background() const { return background.Get(); }

    void Start() override;
    void Update() override;
    // 0 … 1 of the bar's width.
    void SetValue(float percent);

private:
    engine::Handle<CameraController> camera_;
};

}  // namespace game
