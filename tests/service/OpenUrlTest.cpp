// Opening a web address runs xdg-open; a stand-in on PATH records what it was given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TempDir.h"
#include "engine/net/Application.h"

namespace {

namespace fs = std::filesystem;

// Children of this process that have ended and were never waited for.
int Zombies() {
    int zombies = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...: the name may hold spaces, so read after its closing parenthesis.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        int ppid = 0;
        rest >> state >> ppid;
        if (ppid == int(::getpid()) && state == 'Z') ++zombies;
    }
    return zombies;
}

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() {
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", dir_.c_str(), 1);
    }
    ~OpenUrlTest() override { setenv("PATH", oldPath_.c_str(), 1); }
    void InstallOpener() {
        const fs::path opener = dir_ / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << (dir_ / "opened").string()
                              << ".tmp' && /bin/mv '" << (dir_ / "opened").string() << ".tmp' '"
                              << (dir_ / "opened").string() << "'\n";
        fs::permissions(opener, fs::perms::owner_all);
    }
    template <typename F>
    static bool Within(double seconds, F done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    test_support::TempDir temp_{"morphlet-open"};
    const fs::path dir_ = temp_.Path();
    std::string oldPath_;
};

// The address arrives as one argument, untouched by any shell, and the child is reaped.
TEST_F(OpenUrlTest, TheAddressGoesAsOneArgumentAndTheChildIsReaped) {
    InstallOpener();
    const std::string url =
        "https://store.example.com/apps/details?id=com.example.morphlet&x=$(touch pwned);echo";
    ASSERT_TRUE(engine::Application::OpenURL(url));
    ASSERT_TRUE(Within(5.0, [&] { return fs::exists(dir_ / "opened"); }));
    std::ifstream in(dir_ / "opened");
    std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said, "1|" + url);
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_TRUE(Within(5.0, [] { return Zombies() == 0; }));
}

TEST_F(OpenUrlTest, OnlyWebAddressesAreOpenedAndAMissingOpenerIsAFailure) {
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "-h", "https://a.example/\nline"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(engine::Application::OpenURL(refused));
    }
    // No xdg-open on PATH.
    EXPECT_FALSE(engine::Application::OpenURL("https://store.example.com/"));
    EXPECT_EQ(Zombies(), 0);
}

}  // namespace
