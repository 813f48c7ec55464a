// The whole game in an offscreen window, booted as the application boots it (local SDKs, the
// pilot's finger) and drawn by the window front end: the lobby and a frame of the run are real
// pictures, their UI carries readable text and the runner's form is drawn where the camera looks.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "engine/assets/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/flow/GameState.h"
#include "game/pilot/AutoPilot.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiTop.h"
#include "window/GameWindowScenario.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class GameWindowTest : public window_scenario::GameWindowScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow());
        ASSERT_EQ(engine::Screen::width, 540);
        ASSERT_EQ(engine::Screen::height, 960);
        SpendTodaysSpins();
        BootGame();
        game::AutoPilot::Install(*finger_, {1.f, seed_});
    }

    // Frames until `done` holds; the picture of the frame at which it did.
    platform::FrameImage FrameWhen(const std::function<bool()>& done, float seconds) {
        platform::FrameImage image;
        EXPECT_TRUE(TickUntil(done, seconds));
        image = session_->ReadFrame();
        Dump(image);
        return image;
    }
    void Dump(const platform::FrameImage& image) {
        if (const char* dump = std::getenv("MORPHLET_TEST_DUMP"))
            platform::Screenshot::SavePng(
                image, std::string(dump) + "/" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                           std::to_string(++dumps_) + ".png");
    }

    // Whether the lobby's play button is the front-most thing under its centre.
    bool PlayButtonUncovered() {
        game::UiMainLobby* lobby = Manager().UiController()->UiMainLobby.Get();
        engine::Button* play = lobby ? lobby->BtnPlay() : nullptr;
        if (!play || !play->gameObject()->activeInHierarchy()) return false;
        auto* rect = dynamic_cast<engine::RectTransform*>(play->transform());
        for (auto* hit = engine::EventSystem::current()->RaycastObject(rect->ScreenCenter()); hit;
             hit = hit->parent())
            if (hit == play->gameObject()) return true;
        return false;
    }

    static int DistinctColours(const platform::FrameImage& image) {
        std::set<uint32_t> colours;
        for (int y = 0; y < image.height; y += 6)
            for (int x = 0; x < image.width; x += 6) {
                const uint8_t* p = image.At(x, y);
                colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | (p[2] >> 3));
            }
        return int(colours.size());
    }

    // Pixels of a label's rectangle close to its colour, and the rows holding any.
    struct Ink {
        int pixels = 0, rows = 0, area = 0;
        float linePixels = 0.f;  // the font size on screen
        int glyphs = 0;          // characters that leave ink
    };
    // Glyph strokes: rows through most of a capital's height, covering a part of the box but far
    // from all of it (a filled box is a panel, not writing).
    static void ExpectWriting(const Ink& ink, const std::string& what) {
        EXPECT_GT(ink.rows, int(ink.linePixels * 0.5f)) << what;
        EXPECT_GT(ink.pixels, int(float(ink.glyphs) * ink.linePixels * ink.linePixels * 0.15f)) << what;
        EXPECT_LT(ink.pixels, ink.area / 2) << what;
    }
    static Ink InkOf(const platform::FrameImage& image, const engine::Text& label) {
        auto* rt = dynamic_cast<engine::RectTransform*>(label.transform());
        engine::Rect r = rt->ScreenRect();
        const engine::Color c = label.color;
        Ink ink;
        ink.linePixels = float(label.fontSize) * rt->PixelsPerUnit().y;
        ink.glyphs =
            int(std::count_if(label.text.begin(), label.text.end(), [](char ch) { return ch != ' '; }));
        for (int y = int(r.y) + 1; y < int(r.y + r.height) - 1; ++y) {
            int inRow = 0;
            for (int x = int(r.x) + 1; x < int(r.x + r.width) - 1; ++x) {
                const uint8_t* p = image.At(x, image.height - 1 - y);
                inRow += std::abs(p[0] - c.r * 255.f) < 40.f && std::abs(p[1] - c.g * 255.f) < 40.f &&
                         std::abs(p[2] - c.b * 255.f) < 40.f;
                ++ink.area;
            }
            ink.pixels += inRow;
            ink.rows += inRow > 0;
        }
        return ink;
    }

    // Pixels that differ between two pictures of the same moment, and their bounding box.
    struct Change {
        int pixels = 0;
        int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
        bool Contains(Vector2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    };
    static Change Difference(const platform::FrameImage& a, const platform::FrameImage& b) {
        Change d;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const uint8_t *p = a.At(x, y), *q = b.At(x, y);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 24) continue;
                ++d.pixels;
                d.minX = std::min(d.minX, x);
                d.maxX = std::max(d.maxX, x);
                d.minY = std::min(d.minY, y);
                d.maxY = std::max(d.maxY, y);
            }
        return d;
    }

    // Where the runner's middle lands on the picture (top-left origin).
    static Vector2 RunnerOnScreen() {
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(RunnerPosition() + Vector3{0.f, 0.8f, 0.f});
        return {s.x, float(engine::Screen::height) - 1.f - s.y};
    }

    // Draws the runner's form once more with its renderers off; what changed is the form.
    Change FormPixels() {
        platform::FrameImage with = SameMomentAgain();
        std::vector<engine::MeshRenderer*> hidden;
        for (auto* r : Runner().GetComponentsInChildren<engine::MeshRenderer>())
            if (r->enabled()) {
                r->SetEnabled(false);
                hidden.push_back(r);
            }
        platform::FrameImage without = SameMomentAgain();
        for (auto* r : hidden)
            r->SetEnabled(true);
        Dump(without);
        return Difference(with, without);
    }

    // The form is a figure drawn where the runner stands, which the chase camera keeps in the
    // middle of the picture's lower half.
    void ExpectRunnerInView(const std::string& where) {
        const Change form = FormPixels();
        const Vector2 at = RunnerOnScreen();
        EXPECT_GT(form.pixels, 200) << "the runner is not drawn " << where;
        EXPECT_TRUE(form.Contains(at))
            << where << ": form drawn in " << form.minX << "," << form.minY << " - " << form.maxX << ","
            << form.maxY << ", runner at " << at.x << "," << at.y;
        EXPECT_LT(form.maxX - form.minX, 200) << where;
        EXPECT_LT(form.maxY - form.minY, 200) << where;
        // An outer lane lies about 130 pixels off the middle in the chase's view.
        EXPECT_NEAR(at.x, 270.f, 150.f) << where;
        EXPECT_GT(at.y, 400.f) << where;
        EXPECT_LT(at.y, 900.f) << where;
    }

    int dumps_ = 0;
};

TEST_F(GameWindowTest, LobbyAndRunAreDrawnWithTextAndTheRunnerInView) {
    // The lobby, once the loading overlay has gone.
    platform::FrameImage lobby = FrameWhen([&] { return PlayButtonUncovered(); }, 10.f);
    ASSERT_EQ(State(), game::GameState::LOBBY);
    ASSERT_FALSE(lobby.empty());
    EXPECT_GE(DistinctColours(lobby), 12) << "the lobby is nearly blank";
    const engine::Text* level = Manager().UiController()->UiMainLobby->txtCurentLevel.Get();
    ASSERT_NE(level, nullptr);
    ExpectWriting(InkOf(lobby, *level), "the lobby's \"" + level->text + "\"");
    ExpectRunnerInView("in the lobby");

    // The run, a few seconds after the pilot pressed play.
    ASSERT_TRUE(TickUntil([&] { return State() == game::GameState::IN_GAME; }, 5.f));
    const float startZ = RunnerPosition().z;
    platform::FrameImage run = FrameWhen([&] { return RunnerPosition().z > startZ + 15.f; }, 10.f);
    EXPECT_GE(DistinctColours(run), 12) << "the run is nearly blank";
    const engine::Text* gold = Manager().UiController()->UiTop->txtGold.Get();
    ASSERT_NE(gold, nullptr);
    ExpectWriting(InkOf(run, *gold), "the gold counter \"" + gold->text + "\"");
    ExpectRunnerInView("in the run");
}

}  // namespace
