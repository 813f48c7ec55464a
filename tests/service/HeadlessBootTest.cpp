// What a headless run of the application leaves out: it paints no texture and renders no sound (it
// needs their sizes and lengths only), and the process maps none of the window, sound or video
// libraries.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/TextureLibrary.h"

namespace {

app::AppOptions Autoplay(const test_support::TempDir& dir) {
    app::AppOptions o;
    o.dataDir = dir.File("data");
    o.headless = true;
    o.autoplay = true;
    o.skill = 1.f;
    o.levels = 1;
    return o;
}

}  // namespace

TEST(HeadlessBootTest, AHeadlessLevelPaintsNoTextureAndRendersNoSound) {
    engine::TextureLibrary::Clear();
    engine::AudioClipLibrary::Clear();
    engine::AudioClipLibrary::LoadDefault();
    const test_support::TempDir dir("morphlet-headless");
    ASSERT_EQ(app::App(Autoplay(dir)).Run(), 0);

    int textures = 0, clips = 0;
    for (const std::string& name : engine::TextureLibrary::Names()) {
        EXPECT_FALSE(engine::TextureLibrary::Get(name)->painted()) << name;
        ++textures;
    }
    for (const std::string& name : engine::AudioClipLibrary::names()) {
        EXPECT_FALSE(engine::AudioClipLibrary::Get(name)->rendered()) << name;
        ++clips;
    }
    // The run did ask for them (the cosmetic icons among them), it only never drew or played them.
    EXPECT_TRUE(engine::TextureLibrary::Has("icon_skin_0"));
    EXPECT_GT(textures, 50);
    EXPECT_GT(clips, 3);
}

// The real binary, headless, looked at from outside while it plays.
TEST(HeadlessBootTest, TheGameBinaryMapsNoWindowSoundOrVideoLibraryHeadless) {
    const test_support::TempDir dir("morphlet-maps");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(ready[1], STDERR_FILENO);
        close(ready[0]);
        // What the binary maps of itself: the sanitizer run preloads Mesa into every process.
        unsetenv("LD_PRELOAD");
        const std::string data = dir.File("data");
        execl(MORPHLET_BINARY, MORPHLET_BINARY, "--headless", "--verbose", "--frames", "100000", "--data-dir",
              data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    // Read the log until the lobby is up: by then everything the run maps is mapped.
    FILE* log = fdopen(ready[0], "r");
    char line[4096];
    bool lobby = false;
    while (!lobby && std::fgets(line, sizeof line, log))
        lobby = std::strstr(line, "boot: lobby ready") != nullptr;
    std::ifstream mapsFile("/proc/" + std::to_string(pid) + "/maps");
    std::stringstream maps;
    maps << mapsFile.rdbuf();
    kill(pid, SIGTERM);
    std::fclose(log);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(lobby) << "the game never logged that the lobby was ready";
    for (const char* library : {"libSDL2", "libX11", "libpulse", "libasound", "libavcodec", "libGL"})
        EXPECT_EQ(maps.str().find(library), std::string::npos) << library << " is mapped";
    EXPECT_NE(maps.str().find("libsqlite3"), std::string::npos) << "the maps were read";
}
