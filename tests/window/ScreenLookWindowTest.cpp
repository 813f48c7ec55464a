// The screens as a player sees them at 540 × 960: the start-up splash with the game's logo, the
// lobby, the popups on opaque panels with pictures for rewards, the key chests, the shop and the
// win screen. Set MORPHLET_TEST_DUMP to a folder to keep the pictures.
#include <cstdlib>
#include <set>
#include <string>

#include "game/data/RewardEndGame.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/PopupRewardEndGame.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/UiController.h"
#include "platform/sdl/Screenshot.h"
#include "window/GameWindowScenario.h"

namespace {

class ScreenLookWindowTest : public window_scenario::GameWindowScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow());
    }
    static game::UiController& Ui() { return *Manager().UiController(); }

    platform::FrameImage Picture(const std::string& name) {
        Tick();
        platform::FrameImage image = session_->ReadFrame();
        if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
            platform::Screenshot::SavePng(image, std::string(dump) + "/" + name + ".png");
        return image;
    }
    static int Colours(const platform::FrameImage& image, int x0 = 0, int y0 = 0, int x1 = 1 << 20,
                       int y1 = 1 << 20) {
        std::set<uint32_t> colours;
        for (int y = std::max(0, y0); y < std::min(image.height, y1); y += 3)
            for (int x = std::max(0, x0); x < std::min(image.width, x1); x += 3) {
                const uint8_t* p = image.At(x, y);
                colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | (p[2] >> 3));
            }
        return int(colours.size());
    }
    // A point of the picture, x and y as fractions from the top left.
    static const uint8_t* At(const platform::FrameImage& image, float x, float y) {
        return image.At(int(x * float(image.width)), int(y * float(image.height)));
    }
};

TEST_F(ScreenLookWindowTest, SplashLobbyPopupsShopAndWinScreen) {
    BootGame();
    Tick(20);
    const platform::FrameImage splash = Picture("splash");
    // The logo is a picture, not a line of text: many colours in the logo's band.
    EXPECT_GT(
        Colours(splash, 0, int(0.2f * float(splash.height)), splash.width, int(0.5f * float(splash.height))),
        40);

    TickSeconds(6.f);  // the start-up overlay fades
    Picture("lobby");

    // A hat won at the end of a level: its picture on a white panel that hides what lies behind.
    Ui().OpenPopupReward({game::TypeEquipment::HAT, 0, 0, 300}, game::TypeDialogReward::END_GAME);
    Tick(30);
    const platform::FrameImage reward = Picture("reward_popup_hat");
    const uint8_t* panel = At(reward, 0.2f, 0.5f);
    EXPECT_EQ(panel[0], 255);
    EXPECT_EQ(panel[1], 255);
    EXPECT_EQ(panel[2], 255);
    EXPECT_GT(Colours(reward, int(0.38f * float(reward.width)), int(0.32f * float(reward.height)),
                      int(0.62f * float(reward.width)), int(0.48f * float(reward.height))),
              15)
        << "the hat should be a picture";
    Ui().PopupRewardEndGame->OnClickClaim();
    Tick(30);

    game::PopupChestKey& chests = *Ui().PopupChestKey.Get();
    Manager().Profile()->AddKey(2, "test");
    Ui().OpenPopupChestKey({game::TypeEquipment::SKILL, 1, 3, 450});
    Tick(2);
    chests.listChest[0]->OnClickChest();
    Tick(30);
    Picture("chest_popup");
    chests.OnClickClose();
    Tick(2);

    Ui().OpenShopCharacter();
    Tick(30);
    Picture("shop");
    Ui().ShopCharater->OnBackPressed();
    Tick(2);

    Ui().OpenUiWin(120);
    Tick(60);
    Picture("win");

    game::PopupDialogCanvas::Instance()->Show("No Video!");
    Tick(2);
    Picture("dialog");
}

}  // namespace
