#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardEndGame.h"

namespace game {

class PopupChestKey;

// One chest of the key-chest popup: it costs a key and holds coins, or the prize when it is the first
// opened after a video for keys.
class ItemChest : public engine::Component {
public:
    static constexpr int kCoinsMin = 100;
    static constexpr int kCoinsMax = 249;

    engine::Handle<engine::Button> btnChest;
    engine::Handle<engine::Image> imgIconReward;
    engine::Handle<engine::GameObject> objRewardCoin;
    engine::Handle<engine::Text> txtAmountCoin;
    engine::Handle<game::PopupChestKey> popupChestKey;
    RewardEndGame _reward;

    void Start() override;

    void Init(PopupChestKey* popup, const RewardEndGame& reward);
    void OnClickChest();
};

}  // namespace game
