#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataRewardEndGame.h"
#include "game/data/DataShop.h"
#include "game/flow/TypeEquipment.h"
#include "game/ui/TypeButtonBehavior.h"

namespace game {

class PlayerDataManager;
class ShopCharacter;

// One item cell of the character shop: its icon, price and video count, and the buttons that
// unlock, equip or take off its item. Each kind of item adds its own reactions.
class ItemSkinShop : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    std::vector<engine::Handle<engine::Button>> listBtnBehavior;  // by TypeButtonBehavior
    engine::Handle<engine::Button> btnView;
    engine::Handle<engine::Text> txtVideo;  // "{0}/{1}"
    engine::Handle<engine::Text> txtCoin;
    // An item never sold but won on the win screen tells how many wins it takes ("WINS 1/3").
    engine::Handle<engine::GameObject> objWin;
    engine::Handle<engine::Text> txtWin;
    std::shared_ptr<DataRewardEndGame> dataRewards;
    DataShop dataShop;
    engine::Handle<game::ShopCharacter> shopCharacter;

    void Start() override;

    virtual void Init(const DataShop& data);
    virtual void OnClickBtnView();
    // The button sound, then the kind's reaction to the button.
    virtual void OnClickBtnBehaviour(int idBehaviour);

    // The behaviour button shown, for the pilot and tests; null when hidden or absent.
    engine::Button* ShownButton(TypeButtonBehavior behaviour) const;
    engine::Image* Background();

protected:
    // Each kind's reactions to its buttons; a wheel prize closes the shop and opens the wheel.
    virtual void OnSpin() { GoToLuckyWheel(); }
    virtual void OnUnlockByCoin() = 0;
    virtual void OnUnlockByVideo() = 0;
    virtual void OnRemove() = 0;
    virtual void OnUse() = 0;

    static PlayerDataManager* Store();
    // The item's picture (at its sprite's size when `nativeSize`) and its buttons.
    void ShowItem(TypeEquipment type, bool nativeSize, bool withBackground);
    void ShowButton(TypeButtonBehavior behaviour);
    void ShowWinProgress(TypeEquipment type);
    // The owned / equipped / locked buttons of the item and the cell's background for `type`.
    void ShowStateOf(TypeEquipment type, bool withBackground);
    // Pays the price and marks the item owned (and so equipped); false, with the notice on this cell,
    // when the wallet is short.
    bool UnlockByCoin(TypeEquipment type, const char* walletTag);
    void StartVideo(const std::string& placement);
    // Closes the shop and opens the lucky wheel, where the item is a prize.
    void GoToLuckyWheel();
    // Counts a watched video; true when it unlocked (and so equipped) the item.
    bool CountVideo(TypeEquipment type, bool logDone);
    virtual void OnRewardedVideo(int x) = 0;

private:
    engine::Handle<engine::Image> imgBg;  // the cell's own image, fetched on first use
};

}  // namespace game
