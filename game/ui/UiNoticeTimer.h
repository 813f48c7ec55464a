#pragma once

#include "engine/core/Component.h"

namespace game {

// A short-lived notice: pops in when shown and hides itself after `showFor` seconds.
class UiNoticeTimer : public engine::Component {
public:
    float showFor = 1.2f;

    void OnEnable() override;
};

}  // namespace game
