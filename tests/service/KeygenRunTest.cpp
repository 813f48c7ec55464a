// morphlet-keygen as a maker runs it: a line it refuses exits with 2, as the game's does, and
// writes nothing; a good line writes the pair.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Program.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(KeygenRun, RefusedLinesExitWithTwoAndWriteNothing) {
    test_support::TempDir dir;
    const std::string out = dir.File("keys");
    struct Row {
        const char* name;
        std::vector<std::string> args;
    };
    const std::vector<Row> rows = {
        {"no --out", {}},
        {"unknown option", {"--out", out, "--colour"}},
        {"key size not offered", {"--out", out, "--bits", "1000"}},
        {"key size not a number", {"--out", out, "--bits", "many"}},
        {"--out without a folder", {"--out"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {MORPHLET_KEYGEN_BINARY};
        args.insert(args.end(), row.args.begin(), row.args.end());
        test_support::Program keygen(args);
        EXPECT_EQ(keygen.Wait(), 2);
        EXPECT_FALSE(fs::exists(out));
    }

    test_support::Program help({MORPHLET_KEYGEN_BINARY, "--help"});
    EXPECT_EQ(help.Wait(), 0);

    test_support::Program keygen({MORPHLET_KEYGEN_BINARY, "--out", out});
    EXPECT_EQ(keygen.Wait(), 0);
    std::ifstream publicKey(fs::path(out) / "store-public.txt");
    std::string line;
    std::getline(publicKey, line);
    EXPECT_EQ(line.size(), 392u);
    EXPECT_TRUE(fs::exists(fs::path(out) / "store-private.pem"));
}

}  // namespace
