#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

// The house banner: a strip along the bottom of the screen, over the game's screens and under a
// full-screen ad. Pressing it counts as a click. It survives scene loads.
class HouseBannerStrip : public engine::Component {
public:
    static constexpr int kSortingOrder = 31000;
    static constexpr float kHeight = 160.f;  // canvas units

    std::function<void()> onClicked;

    static HouseBannerStrip* Create(engine::Color background);

    void SetBackground(engine::Color color);
    void SetCreative(const std::string& network);
    void SetVisible(bool visible);
    bool visible() const;

    engine::Button* button() const { return button_.Get(); }
    engine::Text* caption() const { return caption_.Get(); }

private:
    void Build(engine::Color background);

    engine::Handle<engine::Image> strip_;
    engine::Handle<engine::Button> button_;
    engine::Handle<engine::Text> caption_;
};

}  // namespace platform
