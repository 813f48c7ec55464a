/*
 * Checks which files are taken for abandoned temporary files and that a cleanup removes just
 * those. The first test judges bare names: those made from the writers' own templates must be
 * recognised, and near misses must not. The second builds a data folder on disk, runs the cleanup
 * and looks at what remains. It also plants links and a pipe under temporary names, to show that a
 * matching name alone is not enough for removal.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PrefsTempDir.h"
#include "engine/core/Debug.h"
#include "engine/core/TempFiles.h"

namespace {

using engine::TempFiles;
namespace fs = std::filesystem;

// What mkostemps makes of a template.
std::string Filled(std::string name) {
    name.replace(name.find("XXXXXX"), 6, "aZ09bY");
    return fs::path(name).filename().string();
}

TEST(TempFilesTest, OnlyTheNamesTheGameMakesAreLeftovers) {
    // The names the writers make are recognised, whatever file they stand beside.
    for (const char* target : {"/d/notifications.json", "/d/local-store/transactions.json", "/d/prefs"}) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(TempFiles::IsLeftover(Filled(TempFiles::ReplaceTemplate(target))));
        EXPECT_TRUE(TempFiles::IsLeftover(Filled(TempFiles::DownloadTemplate(target))));
        // A stage path carries a number and not a placeholder, so it is tested without being
        // filled in.
        EXPECT_TRUE(TempFiles::IsLeftover(fs::path(TempFiles::StagePath(target, 12)).filename().string()));
        // Names can nest: downloading to a stage path adds a download suffix after the stage's
        // own, and the result must still be recognised.
        EXPECT_TRUE(
            TempFiles::IsLeftover(Filled(TempFiles::DownloadTemplate(TempFiles::StagePath(target, 3)))));
    }
    // Near misses are someone's files, or the game's own.
    for (const char* name : {"notifications.json",
                             "prefs.db",
                             "prefs.db-wal",
                             "morphlet.log",
                             "a.tmp",
                             ".tmp",
                             "..tmp",
                             ".a.tmp",
                             ".a.abcde.tmp",
                             ".a.abcdefg.tmp",
                             ".a.abc-ef.tmp",
                             "a.abcdef.tmp",
                             "..abcdef.tmp",
                             ".abcdef.tmp",
                             "a.part",
                             ".abcdef.part",
                             "x.abcde.part",
                             "x.abcdef.partial",
                             ".x.dl",
                             ".x.y.dl",
                             "x.1.dl",
                             ".1.dl",
                             ".x.123456789012345678901.dl",
                             "notes.txt"}) {
        // Each name breaks the pattern in some small way. For example, ".a.abcde.tmp" has five
        // characters where six are needed, ".a.abcdefg.tmp" has seven, ".a.abc-ef.tmp" has a
        // hyphen among them, and ".abcdef.tmp" has no target name before them.
        EXPECT_FALSE(TempFiles::IsLeftover(name)) << name;
    }
}

class TempFilesCleanTest : public ::testing::Test {
protected:
    // Capture covers the whole test, since the cleanup is also judged by the lines it logs.
    void SetUp() override { engine::Debug::StartCapture(); }
    void TearDown() override { engine::Debug::StopCapture(); }
    // Creates the missing parent folders first, because ofstream does not. The stream is a
    // temporary, so the file is written and closed before the path is returned.
    fs::path Make(const std::string& relative, const std::string& contents = "x") {
        const fs::path path = dir_.Path() / "data" / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << contents;
        return path;
    }
    PrefsTempDir dir_;
};

// A data folder after a crash: our temporary files at every level go, and are logged; files of
// other names stay, and a link is neither followed nor removed, whether at a temporary name or as
// a folder leading elsewhere.
TEST_F(TempFilesCleanTest, LeftoversGoAndEverythingElseStays) {
    // Building this list creates the files, and its size is later the count the cleanup must
    // return. The entries lie at different depths, so a cleanup of the top folder alone would
    // fail.
    const std::vector<fs::path> leftovers = {
        Make(".notifications.json.Ab12Cd.tmp"),
        Make("remote_config.json.Xy34Zw.part"),
        Make("local-store/.transactions.json.Qq00Rr.tmp"),
        Make("AppPromotion/Image/.com.maker.a1-0123456789abcdef.Kk11Ll.tmp"),
        Make("AppPromotion/Video/.com.maker.v.mp4.7.dl"),
        Make("AppPromotion/Video/.com.maker.v.mp4.8.dl.Mm22Nn.part"),
    };
    const std::vector<fs::path> kept = {
        Make("notifications.json"),
        Make("prefs.db"),
        Make("notes.tmp"),
        Make(".a.abcde.tmp"),
        Make("AppPromotion/Video/com.maker.v.mp4"),
    };
    const fs::path data = dir_.Path() / "data", elsewhere = dir_.Path() / "elsewhere";
    // The outside file bears a temporary name itself, so a cleanup that went through the linked
    // folder would delete it. It lies beside the data folder, not in it.
    const fs::path victim = dir_.Path() / "victim", outside = elsewhere / ".victim.Ab12Cd.tmp";
    std::ofstream(victim) << "someone else's";
    fs::create_directories(elsewhere);
    std::ofstream(outside) << "someone else's";
    const fs::path link = data / ".prefs.db.Zz99Yy.tmp", linkedFolder = data / "replays";
    fs::create_symlink(victim, link);
    fs::create_symlink(elsewhere, linkedFolder);
    // A pipe whose name matches a partial download. It is not a regular file, so it must stay, and
    // opening it to read could block for want of a writer.
    const fs::path fifo = data / "analytics.jsonl.Ff55Gg.part";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(TempFiles::CleanLeftovers(data.string()), leftovers.size());
    for (const fs::path& p : leftovers) {
        // symlink_status looks at the entry itself, whereas a plain exists would follow a link and
        // report on its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(p))) << p;
        EXPECT_TRUE(engine::Debug::CapturedContains("removed " + p.string() + ", a temporary file")) << p;
    }
    for (const fs::path& p : kept)
        EXPECT_TRUE(fs::is_regular_file(p)) << p;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(
        engine::Debug::CapturedContains(link.string() + " has the name of a temporary file but is a link"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(linkedFolder));
    EXPECT_TRUE(fs::exists(outside));
    // Reads the link's target back, since a file that still exists might have been emptied or
    // overwritten through the link.
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's");

    // Nothing is left to do the next time.
    EXPECT_EQ(TempFiles::CleanLeftovers(data.string()), 0u);
}

}  // namespace
