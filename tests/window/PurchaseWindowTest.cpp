// The purchase shop and the store's dialog in an offscreen window, on the players' default settings
// (the development store key): prices come from the store, the dialog takes the front, Buy pays.
#include <cstdlib>

#include "engine/assets/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/IapController.h"
#include "game/ui/ShopIAP.h"
#include "game/ui/UiMainLobby.h"
#include "platform/sdk/LocalPurchasingSdk.h"
#include "platform/sdk/StoreDialog.h"
#include "platform/sdk/api/PlatformSdks.h"
#include "platform/sdl/Screenshot.h"
#include "window/GameWindowScenario.h"

namespace {

class PurchaseWindowTest : public window_scenario::GameWindowScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow());
        BootGame();
        TickSeconds(6.f);  // the loading overlay fades
    }

    // The click goes through the event system, as a tap would, and two frames let its effects
    // settle. A failed assertion leaves only this helper; the calling test carries on.
    void Click(engine::Selectable* widget) {
        ASSERT_TRUE(engine::EventSystem::current()->Click(widget));
        Tick(2);
    }
    // True when the frontmost object at the widget's centre is the widget itself or something
    // inside it. This lets the test tell a covered button from a reachable one.
    static bool InFront(const engine::Component& widget) {
        auto* rect = dynamic_cast<engine::RectTransform*>(widget.transform());
        for (auto* hit = engine::EventSystem::current()->RaycastObject(rect->ScreenCenter()); hit;
             hit = hit->parent())
            if (hit == widget.gameObject()) return true;
        return false;
    }
    // The returned image is the same one that is saved, and the frame is drawn whether or not a
    // folder is set.
    platform::FrameImage Picture(const char* name) {
        session_->Present();
        Tick();
        platform::FrameImage image = session_->ReadFrame();
        if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
            platform::Screenshot::SavePng(image, std::string(dump) + "/" + name + ".png");
        return image;
    }
    static int Gold() { return Manager().PlayerDataManager()->GetGold(); }
};

TEST_F(PurchaseWindowTest, TheShopShowsStorePricesAndTheDialogBuysInFrontOfIt) {
    game::UiMainLobby& lobby = *Manager().UiController()->UiMainLobby.Get();
    ASSERT_TRUE(Manager().IapController()->IsInitialized()) << "the development store did not start";
    Click(lobby.btnShop.Get());
    game::ShopIAP& shop = *Manager().UiController()->ShopIap.Get();
    ASSERT_TRUE(shop.IsShow());
    // Prices pair with the shop's rows by index, so a row added to or moved in the shop needs the
    // same change here.
    const char* prices[] = {"$0.99", "$2.99", "$4.99", "$9.99", "$19.99", "$49.99", "$9.99", "$2.99"};
    for (size_t i = 0; i < shop.listElementPackIap.size(); ++i) {
        game::ElementPackIap& row = *shop.listElementPackIap[i].Get();
        EXPECT_EQ(row.txtPrice->text, prices[i]);
        EXPECT_TRUE(InFront(*row.btnBuy.Get())) << i;
    }
    Picture("purchase-shop");

    game::ElementPackIap& one = *shop.listElementPackIap[0].Get();
    Click(one.btnBuy.Get());
    // The cast gives null if the active store is of another type. The dialog is fetched only after
    // the row's click, which is what opens it.
    auto* store = dynamic_cast<platform::LocalPurchasingSdk*>(game::PlatformSdks::Purchasing());
    ASSERT_NE(store, nullptr);
    platform::StoreDialog* dialog = store->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(InFront(*dialog->buyButton()));
    EXPECT_FALSE(InFront(*one.btnBuy.Get())) << "the dialog must cover the shop";
    Picture("store-dialog");

    // Read after the shop row was clicked but before the dialog's Buy, so the difference measures
    // the confirmation alone: 200 gold must become 1200.
    const int before = Gold();
    Click(dialog->buyButton());
    EXPECT_EQ(Gold(), before + 1000);
    // The store is asked again instead of using the earlier pointer, because paying closes the
    // dialog.
    EXPECT_EQ(store->dialog(), nullptr);
}

}  // namespace
