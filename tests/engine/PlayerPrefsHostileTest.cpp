/*
 * Opens PrefsStore on files that have been replaced, damaged, write-protected or capped in size,
 * and checks what it returns, logs and keeps. Each test works in a PrefsTempDir of its own, and
 * most start from a valid save that a store has just written. In the tests that count errors,
 * Debug::StartCapture and StopCapture bracket the calls under test, so the counts cover those
 * calls alone. File bytes are compared where nothing may be written.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/PrefsTempDir.h"
#include "engine/core/Debug.h"
#include "engine/store/PrefsStore.h"
#include "support/Unprivileged.h"

namespace fs = std::filesystem;
using engine::Debug;
using engine::LogType;
using engine::PrefsStore;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts error entries alone, so a matching warning or plain line does not satisfy a test that
// expects 1.
int Errors(const std::vector<engine::LogEntry>& logs, const std::string& text) {
    return int(std::count_if(logs.begin(), logs.end(), [&](const engine::LogEntry& e) {
        return e.type == LogType::Error && e.message.find(text) != std::string::npos;
    }));
}

// The save or one of its side files planted as something that is not a file of ours: nothing is
// written through it, the run keeps its values in memory, and an error says why.
TEST(PrefsHostileTest, APlantedSaveFileIsLeftAloneAndTheRunPlaysFromMemory) {
    struct Case {
        const char* name;
        const char* suffix;
        bool fifo;
    };
    const std::vector<Case> cases = {{"save as a link", "", false},
                                     {"log as a link", "-wal", false},
                                     {"shared memory as a FIFO", "-shm", true},
                                     {"save as a FIFO", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsTempDir dir;
        const std::string path = dir.File("prefs.db"), victim = dir.File("victim");
        std::ofstream(victim) << "not a save";
        // A link in place of the save needs no earlier save. The other cases first make a real
        // one, and its store goes out of scope before a file is swapped.
        if (std::string(c.suffix).empty() && !c.fifo) {
            fs::create_symlink(victim, path);
        } else {
            {
                PrefsStore store;
                ASSERT_TRUE(store.Open(path));
                store.SetInt("GOLD", 5);
            }
            const std::string planted = path + c.suffix;
            // Clears the name, since mkfifo and create_symlink fail if it exists. remove accepts a
            // missing file, which a side file may be after a clean close.
            fs::remove(planted);
            if (c.fifo)
                ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
            else
                fs::create_symlink(victim, planted);
        }
        PrefsStore store;
        Debug::StartCapture();
        EXPECT_FALSE(store.Open(path));
        const auto logs = Debug::StopCapture();
        EXPECT_EQ(Errors(logs, "left alone, and values are kept in memory only"), 1);
        EXPECT_TRUE(store.IsUnsaved());
        store.SetInt("GOLD", 9);
        EXPECT_EQ(store.GetInt("GOLD"), 9);
        store.Close();
        EXPECT_EQ(ReadBytes(victim), "not a save");
    }
}

// A log that SQLite would drop without a word, and an emptied save, are errors a person reads.
TEST(PrefsHostileTest, AJunkLogAndAnEmptySaveAreReported) {
    struct Case {
        const char* name;
        std::string wal;
        bool emptySave;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"junk log", std::string(4096, 'j'), false, "no log header"},
        {"cut log", std::string("\x37\x7f\x06\x82", 4), false, "shorter than its header"},
        {"empty save", "", true, "is empty (0 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsTempDir dir;
        const std::string path = dir.File("prefs.db");
        {
            PrefsStore store;
            ASSERT_TRUE(store.Open(path));
            store.SetInt("GOLD", 5);
        }
        if (c.emptySave) std::ofstream(path, std::ios::trunc);
        // Written after the first store has closed, so it replaces whatever log was there. The 5
        // expected below can then come only from the main file.
        if (!c.wal.empty()) std::ofstream(path + "-wal", std::ios::binary) << c.wal;
        PrefsStore store;
        Debug::StartCapture();
        EXPECT_TRUE(store.Open(path));
        const auto logs = Debug::StopCapture();
        EXPECT_EQ(Errors(logs, c.said), 1);
        EXPECT_EQ(store.GetInt("GOLD"), c.emptySave ? 0 : 5);
        if (!c.wal.empty()) {
            bool kept = false;
            for (const auto& e : fs::directory_iterator(dir.Path()))
                kept |= e.path().filename().string().rfind("prefs.db-wal.corrupt-", 0) == 0;
            EXPECT_TRUE(kept) << "the damaged log is kept for a person to look at";
        }
    }
}

// A save the player may only read still shows the progress its log holds.
TEST(PrefsHostileTest, AReadOnlySaveShowsWhatItsLogHolds) {
    PrefsTempDir dir;
    const fs::path live = dir.Path() / "live", frozen = dir.Path() / "frozen";
    fs::create_directories(live);
    fs::create_directories(frozen);
    // Stays open to the end of the test: when the last connection closes, SQLite normally moves
    // the log into the main file and deletes it, which would leave no log to copy.
    PrefsStore writer;
    ASSERT_TRUE(writer.Open((live / "prefs.db").string()));
    writer.SetInt("DataMaxLevelReached", 6);
    // Checkpointed into the file: the older progress.
    ASSERT_EQ(
        sqlite3_wal_checkpoint_v2(writer.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
        SQLITE_OK);
    writer.SetInt("DataMaxLevelReached", 44);  // only in the log
    fs::copy_file(live / "prefs.db", frozen / "prefs.db");
    fs::copy_file(live / "prefs.db-wal", frozen / "prefs.db-wal");
    ASSERT_GT(fs::file_size(frozen / "prefs.db-wal"), 0u);
    const std::string before = ReadBytes(frozen / "prefs.db") + ReadBytes(frozen / "prefs.db-wal");
    // Opens the temporary directory to the unprivileged user. The frozen part is then locked,
    // directory included, so that no side file can be created beside the save.
    fs::permissions(dir.Path(), fs::perms::all);
    ASSERT_EQ(chmod((frozen / "prefs.db").c_str(), 0444), 0);
    ASSERT_EQ(chmod((frozen / "prefs.db-wal").c_str(), 0444), 0);
    ASSERT_EQ(chmod(frozen.c_str(), 0555), 0);
    // Root is not held back by mode bits, so the read runs unprivileged. The outcome returns as
    // text, empty on success. Reading 6 would mean that the log was ignored.
    const std::string problem = RunUnprivileged([&]() -> std::string {
        PrefsStore store;
        store.Open((frozen / "prefs.db").string());
        if (!store.IsUnsaved()) return "the store does not say it is unsaved";
        const int level = store.GetInt("DataMaxLevelReached");
        if (level != 44) return "read level " + std::to_string(level) + ", not the 44 in the log";
        return {};
    });
    // Gives the directory its write permission back, without which an ordinary user could not
    // remove its entries during cleanup.
    chmod(frozen.c_str(), 0755);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(ReadBytes(frozen / "prefs.db") + ReadBytes(frozen / "prefs.db-wal"), before);
}

// A full disk fails every write the same way: one error while it lasts, one line when it clears.
TEST(PrefsHostileTest, AFullDiskIsSaidOnceAndAgainWhenItClears) {
    PrefsTempDir dir;
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir.File("prefs.db")));
    store.SetInt("GOLD", 1);
    // SQLite refuses to grow the database past its page limit, and a 64 KiB value needs more room
    // than that leaves, so the writes below fail as they would on a full disk. The limit belongs
    // to the connection, hence the store's own handle.
    ASSERT_EQ(sqlite3_exec(store.Handle(), "PRAGMA max_page_count=3", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string big(64 * 1024, 'z');
    Debug::StartCapture();
    for (int i = 0; i < 50; ++i)
        store.SetString("promo" + std::to_string(i), big);
    ASSERT_EQ(sqlite3_exec(store.Handle(), "PRAGMA max_page_count=100000", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The first success ends the failing spell and brings the one line: of 50 failed writes the
    // first was logged as an error, leaving 49. The second success must add nothing.
    store.SetInt("GOLD", 2);
    store.SetInt("GOLD", 3);
    const auto logs = Debug::StopCapture();
    EXPECT_EQ(Errors(logs, "could not set"), 1);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const engine::LogEntry& e) {
                                return e.message.find("succeed again (49 more failed") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(store.GetInt("GOLD"), 3);
}

}  // namespace
