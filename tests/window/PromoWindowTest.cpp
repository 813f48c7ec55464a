// The more-games panel on the win screen in an offscreen window, fed with the sample promotion
// folder: two pictures and a playing video, under the screen's own buttons.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/assets/Settings.h"
#include "engine/net/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/MoreGamePanel.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiWin.h"
#include "platform/sdl/Screenshot.h"
#include "support/PromoServer.h"
#include "support/TempDir.h"
#include "window/GameWindowScenario.h"

namespace {

namespace fs = std::filesystem;

// Opened in binary mode so the picture and video bytes arrive unchanged. The empty second iterator
// marks the end of the stream, and a file that can't be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sample is made and loaded into the server before the window opens and the game boots. Both
// tests then wait on conditions instead of fixed frame counts, since loading and video playback
// take real time.
class PromoWindowTest : public window_scenario::GameWindowScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        // The script gets the output folder and the server's base address as its two arguments.
        // The single quotes keep a path with spaces in one piece.
        const std::string make = "bash '" + std::string(MORPHLET_SOURCE_DIR) +
                                 "/scripts/make-promotion-sample' '" + maker_.Path().string() + "' '" +
                                 server_.Base() + "' >/dev/null 2>&1";
        // Any non-zero exit skips the test. The skip returns from SetUp here, so no window opens
        // and no game boots, but gtest still runs TearDown.
        if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no ffmpeg to make the sample creatives";
        const fs::path folder = maker_.Path() / "promotion";
        server_.Set(ReadAll(folder / "feed.json"), {{"skyhopper.png", ReadAll(folder / "skyhopper.png")},
                                                    {"blockbakery.jpg", ReadAll(folder / "blockbakery.jpg")},
                                                    {"tinytides.mp4", ReadAll(folder / "tinytides.mp4")}});

        // A fatal assertion inside a called function only leaves that function, so the wrapper is
        // needed to stop SetUp as well. The overrides in the callback have to be in place before
        // BootGame.
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow([&] {
            engine::Settings::Set("servers.promotion", server_.Base());
            engine::Application::persistentDataPath = dir_;
            // The game is told it has a local network whatever the test machine's real connection
            // is.
            engine::Application::SetReachabilityOverride(
                [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        }));
        BootGame();
        TickSeconds(6.f);  // the loading overlay fades
    }
    void TearDown() override {
        // The data path is static and would outlive this fixture, so it is cleared for the next
        // test, after the base class has finished its own teardown.
        GameWindowScenario::TearDown();
        engine::Application::persistentDataPath.clear();
    }

    // Frames drawn in real time (the video keeps its own pace) until `done` or ten seconds.
    bool DrawUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the deadline, so one that already holds returns true
        // without drawing a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            session_->Present();
            Tick();
            // The pause lets wall-clock time pass between frames. At 5 ms each, ten seconds allow
            // at most about 2000 rounds.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // The panel on `screen` once its three slots show; null if they never do.
    game::MoreGamePanel* ShownPanel(engine::Component& screen) {
        auto* panel = screen.GetComponentInChildren<game::MoreGamePanel>();
        if (!panel) return nullptr;
        // One slot in another state is enough to keep waiting. The slots are read again on every
        // round, so they may start playing in any order.
        const bool shown = DrawUntil([&] {
            for (auto& slot : panel->listGames)
                if (slot->nowState != game::AppInfoItem::State::Playing) return false;
            return true;
        });
        return shown ? panel : nullptr;
    }
    // The frame is presented and ticked even when no picture is kept, so the game advances the
    // same way with or without the dump folder.
    void Dump(const char* name) {
        session_->Present();
        Tick();
        if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
            platform::Screenshot::SavePng(session_->ReadFrame(), std::string(dump) + "/" + name + ".png");
    }
    // Every active button of the screen and every slot of its panel can be tapped where it is drawn.
    static void ExpectAllInFront(engine::Component& screen, game::MoreGamePanel& panel) {
        for (engine::Button* button : screen.GetComponentsInChildren<engine::Button>())
            EXPECT_TRUE(InFront(*button)) << button->name();
        // Call this only after ShownPanel has succeeded: the failure message reads the slot's
        // config, which a slot may not have before it is filled.
        for (auto& slot : panel.listGames)
            EXPECT_TRUE(InFront(*slot->gAds->GetComponent<engine::Button>())) << slot->config->PackageName;
    }
    // The raycast returns the frontmost object at the widget's centre, which may be a child such
    // as a label. Walking up the parents counts that as a hit on the widget, while an object from
    // another branch, or no hit, ends in false.
    static bool InFront(const engine::Component& widget) {
        auto* rect = dynamic_cast<engine::RectTransform*>(widget.transform());
        for (auto* hit = engine::EventSystem::current()->RaycastObject(rect->ScreenCenter()); hit;
             hit = hit->parent())
            if (hit == widget.gameObject()) return true;
        return false;
    }
    // How many distinct colours the frame has inside the widget's rectangle.
    static size_t Colours(const platform::FrameImage& image, const engine::Component& widget) {
        // Screen coordinates run bottom up and picture rows top down, hence the flip below: in a
        // picture 960 rows tall, y = 100 reads row 859. The two-pixel inset keeps the border's
        // colours out of the count.
        const engine::Rect r = dynamic_cast<engine::RectTransform*>(widget.transform())->ScreenRect();
        std::set<uint32_t> colours;
        for (int y = int(r.y) + 2; y < int(r.y + r.height) - 2; y += 2)
            for (int x = int(r.x) + 2; x < int(r.x + r.width) - 2; x += 2) {
                const uint8_t* p = image.At(x, image.height - 1 - y);
                // Each colour packs into 24 bits without rounding, so shades one step apart count
                // separately: 255, 128, 0 becomes 0xFF8000.
                colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        return colours.size();
    }

    test_support::TempDir maker_{"morphlet-maker"};
    test_support::PromoServer server_;
};

TEST_F(PromoWindowTest, TheWinScreenShowsThePanelWithAPlayingVideoUnderItsButtons) {
    Manager().CurrentLevelManager()->result = game::LevelResult::Win;
    Manager().EndCurrentLevel(game::LevelResult::Win);
    game::UiWin& win = *Manager().UiController()->UiWin.Get();
    ASSERT_TRUE(DrawUntil([&] { return win.IsShow(); }));
    auto* panel = win.GetComponentInChildren<game::MoreGamePanel>();
    ASSERT_NE(panel, nullptr);
    game::AppInfoItem* video = nullptr;
    // Three playing slots are not enough: more than ten video frames must have been shown, which
    // proves the video advances past its first picture. A slot's config can still be null while
    // polling, so it is checked before its type.
    ASSERT_TRUE(DrawUntil([&] {
        int playing = 0;
        for (auto& slot : panel->listGames) {
            playing += slot->nowState == game::AppInfoItem::State::Playing;
            if (slot->config && slot->config->Type == game::CreativeType::Video) video = slot.Get();
        }
        return playing == 3 && video && video->videoPlayer->framesShown() > 10;
    }));
    session_->Present();
    Tick();
    const platform::FrameImage frame = session_->ReadFrame();
    if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
        platform::Screenshot::SavePng(frame, std::string(dump) + "/win-more-games.png");

    // The game's own buttons stay in front; each slot can be tapped where it is drawn.
    EXPECT_TRUE(InFront(*win.btnCollectGold.Get()));
    EXPECT_TRUE(InFront(*win.btnX3Coin.Get()));
    for (auto& slot : panel->listGames)
        EXPECT_TRUE(InFront(*slot->gAds->GetComponent<engine::Button>())) << slot->config->PackageName;
    // The video's test pattern draws many colours; a plain slot would draw a few.
    EXPECT_GT(Colours(frame, *video->Icon.Get()), 20u);
}

TEST_F(PromoWindowTest, TheLobbyAndTheLoseScreenShowThePanelBesideTheirButtons) {
    game::UiMainLobby& lobby = *Manager().UiController()->UiMainLobby.Get();
    ASSERT_TRUE(lobby.IsShow());
    game::MoreGamePanel* inLobby = ShownPanel(lobby);
    ASSERT_NE(inLobby, nullptr);
    Dump("lobby-more-games");
    ExpectAllInFront(lobby, *inLobby);

    // The lose screen is opened straight from the controller, with no level played. Its panel is a
    // separate search under that screen, so its slots are waited for again.
    Manager().UiController()->OpenUiLose();
    game::UiLose& lose = *Manager().UiController()->UiLose.Get();
    ASSERT_TRUE(DrawUntil([&] { return lose.IsShow(); }));
    game::MoreGamePanel* onLose = ShownPanel(lose);
    ASSERT_NE(onLose, nullptr);
    Dump("lose-more-games");
    ExpectAllInFront(lose, *onLose);
}

}  // namespace
