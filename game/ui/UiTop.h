#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/TypeItem.h"

namespace engine {
class Transform;
}

namespace game {

// The top bar: the gold counter and the key slots. It listens to the wallet and animates every
// change: the gold counts up from the number on display, the coin pulses, the key panel slides in.
class UiTop : public engine::Component {
public:
    static constexpr float kKeyPanelShownY = -50.f;
    static constexpr float kKeyPanelHiddenY = 135.f;

    engine::Handle<engine::Text> txtGold;
    engine::Handle<engine::Button> btnSetting;
    engine::Handle<engine::Transform> transCoin;
    std::vector<engine::Handle<engine::Image>> listImgKeys;
    engine::Handle<engine::RectTransform> objKey;
    engine::Tween tweenCoin;
    int tmpCoin = 0;  // the gold number on display

    void Start() override;
    void OnDestroy() override;

    void UpdateUiGold(TypeItem _type);
    void UpdateUIHaveAnim(TypeItem _type);
    void UpdateLayoutKey(bool isAni);
    void SetTextCoin(int _coin);
    void PlayAnimationScale(engine::Transform* transformScale);

private:
    bool subscribed_ = false;
};

}  // namespace game
