// `--screenshot FILE.png --frames N`: the window loop renders N frames offscreen and writes the
// last one as a PNG, top row first; F12 shots are numbered in the data folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/WindowLoop.h"
#include "engine/core/Core.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRenderer.h"
#include "platform/sdl/Screenshot.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test gets its own engine, holding just the modules the window loop needs for a drawn scene
// with UI, and a scratch folder that serves as both output and data folder.
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("morphlet-shots-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine.AddModule<RenderWorld>();
        engine.AddModule<InputModule>();
        engine.AddModule<UiRenderer>();
    }
    ~ScreenshotTest() override {
        // With an error code, remove_all reports a failed removal instead of throwing, since an
        // exception leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A blue cube ahead of the camera under a red bar across the top of the screen.
    void BuildScene() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0.f, 0.f, -5.f});
        cam->AddComponent<Camera>()->backgroundColor = Color::black();
        GameObject* cube = CreatePrimitive(PrimitiveType::Cube, "Cube");
        cube->GetComponent<MeshRenderer>()->sharedMaterial = Material::Create("Blue", Color::blue());
        GameObject* canvas = CreateCanvas("Canvas");
        GameObject* bar = CreateUIObject("Bar", canvas->transform());
        auto* rt = dynamic_cast<RectTransform*>(bar->transform());
        // Both anchors lie on the parent's top edge, from its left end to its right, so the bar
        // stretches with the screen. A size delta of 0 then means full width, while 100 is the
        // plain height. The pivot at y = 1 hangs the bar down from that edge; a centred pivot
        // would push half of it off the screen.
        rt->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rt->SetPivot({0.5f, 1.f});
        rt->SetSizeDelta({0.f, 100.f});
        rt->SetAnchoredPosition({0.f, 0.f});
        bar->AddComponent<Image>()->color = Color::red();
    }

    // Returns the loop's exit code: the tests expect 0 when the picture was written and 1 when it
    // could not be. With `every` left at 0 a test asks for the last frame only.
    int RunFrames(const std::string& path, int frames, int every = 0, int width = 540, int height = 960) {
        app::AppOptions options;
        options.screenshotEvery = every;
        options.windowWidth = width;
        options.windowHeight = height;
        options.screenshotPath = path;
        options.frames = frames;
        options.dataDir = dir.string();
        return app::RunWindowLoop(engine, options, [frames] { return Time::frameCount >= frames; });
    }

    Engine engine;
    fs::path dir;
};

TEST_F(ScreenshotTest, LastFrameIsWrittenAsAPngTopRowFirst) {
    ASSERT_TRUE(app::WindowLoopAvailable());
    BuildScene();
    // The folder has to exist before the run, because saving a shot does not create it.
    fs::create_directories(dir / "shots");
    std::string path = (dir / "shots" / "lobby.png").string();
    EXPECT_EQ(RunFrames(path, 5), 0);
    EXPECT_EQ(Time::frameCount, 5);
    // Screenshot runs step the fixed 1/60 s like headless ones.
    EXPECT_NEAR(Time::time, 5.f / 60.f, 1e-4);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as red, green, blue, alpha whatever format the PNG loads in, so
    // the checks below can index bytes 0 to 3. The conversion makes a new surface, so the loaded
    // one can be freed at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    auto px = [rgba](int x, int y) {
        // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
        return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    };
    // A picture written bottom row first would have black here and the red bar near row 955, so
    // this check and the one at the bottom pin the row order.
    EXPECT_GT(px(270, 5)[0], 240);  // the bar is on the first rows
    EXPECT_LT(px(270, 5)[2], 10);
    EXPECT_GT(px(270, 480)[2], 100);  // the cube in the middle
    EXPECT_LT(px(270, 480)[0], 10);
    EXPECT_LT(px(270, 955)[0], 10);  // black at the bottom
    EXPECT_EQ(px(270, 955)[3], 255);
    SDL_FreeSurface(rgba);
}

// A frame sequence at another window size: every Kth frame beside the last one, numbered by frame.
TEST_F(ScreenshotTest, ASequenceIsWrittenAtTheWindowSizeAskedFor) {
    BuildScene();
    const std::string path = (dir / "run.png").string();
    // Seven frames with a shot every third give numbered files for 3 and 6, and frame 7 goes to
    // run.png.
    EXPECT_EQ(RunFrames(path, 7, 3, 270, 480), 0);
    for (const char* name : {"run.png", "run-00003.png", "run-00006.png"}) {
        SCOPED_TRACE(name);
        SDL_Surface* loaded = IMG_Load((dir / name).string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        EXPECT_EQ(loaded->w, 270);
        EXPECT_EQ(loaded->h, 480);
        SDL_FreeSurface(loaded);
    }
    // The last frame gets no numbered copy, as 7 is not a multiple of 3, and counting does not
    // start with a shot at 0.
    EXPECT_FALSE(fs::exists(dir / "run-00007.png"));
    EXPECT_FALSE(fs::exists(dir / "run-00000.png"));
}

TEST_F(ScreenshotTest, AShotThatCannotBeWrittenWholeFailsAndCreatesNoFolder) {
    BuildScene();
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // runs start.
    std::ofstream(dir / "blocker") << "a file, not a folder";
    struct Row {
        const char* name;
        std::string path;
    };
    // The first two paths cannot be opened at all. On Linux /dev/full opens normally but refuses
    // the data with a "no space" error, so that row fails only if write errors are noticed too.
    const Row rows[] = {{"a file in the way", (dir / "blocker" / "shot.png").string()},
                        {"a missing folder", (dir / "missing" / "shot.png").string()},
                        {"a full device", "/dev/full"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Debug::StartCapture();
        EXPECT_EQ(RunFrames(row.path, 2), 1);
        Debug::StopCapture();
    }
    EXPECT_TRUE(fs::is_regular_file(dir / "blocker"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(ScreenshotPathTest, F12ShotsAreNumberedFromOneWithoutOverwriting) {
    fs::path dir = fs::temp_directory_path() / ("morphlet-f12-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    EXPECT_EQ(platform::Screenshot::NextPath(dir.string()), (dir / "screenshot-1.png").string());
    // The files hold no picture, so numbering has to go by which names are taken: with 1 and 2
    // present the next is 3.
    std::ofstream(dir / "screenshot-1.png") << "x";
    std::ofstream(dir / "screenshot-2.png") << "x";
    EXPECT_EQ(platform::Screenshot::NextPath(dir.string()), (dir / "screenshot-3.png").string());
    fs::remove_all(dir);
    EXPECT_FALSE(platform::Screenshot::SavePng({}, (dir / "empty.png").string()));
}

}  // namespace
