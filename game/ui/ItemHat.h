#pragma once

#include "game/ui/ItemSkinShop.h"

namespace game {

// A hat cell of the character shop.
class ItemHat : public ItemSkinShop {
public:
    void Init(const DataShop& data) override;
    void OnClickBtnView() override;

protected:
    void OnUnlockByCoin() override;
    void OnUnlockByVideo() override;
    void OnRemove() override;
    void OnUse() override;
    void OnRewardedVideo(int x) override;
};

}  // namespace game
