#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/assets/Settings.h"
#include "engine/net/Application.h"
#include "game/ui/PopupRateGame.h"

namespace game_test {
namespace {

class ScreenRateTest : public ScreenLoopTest {
protected:
    void TearDown() override {
        engine::Application::SetOpenUrlHandler(nullptr);
        engine::Application::SetIdentifier("");
        ScreenLoopTest::TearDown();
    }
};

// Five stars send the player to the game's store page; fewer just close the prompt.
TEST_F(ScreenRateTest, FiveStarsOpenTheStorePageFewerOnlyClose) {
    Boot();
    engine::Settings::Set(game::PopupRateGame::kStorePageSetting,
                          "https://store.example.com/apps/details?id=");
    ASSERT_TRUE(engine::Application::SetIdentifier("com.example.morphlet"));
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    game::PopupRateGame& popup = *game::PopupRateGame::Instance();
    struct Row {
        int stars;
        std::vector<std::string> opened;
    };
    const Row rows[] = {{3, {}}, {5, {"https://store.example.com/apps/details?id=com.example.morphlet"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stars);
        opened.clear();
        popup.Show();
        Tick();
        Press(popup.listBtnStar[size_t(row.stars - 1)].Get());
        Press(popup.btnConfirm.Get());
        EXPECT_FALSE(popup.isShow());
        EXPECT_EQ(opened, row.opened);
    }
}

// Before a star is chosen RATE looks as it is, off; the stars are one picture in two states of one
// size; the close button puts the prompt away without a rating, as the back key does.
TEST_F(ScreenRateTest, RateIsOffUntilAStarTheStarsChangeInPlaceAndCloseDismisses) {
    Boot();
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    game::PopupRateGame& popup = *game::PopupRateGame::Instance();
    popup.Show();
    Tick();
    EXPECT_FALSE(popup.btnConfirm->IsInteractable());
    const engine::SpritePtr empty = popup.listImgStar[0]->sprite;
    Press(popup.listBtnStar[1].Get());
    EXPECT_TRUE(popup.btnConfirm->IsInteractable());
    const engine::SpritePtr full = popup.listImgStar[0]->sprite;
    ASSERT_TRUE(empty && full);
    EXPECT_NE(empty, full);
    EXPECT_EQ(empty->rect.width, full->rect.width);
    EXPECT_EQ(empty->rect.height, full->rect.height);
    EXPECT_EQ(popup.listImgStar[2]->sprite, empty);

    ASSERT_NE(popup.btnClose.Get(), nullptr);
    Press(popup.btnClose.Get());
    EXPECT_FALSE(popup.isShow());
    EXPECT_FALSE(popup.gameObject()->activeInHierarchy());
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace game_test
