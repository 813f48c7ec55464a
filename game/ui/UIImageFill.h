#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

// A filled image whose fill moves smoothly to a new value.
class UIImageFill : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Tween tween;

    void SetValue(float percent, float valueChangeTime);
};

}  // namespace game
