#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The meter whose marker swings from end to end until the player stops it for the finishing
// blow; the stop position gives the force (1 at the centre, 0 at either end).
class ForceBar : public engine::Component {
public:
    engine::Handle<engine::RectTransform> hand;
    float MaxPosition = 400.f;
    float MinPosition = -400.f;
    bool isMove = false;
    float TimeMove = 0.6f;
    engine::Tween tween;
    float positionLocal = 0.f;
    // Looks only: takes the colour of the force under the marker.
    engine::Handle<engine::Image> handImage;

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void StartMove();
    void moveRight();
    void moveLeft();
    void StopMove();
    float GetPositonHand() const;
    // Reads the stored stop position, so every caller after the stop gets the same value.
    float GetForce() const;
};

}  // namespace game
