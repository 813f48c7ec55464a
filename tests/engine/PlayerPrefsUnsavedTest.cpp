/*
 * Checks how PrefsStore behaves when file permissions keep it from saving. A normal store first
 * writes a save, then the file and folder modes are restricted and a second store works on it
 * inside RunUnprivileged. That part reports by a string, empty on success. Afterwards the modes
 * are restored, and the file's bytes, the folder listing and the stored values must all be as
 * before.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <string>

#include "engine/PrefsTempDir.h"
#include "engine/core/Debug.h"
#include "engine/store/PrefsStore.h"
#include "support/Unprivileged.h"

namespace fs = std::filesystem;
using engine::Debug;
using engine::PrefsStore;

namespace {

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Listing(const fs::path& dir) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(dir))
        names += entry.path().filename().string() + " ";
    return names;
}

// A save that the player cannot open or write is not a damaged one: it is left as it is, read if it
// can be, and the run goes on with its changes in memory.
struct UnsavedCase {
    std::string name;
    mode_t fileMode;
    // Matters apart from the file's mode, because SQLite creates its journal or log files beside
    // the database.
    mode_t folderMode;
    bool readable;  // the stored values can still be read
};
void PrintTo(const UnsavedCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefsUnsavedTest : public ::testing::TestWithParam<UnsavedCase> {};

TEST_P(PrefsUnsavedTest, FileIsLeftAloneAndChangesLiveInMemory) {
    const UnsavedCase& c = GetParam();
    PrefsTempDir dir;
    const fs::path folder = dir.Path() / "data";
    const std::string path = (folder / "prefs.db").string();
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("GOLD", 6020);
        store.SetString("DataLevel",
                        R"({"level":11,"levelType":2,"displayLevel":11,"isKeyCollected":false})");
    }
    // Both snapshots are taken after the first store is gone and before the modes change.
    const std::string before = ReadBytes(path);
    const std::string listing = Listing(folder);
    // The unprivileged user must reach the folder for anything but the folder's own mode to count.
    fs::permissions(dir.Path(), fs::perms::all);
    ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);

    const std::string problem = RunUnprivileged([&]() -> std::string {
        PrefsStore store;
        Debug::StartCapture();
        store.Open(path);
        // The expected message depends on the case: a readable save is loaded but cannot be
        // written, an unreadable one leaves the store in memory only.
        const bool logged = Debug::CapturedContains(c.readable ? "cannot be written" : "kept in memory");
        Debug::StopCapture();
        if (!logged) return "no error says the store is not saved";
        if (!store.IsUnsaved()) return "the store does not say it is unsaved";
        if (c.readable && store.GetInt("GOLD") != 6020) return "the stored gold was not read";
        // GetInt without a fallback gives 0, so any other number would be a value that was never
        // readable.
        if (!c.readable && store.GetInt("GOLD") != 0) return "gold came from nowhere";
        store.SetInt("GOLD", 7000);
        store.DeleteKey("DataLevel");
        if (store.GetInt("GOLD") != 7000) return "a change was not kept in memory";
        if (store.HasKey("DataLevel")) return "a delete was not kept in memory";
        // Close must not push the changed values to disk; the byte comparison below would show it.
        store.Close();
        return {};
    });
    // The modes go back before the file is compared, since a file with mode 0000 may not be
    // readable.
    chmod(folder.c_str(), 0755);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(ReadBytes(path) == before) << "the save file changed";
    EXPECT_EQ(Listing(folder), listing) << "files appeared or vanished beside the save";

    // Once the permissions are mended the progress is all there.
    PrefsStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.IsUnsaved());
    // The stored 6020, not the 7000 that the restricted run kept in memory.
    EXPECT_EQ(store.GetInt("GOLD"), 6020);
    EXPECT_TRUE(store.HasKey("DataLevel"));
}

// ReadOnlyFolder has a writable file (0666) and still counts as unsaved, because nothing can be
// created in its folder.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsUnsavedTest,
                         ::testing::Values(UnsavedCase{"UnreadableFile", 0000, 0755, false},
                                           UnsavedCase{"ReadOnlyFile", 0444, 0777, true},
                                           UnsavedCase{"ReadOnlyFolder", 0666, 0555, true},
                                           UnsavedCase{"ReadOnlyFileAndFolder", 0444, 0555, true}),
                         [](const auto& info) { return info.param.name; });

TEST(PrefsUnsaved, AWritableStoreIsSaved) {
    PrefsTempDir dir;
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir.File("prefs.db")));
    EXPECT_FALSE(store.IsUnsaved());
    store.SetInt("GOLD", 1);
    EXPECT_FALSE(store.IsUnsaved());
    PrefsStore neverOpened;
    neverOpened.SetInt("GOLD", 1);
    EXPECT_FALSE(neverOpened.IsUnsaved()) << "no file was asked for";
}

}  // namespace
