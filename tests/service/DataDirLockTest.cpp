#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/DataDirLock.h"
#include "engine/PrefsTempDir.h"

using app::DataDirLock;
using Result = app::DataDirLock::Result;

namespace {

TEST(DataDirLock, OneHolderAtATime) {
    PrefsTempDir dir;
    DataDirLock first;
    ASSERT_EQ(first.Acquire(dir.Path().string()), Result::Locked);
    DataDirLock second;
    EXPECT_EQ(second.Acquire(dir.Path().string()), Result::HeldByAnother);
    first.Release();
    EXPECT_EQ(second.Acquire(dir.Path().string()), Result::Locked);
}

// Whatever is deleted or planted in the folder, a second instance still finds it taken, and an old
// lock file planted as a link is never opened.
TEST(DataDirLock, NothingInTheFolderFreesTheLock) {
    PrefsTempDir dir;
    const std::filesystem::path victim = dir.Path() / "victim";
    {
        FILE* f = fopen(victim.c_str(), "w");
        fputs("keep", f);
        fclose(f);
    }
    std::filesystem::create_symlink(victim, dir.Path() / "morphlet.lock");
    DataDirLock first;
    ASSERT_EQ(first.Acquire(dir.Path().string()), Result::Locked);
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        if (e.path() != victim) std::filesystem::remove(e.path());
    DataDirLock second;
    EXPECT_EQ(second.Acquire(dir.Path().string()), Result::HeldByAnother);
    EXPECT_EQ(std::filesystem::file_size(victim), 4u);
}

TEST(DataDirLock, AKilledHolderLeavesNoStaleLock) {
    PrefsTempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataDirLock lock;
        const char answer = lock.Acquire(dir.Path().string()) == Result::Locked ? 'y' : 'n';
        [[maybe_unused]] ssize_t n = write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    ASSERT_EQ(answer, 'y');

    DataDirLock lock;
    EXPECT_EQ(lock.Acquire(dir.Path().string()), Result::HeldByAnother);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(lock.Acquire(dir.Path().string()), Result::Locked);
}

TEST(DataDirLock, AMissingFolderIsUnavailableNotHeld) {
    PrefsTempDir dir;
    DataDirLock lock;
    EXPECT_EQ(lock.Acquire((dir.Path() / "missing").string()), Result::Unavailable);
    EXPECT_NE(lock.error().find("missing"), std::string::npos);
}

}  // namespace
