#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/RewardEndGame.h"
#include "game/flow/GameServices.h"
#include "game/ui/ItemChest.h"
#include "game/ui/UICanvas.h"

namespace game {

// The key-chest popup: a row of chests at one key each and a prize. Before any video every chest holds
// coins; the first chest opened after a video for three more keys (twice at most) holds the prize.
// Leaving by the close button forfeits the keys left; Done keeps them.
class PopupChestKey : public UICanvas {
public:
    ServicesRef services;

    static constexpr int kKeysPerVideo = 3;
    static constexpr int kMaxVideos = 2;
    static constexpr const char* kTag = "video_reward_chest_key";
    static constexpr const char* kNotEnoughKey = "Not Enough Key";

    std::vector<engine::Handle<engine::GameObject>> listObjKeys;
    std::vector<engine::Handle<ItemChest>> listChest;
    engine::Handle<engine::Image> imgIconReward;
    engine::Handle<engine::Button> btnVideo;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Button> btnDone;
    // Shown in the button row while neither button is.
    engine::Handle<engine::GameObject> objHint;
    RewardEndGame reward;
    int NumberWatchVideo = 0;
    bool IsOpenPrize = false;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "PopupChestKey");
    }
    void Show(bool isShown, bool isHideMain) override;

    void Init(const RewardEndGame& _reward);
    void SetLayoutKey();
    void ShowHint();
    void OnClickVideo();
    void OnRewardedVideo(int x);
    void OnClickClose();
    void OnClickDone();
    // Back leaves as the control on show does: Done once it is offered, else the close button.
    bool ClosesOnBack() const override { return true; }
    void OnBackKey() override;
};

}  // namespace game
