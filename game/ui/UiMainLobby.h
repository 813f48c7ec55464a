#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/seq/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataShopSkin.h"
#include "game/flow/GameServices.h"
#include "game/ui/UICanvas.h"

namespace game {

// The screen between levels, over the loaded level with the runner at its start: the number of the
// level about to be played, the key slots, the play button and a gift box paid by a video. The
// buttons of the wheel, the character shop and the purchase shop show only while the registry holds
// their screens.
class UiMainLobby : public UICanvas {
public:
    ServicesRef services;

    static constexpr int kGiftSkinOrHatFrom = 80;  // draws of 0..99 at or above it give an item
    static constexpr int kGiftGoldMin = 200;
    static constexpr int kGiftGoldMax = 999;
    static constexpr int kKeysForChests = 3;

    engine::Handle<engine::Button> btnHide;  // the play button
    engine::Handle<engine::Button> btnLuckySpin;
    engine::Handle<engine::Button> btnSkin;
    engine::Handle<engine::Button> btnShop;
    engine::Handle<engine::Button> btnNoAds;
    engine::Handle<engine::Button> btnSetting;
    engine::Handle<engine::Button> btnGift;
    std::vector<engine::Handle<engine::Image>> listImgKeys;
    engine::Handle<engine::Text> txtCurentLevel;
    // Shown while the save file cannot take changes (see PlayerPrefs::IsUnsaved).
    engine::Handle<engine::Text> txtNotSaved;
    // The character shop's catalogue, from which the gift box draws.
    std::shared_ptr<DataShopSkin> dataShopSkin;

    engine::Button* BtnPlay() const { return btnHide.Get(); }
    engine::Button* BtnNoAds() const { return btnNoAds.Get(); }

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "UiMainLobby");
    }
    void Show(bool _isShown, bool isHideMain) override;
    void Init();
    void SetLayoutKey();
    void ActiveMainLobby() { Show(true, true); }
    void ShowAniHide() { Show(false, true); }
    void Hack();

    void OnClickBtnPlay();
    void OnClickBtnSpin();
    void OnClickShopSkin();
    void OnClickBtnShopIap();
    void OnClickBtnNoAds();
    void OnClickBtnSetting();
    void OnClickBtnGift();
    void OnRewardGift(int x);

    // A skin (hat) the player does not own and that is not kept for the wheel, chosen uniformly;
    // -1 when none is left.
    int GetIdSkin() const;
    int GetIdHat() const;

    // Opens the key-chest popup over the lobby when the player holds enough keys, once per level.
    void OfferChestKey();

private:
    void ShowButtonsOfExistingScreens();

    engine::Handle<engine::Component> chestOfferedFor_;  // the level whose lobby offered the chests
};

}  // namespace game
