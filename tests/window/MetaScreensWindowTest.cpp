// The lobby's side screens drawn by the window front end at 540 × 960: the wheel half way through a
// spin, the key-chest popup after a few chests, the settings screen. Set MORPHLET_TEST_DUMP to a
// folder to keep the pictures.
#include <cstdlib>
#include <set>
#include <string>

#include "engine/assets/Settings.h"
#include "engine/ui/RectTransform.h"
#include "game/data/RewardEndGame.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/PopupRewardEndGame.h"
#include "game/ui/UISetting.h"
#include "platform/sdl/Screenshot.h"
#include "window/GameWindowScenario.h"

namespace {

class MetaScreensWindowTest : public window_scenario::GameWindowScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow());
        BootGame();
        TickSeconds(6.f);  // the start-up overlay fades
    }
    static game::UiController& Ui() { return *Manager().UiController(); }

    // The picture of the last frame, kept when asked to; the number of colours it holds.
    int Picture(const std::string& name) {
        Tick();
        const platform::FrameImage image = session_->ReadFrame();
        if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
            platform::Screenshot::SavePng(image, std::string(dump) + "/" + name + ".png");
        std::set<uint32_t> colours;
        for (int y = 0; y < image.height; y += 6)
            for (int x = 0; x < image.width; x += 6) {
                const uint8_t* p = image.At(x, y);
                colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | (p[2] >> 3));
            }
        return int(colours.size());
    }
};

TEST_F(MetaScreensWindowTest, WheelChestsAndSettingsAreDrawn) {
    game::LuckyWheel& wheel = *Ui().LuckeyWheel.Get();
    Ui().OpenLuckyWheel();
    Tick(2);
    wheel.OnClickFreeSpin();
    TickSeconds(1.2f);
    ASSERT_TRUE(wheel.IsSpinning());
    EXPECT_GT(Picture("wheel_mid_spin"), 40);
    TickSeconds(2.f);
    wheel.OnBackPressed();
    if (Ui().PopupRewardEndGame->IsShow()) Ui().PopupRewardEndGame->OnClickClaim();

    game::PopupChestKey& chests = *Ui().PopupChestKey.Get();
    Manager().Profile()->AddKey(3, "test");
    Ui().OpenPopupChestKey({game::TypeEquipment::PET, 5, 3, 450});
    Tick(2);
    chests.listChest[0]->OnClickChest();
    chests.listChest[4]->OnClickChest();
    EXPECT_GT(Picture("chest_popup"), 30);
    chests.OnClickClose();

    game::UISetting& settings = *Ui().UISetting.Get();
    settings.Open();
    Tick(2);
    EXPECT_GT(Picture("settings"), 20);
    settings.Close();
}

}  // namespace
