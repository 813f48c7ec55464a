#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Program.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Program;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

enum class Kind { LinkToVictim, DanglingLink, Fifo, LinkToDevZero, Huge };

struct Case {
    const char* file;  // in the data folder
    Kind kind;
};

// Files of the data folder planted as another program could: links to a file of someone else's,
// links to nowhere, FIFOs, /dev/zero and a file of a gigabyte. The game plays its level and exits
// as usual, nothing is written through a link or created where it points, and what was planted
// stays as it was.
TEST(PlantedDataFolder, TheGamePlaysOnAndLeavesWhatWasPlantedAlone) {
    const std::vector<Case> cases = {
        {"morphlet.lock", Kind::LinkToVictim},
        {"morphlet.log", Kind::LinkToVictim},
        {"prefs.db", Kind::LinkToVictim},
        {"prefs.db-wal", Kind::DanglingLink},
        {"analytics.jsonl", Kind::LinkToVictim},
        {"analytics.jsonl", Kind::DanglingLink},
        {"attribution_id", Kind::LinkToVictim},
        {"analytics_instance_id", Kind::Fifo},
        {"notifications.json", Kind::Fifo},
        {"notifications.json", Kind::LinkToDevZero},
        {"notifications.json", Kind::Huge},
        {"notifications.json.tmp", Kind::LinkToVictim},
        {"remote_config.json", Kind::Fifo},
        {"remote_config.json.part", Kind::LinkToVictim},
        {"local-store/transactions.json", Kind::Fifo},
        {"local-store/transactions.json.tmp", Kind::LinkToVictim},
    };
    std::ifstream example(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json");
    const std::string settings{std::istreambuf_iterator<char>(example), {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " as kind " + std::to_string(int(c.kind)));
        test_support::TempDir dir;
        const fs::path data = dir.Path() / "data", victim = dir.Path() / "victim";
        const fs::path planted = data / c.file, nowhere = dir.Path() / "created-through-a-link";
        fs::create_directories(planted.parent_path());
        std::ofstream(dir.File("config.json")) << settings;
        std::ofstream(victim) << "someone else's";
        ::chmod(victim.c_str(), 0600);
        switch (c.kind) {
            case Kind::LinkToVictim:
                fs::create_symlink(victim, planted);
                break;
            case Kind::DanglingLink:
                fs::create_symlink(nowhere, planted);
                break;
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
                break;
            case Kind::LinkToDevZero:
                fs::create_symlink("/dev/zero", planted);
                break;
            case Kind::Huge:
                std::ofstream(planted).close();
                fs::resize_file(planted, uintmax_t(1) << 30);  // sparse: a gigabyte of nothing
                break;
        }
        Program game({MORPHLET_BINARY, "--headless", "--autoplay", "--levels", "1", "--data-dir",
                      data.string(), "--config", dir.File("config.json")});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_EQ(ReadAll(victim), "someone else's");
        EXPECT_FALSE(fs::exists(nowhere));
        const fs::file_status status = fs::symlink_status(planted);
        switch (c.kind) {
            case Kind::LinkToVictim:
            case Kind::DanglingLink:
            case Kind::LinkToDevZero:
                EXPECT_TRUE(fs::is_symlink(status));
                break;
            case Kind::Fifo:
                EXPECT_TRUE(fs::is_fifo(status));
                break;
            case Kind::Huge:
                break;
        }
        // What was refused is said where a person looks (the log itself may be what was planted).
        if (std::string(c.file) != "morphlet.log" && std::string(c.file) != "morphlet.lock" &&
            std::string(c.file).find(".tmp") == std::string::npos &&
            std::string(c.file).find(".part") == std::string::npos) {
            const std::string log = ReadAll(data / "morphlet.log");
            EXPECT_NE(log.find(c.kind == Kind::Huge ? "over the cap" : "left alone"), std::string::npos)
                << log;
        }
    }
}

// A run killed in the middle of its writes leaves temporary files; the next start removes those of
// our own names, says so in the log, and leaves a link at such a name, and where it points, alone.
TEST(PlantedDataFolder, TheNextStartRemovesTheTemporaryFilesOfACrash) {
    test_support::TempDir dir;
    const fs::path data = dir.Path() / "data", victim = dir.Path() / "victim";
    const fs::path left[] = {data / ".notifications.json.Ab12Cd.tmp",
                             data / "local-store" / ".transactions.json.Qq00Rr.tmp",
                             data / "AppPromotion" / "Video" / ".com.maker.v.mp4.3.dl.Mm22Nn.part"};
    for (const fs::path& p : left) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "{\"half";
    }
    std::ofstream(victim) << "someone else's";
    const fs::path link = data / ".prefs.db.Zz99Yy.tmp";
    fs::create_symlink(victim, link);
    std::ifstream example(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json");
    std::ofstream(dir.File("config.json")) << example.rdbuf();
    Program game({MORPHLET_BINARY, "--headless", "--autoplay", "--levels", "1", "--data-dir", data.string(),
                  "--config", dir.File("config.json")});
    EXPECT_EQ(game.Wait(), 0);
    const std::string log = ReadAll(data / "morphlet.log");
    for (const fs::path& p : left) {
        EXPECT_FALSE(fs::exists(p)) << p;
        EXPECT_NE(log.find("removed " + p.string()), std::string::npos) << p << "\n" << log;
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(victim), "someone else's");
    EXPECT_NE(log.find(link.string() + " has the name of a temporary file but is a link"), std::string::npos);
}

}  // namespace
