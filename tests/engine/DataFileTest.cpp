#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PrefsTempDir.h"
#include "engine/core/DataFile.h"

namespace {

using engine::DataFile;
using Status = engine::DataFile::Status;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What another program may leave at a file's name in the data folder.
enum class Planted { RegularFile, Missing, LinkToVictim, DanglingLink, Fifo, Folder, LinkToDevZero };

struct Case {
    const char* name;
    Planted planted;
    Status read;  // what Read answers (with a cap of 16 bytes)
};

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        victim_ = dir_.File("victim");
        std::ofstream(victim_) << "the victim's own";
        ::chmod(victim_.c_str(), 0600);
    }
    std::string Plant(Planted planted, const std::string& name, const std::string& contents = "ok") {
        const std::string path = dir_.File(name);
        switch (planted) {
            case Planted::RegularFile:
                std::ofstream(path) << contents;
                break;
            case Planted::Missing:
                break;
            case Planted::LinkToVictim:
                fs::create_symlink(victim_, path);
                break;
            case Planted::DanglingLink:
                fs::create_symlink(dir_.File("created-through-the-link"), path);
                break;
            case Planted::Fifo:
                ::mkfifo(path.c_str(), 0600);
                break;
            case Planted::Folder:
                fs::create_directory(path);
                break;
            case Planted::LinkToDevZero:
                fs::create_symlink("/dev/zero", path);
                break;
        }
        return path;
    }
    void ExpectVictimUntouched() {
        EXPECT_EQ(ReadAll(victim_), "the victim's own");
        EXPECT_FALSE(fs::exists(dir_.File("created-through-the-link")));
    }

    PrefsTempDir dir_;
    std::string victim_;
};

const std::vector<Case> kCases = {
    {"regular file", Planted::RegularFile, Status::Ok},
    {"missing", Planted::Missing, Status::Missing},
    {"link to another file", Planted::LinkToVictim, Status::NotRegular},
    {"dangling link", Planted::DanglingLink, Status::NotRegular},
    {"FIFO", Planted::Fifo, Status::NotRegular},
    {"folder", Planted::Folder, Status::NotRegular},
    {"link to /dev/zero", Planted::LinkToDevZero, Status::NotRegular},
};

// Reads never follow a link, never wait on a FIFO, never take more than their cap.
TEST_F(DataFileTest, ReadTakesOnlyARegularFileWithinItsCap) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = Plant(c.planted, "read-" + std::to_string(int(c.planted)));
        std::string bytes = "stale", error;
        EXPECT_EQ(DataFile::Read(path, 16, bytes, error), c.read) << error;
        EXPECT_EQ(bytes, c.read == Status::Ok ? "ok" : "");
        if (c.read == Status::NotRegular) {
            EXPECT_NE(error.find("left alone"), std::string::npos) << error;
        }
        ExpectVictimUntouched();
    }
    std::string bytes, error;
    EXPECT_EQ(DataFile::Read(Plant(Planted::RegularFile, "big", std::string(17, 'x')), 16, bytes, error),
              Status::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("over the cap of 16"), std::string::npos) << error;
}

// Appends and replacements land in a regular file of the folder or nowhere; the link stays a link.
TEST_F(DataFileTest, AppendAndReplaceNeverWriteThroughWhatWasPlanted) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const bool writable = c.planted == Planted::RegularFile || c.planted == Planted::Missing;
        const std::string appended = Plant(c.planted, "append-" + std::to_string(int(c.planted)));
        std::string error;
        const int fd = DataFile::OpenAppend(appended, error);
        EXPECT_EQ(fd >= 0, writable) << error;
        if (fd >= 0) {
            EXPECT_TRUE(DataFile::WriteAll(fd, "+", error));
            ::close(fd);
        }
        const std::string replaced = Plant(c.planted, "replace-" + std::to_string(int(c.planted)));
        EXPECT_EQ(DataFile::Replace(replaced, "new", error, 0600), writable) << error;
        if (writable) {
            EXPECT_EQ(ReadAll(replaced), "new");
            struct stat st {};
            ASSERT_EQ(::stat(replaced.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        } else {
            EXPECT_NE(error.find("left alone"), std::string::npos) << error;
        }
        ExpectVictimUntouched();
        if (c.planted == Planted::LinkToVictim) {
            EXPECT_TRUE(fs::is_symlink(replaced));
        }
    }
    // No temporary file stays behind, and a link planted under the old fixed temporary name is
    // never written through.
    fs::create_symlink(victim_, dir_.File("books.json.tmp"));
    std::string error;
    ASSERT_TRUE(DataFile::Replace(dir_.File("books.json"), "{}", error)) << error;
    ExpectVictimUntouched();
    for (const auto& e : fs::directory_iterator(dir_.Path()))
        EXPECT_EQ(e.path().filename().string().find(".XXXXXX"), std::string::npos);
}

// A file that is already there keeps nobody's mode but the one asked for, even one others could read.
TEST_F(DataFileTest, ReplaceGivesTheNewFileTheModeAskedFor) {
    const std::string path = Plant(Planted::RegularFile, "key.pem");
    ::chmod(path.c_str(), 0644);
    std::string error;
    ASSERT_TRUE(DataFile::Replace(path, "secret", error, 0600)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadAll(path), "secret");
}

}  // namespace
