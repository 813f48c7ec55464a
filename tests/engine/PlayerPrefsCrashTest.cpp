#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/PrefsTempDir.h"
#include "engine/core/Debug.h"
#include "engine/store/PrefsStore.h"

using engine::Debug;
using engine::PrefsStore;

namespace {

constexpr int kRounds = 60;
constexpr int kMaxOpenDelayUs = 3000;
constexpr int kMaxWriteDelayUs = 5000;
constexpr int kMaxWrites = 1'000'000;

std::string SeqKey(int round, int i) {
    return "r" + std::to_string(round) + "." + std::to_string(i);
}
int SeqValue(int round, int i) {
    return round * 1'000'003 + i * 7 + 1;
}
std::string LastMark(int round, int i) {
    return std::to_string(round) + ":" + std::to_string(i);
}

// Runs in the forked child: only the store and write(2), then _exit. Each step adds a new key and
// overwrites "last"; the step is acknowledged only after both sets have returned.
[[noreturn]] void RunWriter(const std::string& path, int round, int ackFd) {
    PrefsStore store;
    if (!store.Open(path)) _exit(2);
    for (int i = 0; i < kMaxWrites; ++i) {
        store.SetInt(SeqKey(round, i), SeqValue(round, i));
        store.SetString("last", LastMark(round, i));
        const int32_t ack = i;
        if (write(ackFd, &ack, sizeof ack) != sizeof ack) _exit(3);
    }
    _exit(0);
}

// Waits (at most a few seconds) for the child's first acknowledgement; returns its bytes.
std::string ReadFirstAck(int fd) {
    std::string bytes;
    while (bytes.size() < sizeof(int32_t)) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        char buffer[sizeof(int32_t)];
        const ssize_t n = read(fd, buffer, sizeof buffer - bytes.size());
        if (n <= 0 && errno != EINTR) break;
        if (n > 0) bytes.append(buffer, size_t(n));
    }
    return bytes;
}

// Reads to end of file; the writer end closed when the child died.
std::vector<int32_t> ReadAcks(int fd, std::string bytes) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        bytes.append(buffer, size_t(n));
    }
    std::vector<int32_t> acks(bytes.size() / sizeof(int32_t));
    if (!acks.empty()) std::memcpy(acks.data(), bytes.data(), acks.size() * sizeof(int32_t));
    return acks;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else
            verdict = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

// A writer killed at a random moment loses nothing it acknowledged, in any round, and never leaves
// a store that has to be moved aside.
TEST(PlayerPrefsCrash, AcknowledgedWritesSurviveSigkill) {
    PrefsTempDir dir;
    const std::string path = dir.File("prefs.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> openDelayUs(0, kMaxOpenDelayUs);
    std::uniform_int_distribution<int> writeDelayUs(0, kMaxWriteDelayUs);

    std::map<std::string, int> acknowledged;  // every acknowledged key of every round so far
    std::string last;                         // "last" as read after the previous round
    int roundsWithAcks = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(path, round, fds[1]);
        }
        close(fds[1]);
        // Some kills land while the child is still opening (and recovering) the store, most while it writes.
        std::string early;
        if (chance(rng) < 0.2) {
            usleep(useconds_t(openDelayUs(rng)));
        } else {
            early = ReadFirstAck(fds[0]);
            usleep(useconds_t(writeDelayUs(rng)));
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: " << status;
        const std::vector<int32_t> acks = ReadAcks(fds[0], early);
        close(fds[0]);

        for (size_t i = 0; i < acks.size(); ++i)
            ASSERT_EQ(acks[i], int32_t(i));
        const int lastAck = int(acks.size()) - 1;
        for (int i = 0; i <= lastAck; ++i)
            acknowledged[SeqKey(round, i)] = SeqValue(round, i);
        if (lastAck >= 0) ++roundsWithAcks;

        Debug::StartCapture();
        PrefsStore store;
        ASSERT_TRUE(store.Open(path));
        for (const auto& entry : Debug::StopCapture())
            ADD_FAILURE() << "log on reopen: " << entry.message;

        for (const auto& [key, value] : acknowledged)
            ASSERT_EQ(store.GetInt(key, -1), value) << key;
        // The step after the last acknowledged one may or may not have landed, but nothing further.
        EXPECT_FALSE(store.HasKey(SeqKey(round, lastAck + 2)));
        const std::string now = store.GetString("last", "");
        if (lastAck >= 0)
            EXPECT_TRUE(now == LastMark(round, lastAck) || now == LastMark(round, lastAck + 1)) << now;
        else
            EXPECT_TRUE(now == last || now == LastMark(round, 0)) << now;
        last = now;
        store.Close();

        ASSERT_EQ(IntegrityCheck(path), "ok");
    }
    // Kills that all landed before the first write would prove nothing.
    EXPECT_GT(roundsWithAcks, kRounds / 2);
}

}  // namespace
