/*
 * Plays a shop visit as a chain of timed steps, doing at most one finger action per frame. Update
 * first finishes a pending lift or swipe, then either starts a visit when ShouldVisit agrees or
 * passes the open shop to InShop. Go changes the step and restarts stepTime_, which paces the
 * presses, while visitTime_ covers the whole visit and cuts it short when it drags on. The item is
 * chosen once, when the shop has opened, and kept until the pilot is idle again.
 */
#include "game/pilot/ShopPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelReport.h"
#include "game/flow/PlayerDataManager.h"
#include "game/pilot/PilotButtons.h"
#include "game/run/GameController.h"
#include "game/ui/ItemSkinShop.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/TabContentPet.h"
#include "game/ui/TabContentSkin.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace game {
namespace {

constexpr int kSwipeFrames = 8;

UiController* Ui() {
    return GameManager::Instance ? GameManager::Instance->UiController() : nullptr;
}

PlayerDataManager* Store() {
    return GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
}

// The index comes from the catalogue list and is used on the tab's cells, so both must keep the
// same order. Skins are content 0 and pets content 1; a missing tab, another type of tab or too
// short a list gives null.
ItemSkinShop* CellOf(ShopCharacter& shop, const ShopPilot::Choice& choice) {
    const size_t i = size_t(choice.index);
    if (choice.tab == TypeTabShopCharacter::SKIN) {
        auto* tab =
            shop.listContents.empty() ? nullptr : dynamic_cast<TabContentSkin*>(shop.listContents[0].Get());
        return tab && i < tab->listItems.size() ? tab->listItems[i].Get() : nullptr;
    }
    auto* tab =
        shop.listContents.size() < 2 ? nullptr : dynamic_cast<TabContentPet*>(shop.listContents[1].Get());
    return tab && i < tab->listItems.size() ? tab->listItems[i].Get() : nullptr;
}

}  // namespace

ShopPilot::ShopPilot(PilotFinger* finger, ShopPilotSettings settings)
    : finger_(finger), settings_(settings) {}

// A price equal to the gold is affordable. Only a strictly lower price replaces the best so far,
// so between a skin and a pet at 500 the skin stays, and within one list the earlier item does.
std::optional<ShopPilot::Choice> ShopPilot::Cheapest(int gold) {
    UiController* ui = Ui();
    ShopCharacter* shop = ui ? ui->ShopCharater.Get() : nullptr;
    PlayerDataManager* store = Store();
    if (!shop || !shop->dataShopSkin || !store) return std::nullopt;
    std::optional<Choice> best;
    auto consider = [&](TypeTabShopCharacter tab, TypeEquipment type, const std::vector<DataShop>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            const DataShop& item = list[i];
            // The unlock type is tested as a flag, so an item that can also be had in other ways
            // still qualifies if coins are one of them.
            if (!HasFlag(item.typeUnlock, TypeUnlockSkin::COIN) || item.numberCoinUnlock <= 0) continue;
            if (item.numberCoinUnlock > gold || store->GetUnlockSkin(type, item.idSkin)) continue;
            if (!best || item.numberCoinUnlock < best->item.numberCoinUnlock)
                best = Choice{tab, int(i), item};
        }
    };
    consider(TypeTabShopCharacter::SKIN, TypeEquipment::SKIN, shop->dataShopSkin->listDataShopSkins);
    consider(TypeTabShopCharacter::PET, TypeEquipment::PET, shop->dataShopSkin->listDataShopPets);
    return best;
}

bool ShopPilot::Update() {
    if (!finger_) return false;
    if (releaseNext_) {
        finger_->Release(settings_.fingerId);
        releaseNext_ = false;
        return step_ != Step::Idle;
    }
    if (swipeFrames_ > 0) {
        --swipeFrames_;
        // The counter was lowered just above, so t goes 1/8, 2/8 and so on up to 1, and the last
        // move lands exactly on swipeTo_. The finger lifts on the following frame.
        const float t = 1.f - float(swipeFrames_) / float(kSwipeFrames);
        finger_->MoveTo(settings_.fingerId, swipeFrom_ + (swipeTo_ - swipeFrom_) * t);
        if (swipeFrames_ == 0) releaseNext_ = true;
        return true;
    }
    const float dt = engine::Time::unscaledDeltaTime;
    // Reached only when no lift or swipe is pending, so those frames count towards neither
    // stepTime_ nor visitTime_.
    stepTime_ += dt;
    UiController* ui = Ui();
    ShopCharacter* shop = ui ? ui->ShopCharater.Get() : nullptr;
    if (step_ == Step::Idle) {
        if (!ShouldVisit()) return false;
        // ShouldVisit has already checked the interface, the lobby and the level, which is why
        // they are used here without checks.
        UiMainLobby* lobby = ui->UiMainLobby.Get();
        if (!Press(lobby->btnSkin.Get())) return false;
        // Recorded only after the press went through: a failed press is tried again next frame,
        // while a successful one rules out a second visit on this level.
        visitedLevel_ = GameManager::Instance->CurrentLevelManager();
        ++visits_;
        visitTime_ = 0.f;
        Go(Step::Opening);
        return true;
    }
    visitTime_ += dt;
    // Opening tolerates a hidden shop until giveUpAfter has passed, as it may take some frames to
    // appear. In any later step a hidden shop ends the visit at once.
    if (!shop || !shop->IsShow()) {
        // Back in the lobby (or the shop never opened): the visit is over.
        if (step_ != Step::Opening || visitTime_ > settings_.giveUpAfter) Go(Step::Idle);
        return step_ != Step::Idle;
    }
    InShop(*shop);
    return true;
}

bool ShopPilot::ShouldVisit() {
    GameManager* gm = GameManager::Instance;
    UiController* ui = Ui();
    GameController* level = gm ? gm->CurrentLevelManager() : nullptr;
    if (!level || level == visitedLevel_.Get() || !ui) return false;
    if (gm->GameStateController()->CurrentGameState() != GameState::LOBBY) return false;
    UiMainLobby* lobby = ui->UiMainLobby.Get();
    if (!lobby || !lobby->IsShow() || !ui->ShopCharater.Get()) return false;
    // Only after a win: the entry before this level's own.
    const auto& entries = LevelReport::Entries();
    // The last entry belongs to the current level, so with two entries index 0 is the one read.
    // Fewer than two means no visit.
    if (entries.size() < 2 || entries[entries.size() - 2].result != "win") return false;
    PlayerDataManager* store = Store();
    return store && Cheapest(store->GetGold()).has_value();
}

void ShopPilot::InShop(ShopCharacter& shop) {
    // Leaving is excluded because Go would restart stepTime_ every frame, and the back button,
    // which waits for 0.2 s, would never be pressed.
    if (visitTime_ > settings_.giveUpAfter && step_ != Step::Leaving) Go(Step::Leaving);
    switch (step_) {
        case Step::Idle:
            return;
        case Step::Opening:
            // Searches again with the gold held now. The steps that follow read choice_ without
            // checking it, so an empty result must go to Leaving.
            choice_ = Cheapest(Store() ? Store()->GetGold() : 0);
            Go(choice_ ? Step::Looking : Step::Leaving);
            return;
        case Step::Looking:
            if (stepTime_ >= settings_.lookTime) Go(Step::ToTab);
            return;
        case Step::ToTab: {
            if (shop.ActiveTab() == int(choice_->tab)) {
                Go(Step::ToPage);
                return;
            }
            if (stepTime_ < 0.3f) return;
            const size_t tab = size_t(choice_->tab);
            // After a tab press the clock is set back by lookTime, so with the defaults another
            // press waits 1.3 s. If the tab becomes active sooner, the check above moves on
            // without that wait.
            if (tab < shop.listTabsTop.size())
                if (TabTopShopCharacter* button = shop.listTabsTop[tab].Get();
                    button && Press(button->btnTab.Get()))
                    stepTime_ = -settings_.lookTime;
            return;
        }
        case Step::ToPage: {
            if (stepTime_ < 0.3f) return;
            TabEquipmentCharacter* tab = shop.listContents[size_t(choice_->tab)].Get();
            engine::ScrollSnap* scroll = tab ? tab->scrollViewController.Get() : nullptr;
            ItemSkinShop* cell = CellOf(shop, *choice_);
            int page = 0;
            // The cell's page is the one that is its direct parent. If none matches, page stays 0
            // and no swipe is made.
            for (size_t p = 0; tab && cell && p < tab->listPageItems.size(); ++p)
                if (cell->transform()->parent() == tab->listPageItems[p].Get()) page = int(p);
            // Swipes go forward only. At or past the page, the purchase waits until the scroll has
            // stopped snapping, so the cell is not pressed while it moves.
            if (!scroll || scroll->currentPage() >= page) {
                if (!scroll || !scroll->isSnapping()) Go(Step::Buying);
                return;
            }
            auto* view = dynamic_cast<engine::RectTransform*>(scroll->transform());
            const engine::Vector2 centre = view->ScreenCenter();
            // In a view 400 wide the reach is 140, so the finger travels 280 to the left across
            // the centre. The page is read again afterwards, so a distant page takes several
            // swipes.
            const float reach = view->ScreenRect().width * 0.35f;
            Swipe(centre + engine::Vector2{reach, 0.f}, centre - engine::Vector2{reach, 0.f});
            stepTime_ = 0.f;
            return;
        }
        case Step::Buying: {
            ItemSkinShop* cell = CellOf(shop, *choice_);
            const int gold = Store() ? Store()->GetGold() : 0;
            if (cell && Press(cell->ShownButton(TypeButtonBehavior::UNLOCK_BY_COIN))) {
                // goldAfter starts equal to goldBefore and is replaced at the end of Admiring.
                purchases_.push_back({*choice_, gold, gold});
                Go(Step::Admiring);
            } else if (stepTime_ > 2.f) {
                Go(Step::Leaving);
            }
            return;
        }
        case Step::Admiring:
            if (stepTime_ < settings_.admireTime) return;
            // The last purchase is this visit's, since Admiring is entered only right after one
            // was added.
            if (Store()) purchases_.back().goldAfter = Store()->GetGold();
            Go(Step::Leaving);
            return;
        case Step::Leaving:
            if (stepTime_ < 0.2f) return;
            // If the shop is still up, the next press comes 1.2 s later. Update ends the visit
            // when it sees the shop hidden.
            if (Press(shop.btnBack.Get())) stepTime_ = -1.f;
            return;
    }
}

void ShopPilot::Go(Step step) {
    step_ = step;
    stepTime_ = 0.f;
    if (step == Step::Idle) choice_.reset();
}

bool ShopPilot::Press(engine::Button* button) {
    if (!PilotButtons::IsUsable(button) || !PilotButtons::IsInFront(*button)) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
    finger_->Press(settings_.fingerId, rect->ScreenCenter());
    releaseNext_ = true;
    return true;
}

// Only puts the finger down. Update moves it over the next frames and sets releaseNext_ at the
// end, since setting it here would turn the swipe into a tap.
void ShopPilot::Swipe(engine::Vector2 from, engine::Vector2 to) {
    finger_->Press(settings_.fingerId, from);
    swipeFrom_ = from;
    swipeTo_ = to;
    swipeFrames_ = kSwipeFrames;
}

}  // namespace game
