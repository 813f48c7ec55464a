// The character shop as a player sees it at 540 × 960 and 1080 × 1920: only the stage shows
// through its preview window, and every label of the shop, the not-enough-gold notice among them,
// fits its box. Set MORPHLET_TEST_DUMP to a folder to keep the pictures.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/ui/ItemSkin.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/TabContentSkin.h"
#include "game/ui/TypeButtonBehavior.h"
#include "game/ui/UiController.h"
#include "platform/sdl/GlTextCache.h"
#include "platform/sdl/Screenshot.h"
#include "window/GameWindowScenario.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

class ShopLookWindowTest : public window_scenario::GameWindowScenario,
                           public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        windowWidth_ = GetParam().width;
        windowHeight_ = GetParam().height;
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow());
        BootGame();
        TickSeconds(6.f);  // the start-up overlay fades
        Ui().OpenShopCharacter();
        Tick(30);
    }
    static game::UiController& Ui() { return *Manager().UiController(); }
    static game::ShopCharacter& Shop() { return *Ui().ShopCharater.Get(); }

    platform::FrameImage Picture(const std::string& name) {
        Tick();
        platform::FrameImage image = session_->ReadFrame();
        if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
            platform::Screenshot::SavePng(
                image, std::string(dump) + "/" + name + "_" + std::to_string(image.width) + ".png");
        return image;
    }
    // The screen rectangle of a named part of the shop, in pixels from the bottom left.
    static engine::Rect ScreenRect(const std::string& name) {
        engine::Transform* part = Shop().transform()->Find(name);
        EXPECT_NE(part, nullptr) << name;
        engine::Vector3 c[4] = {};
        if (part) part->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

// Under the frame's top band lies the lobby's key row; nothing of the lobby may show in the
// window: a row just inside its top edge is the stage's bright backdrop from side to side.
TEST_P(ShopLookWindowTest, ThePreviewWindowShowsOnlyTheStage) {
    const platform::FrameImage picture = Picture("shop");
    const engine::Rect top = ScreenRect("FrameTop");
    const engine::Rect left = ScreenRect("FrameLeft");
    const engine::Rect right = ScreenRect("FrameRight");
    const int y = picture.height - int(top.y) + 2;  // two pixels below the band, counted from the top
    int dark = 0;
    for (int x = int(left.x + left.width) + 2; x < int(right.x) - 2; ++x) {
        const uint8_t* p = picture.At(x, y);
        dark += (p[0] + p[1] + p[2]) < 3 * 150;
    }
    EXPECT_EQ(dark, 0) << "dark pixels along the window's top edge at row " << y;
}

// Each label rendered as the renderer renders it: no more lines than it was written with, and
// all of them inside its box.
TEST_P(ShopLookWindowTest, EveryLabelFitsItsBoxTheNotEnoughGoldNoticeToo) {
    auto* tab = dynamic_cast<game::TabContentSkin*>(Shop().listContents[0].Get());
    ASSERT_NE(tab, nullptr);
    game::ItemSkin* dear = nullptr;  // a skin for coins the empty wallet cannot pay
    for (const auto& cell : tab->listItems)
        if (cell && !dear && cell->dataShop.numberCoinUnlock > 0) dear = cell.Get();
    ASSERT_NE(dear, nullptr);
    dear->OnClickBtnBehaviour(int(game::TypeButtonBehavior::UNLOCK_BY_COIN));
    Tick(10);
    Picture("shop_not_enough_gold");

    platform::GlTextCache fonts;
    ASSERT_TRUE(fonts.Init());
    const engine::UiDrawList& drawn = engine_->Module<engine::UiRenderer>()->drawList();
    bool sawNotice = false;
    for (const engine::UiText& t : drawn.texts) {
        const engine::Graphic* source = t.source.Get();
        if (!source || !source->GetComponentInParent<game::ShopCharacter>() || t.bestFit) continue;
        SCOPED_TRACE(t.text);
        sawNotice = sawNotice || t.text.find("GOLD") != std::string::npos;
        platform::TextStyle style;
        style.pixelSize = int(std::lround(t.fontSize));
        style.bold = t.bold;
        style.italic = t.italic;
        style.wrapWidth = t.horizontalOverflow == engine::HorizontalWrapMode::Wrap
                              ? std::max(1, int(std::floor(t.rect.width)))
                              : 0;
        // Rendered as the renderer renders it: the block's height tells its lines.
        const platform::TextImage* block = fonts.Get(t.text, style);
        ASSERT_NE(block, nullptr);
        const int lineSkip = fonts.LineSkip(style.pixelSize, style.bold);
        const int lines = int(std::lround(float(block->height) / float(lineSkip)));
        const int written = 1 + int(std::count(t.text.begin(), t.text.end(), '\n'));
        EXPECT_EQ(lines, written) << "wraps in a box " << t.rect.width << " px wide";
        EXPECT_LE(block->height, int(std::ceil(t.rect.height)) + 1)
            << "clipped in a box " << t.rect.height << " px high";
    }
    EXPECT_TRUE(sawNotice);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopLookWindowTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
