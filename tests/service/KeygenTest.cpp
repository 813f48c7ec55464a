#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Program.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

mode_t ModeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

int Keygen(const fs::path& out) {
    test_support::Program keygen({MORPHLET_KEYGEN_BINARY, "--out", out.string(), "--force"});
    return keygen.Wait();
}

// The private key is written into a new file for the owner alone and renamed into place: a key file
// others could read becomes one they cannot, and a link planted at its name is never written through.
TEST(Keygen, ThePrivateKeyIsANewOwnerOnlyFileAndNoLinkIsFollowed) {
    test_support::TempDir dir;
    const fs::path keys = dir.Path() / "keys", privateKey = keys / "store-private.pem";
    fs::create_directories(keys);
    std::ofstream(privateKey) << "old";
    ::chmod(privateKey.c_str(), 0644);
    ASSERT_EQ(Keygen(keys), 0);
    EXPECT_EQ(ModeOf(privateKey), 0600u);
    EXPECT_EQ(ReadAll(privateKey).rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);
    EXPECT_EQ(ModeOf(keys / "store-public.txt"), 0644u);

    const fs::path victim = dir.Path() / "victim";
    std::ofstream(victim) << "someone else's";
    fs::remove(privateKey);
    fs::create_symlink(victim, privateKey);
    EXPECT_NE(Keygen(keys), 0);
    EXPECT_EQ(ReadAll(victim), "someone else's");
    EXPECT_TRUE(fs::is_symlink(privateKey));
}

}  // namespace
