/*
 * Draws one reward marker on the spin bar and, in the same pass, gives the item if the spin count
 * has reached its mark. The stored unlock is what makes the gift happen once: later calls find the
 * item owned and only draw it.
 */
#include "game/ui/ItemFreeReward.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTexture.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/ui/RewardIcon.h"
#include "game/ui/UiController.h"

namespace game {

void ItemFreeReward::Init(const RewardEndGame& data) {
    GameManager* gm = GameManager::Instance;
    PlayerDataManager* store = gm ? gm->PlayerDataManager() : nullptr;
    if (engine::Text* label = txtNumberSpin.Get()) label->text = fmt::format("{0}", data.NumberWin);

    bool owned = store && store->GetUnlockSkin(data.Type, data.Id);
    // A store was reached through gm, so gm needs no check of its own inside this branch.
    if (!owned && store && store->GetNumberWatchVideoSpin() >= data.NumberWin) {
        engine::Debug::Log("Year nhan thuowng");
        if (UiController* ui = gm->UiController())
            ui->OpenPopupReward({data.Type, data.Id, 0, 0}, TypeDialogReward::LUCKY_WHEEL);
        store->SetUnlockSkin(data.Type, data.Id);
        owned = true;
    }
    if (engine::Image* bg = imgBg.Get()) {
        const size_t which = owned ? 0 : 1;
        if (which < listSprBg.size()) bg->sprite = listSprBg[which];
    }
    if (engine::Image* image = icon.Get()) {
        image->sprite = store && store->DataTexture ? RewardIcon(*store->DataTexture, data) : nullptr;
        // Skins too: our icons share one size, so a fixed skin size would tower over the others.
        if (image->sprite) image->SetNativeSize();
    }
    // Places the marker in proportion to its spin count: with a width of 630 and a scale of 20, a
    // reward at 10 spins sits at x = 315.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->SetAnchoredPosition({WidthBar * float(data.NumberWin) / kBarScale, 10.f});
}

}  // namespace game
