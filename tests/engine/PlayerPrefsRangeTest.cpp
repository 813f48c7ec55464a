/*
 * Plants number rows in a prefs database through raw SQLite and checks what PrefsStore makes of
 * them. Each case lets one store create the file, inserts a single row directly, then opens the
 * file again with a second store. The value is read through both the int and the float getter, so
 * a case also shows that a number stored as one type leaves the other getter with its fallback,
 * -7.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <string>

#include "engine/PrefsTempDir.h"
#include "engine/core/Debug.h"
#include "engine/store/PrefsStore.h"

using engine::Debug;
using engine::PrefsStore;

namespace {

// Numbers written into the file by something else than the game: what does not fit the game's
// int and float is clamped to their range, never wrapped.
struct StoredNumberCase {
    std::string name;
    std::string sql;  // the row's type, ival and fval
    int expectedInt;
    float expectedFloat;
    bool warns;
};
void PrintTo(const StoredNumberCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefsStoredNumberTest : public ::testing::TestWithParam<StoredNumberCase> {};

TEST_P(PrefsStoredNumberTest, IsReadWithinTheTypesRange) {
    const StoredNumberCase& c = GetParam();
    PrefsTempDir dir;
    const std::string path = dir.File("prefs.db");
    {
        // This store creates the prefs table that the raw INSERT needs, and its scope ends before
        // SQLite opens the file directly.
        PrefsStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("seed", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = "INSERT INTO prefs(key, type, ival, fval) VALUES('n', " + c.sql + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    PrefsStore store;
    // Capture covers Open alone, so the warning has to come from Open and not from a later getter.
    Debug::StartCapture();
    ASSERT_TRUE(store.Open(path));
    const bool warned = Debug::CapturedContains("out of range");
    Debug::StopCapture();
    EXPECT_EQ(store.GetInt("n", -7), c.expectedInt);
    EXPECT_EQ(store.GetFloat("n", -7.f), c.expectedFloat);
    EXPECT_EQ(warned, c.warns);
}

// 2147483648 is INT_MAX + 1, so JustPastIntMax expects INT_MAX with a warning, while IntMax itself
// expects none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsStoredNumberTest,
    ::testing::Values(StoredNumberCase{"IntMax", "1, 2147483647, NULL", INT_MAX, -7.f, false},
                      StoredNumberCase{"IntMin", "1, -2147483648, NULL", INT_MIN, -7.f, false},
                      StoredNumberCase{"Huge", "1, 9999999999999, NULL", INT_MAX, -7.f, true},
                      StoredNumberCase{"HugeNegative", "1, -9999999999999, NULL", INT_MIN, -7.f, true},
                      StoredNumberCase{"JustPastIntMax", "1, 2147483648, NULL", INT_MAX, -7.f, true},
                      StoredNumberCase{"FloatTooLarge", "2, NULL, 1e300", -7, FLT_MAX, true},
                      StoredNumberCase{"FloatTooSmall", "2, NULL, -1e300", -7, -FLT_MAX, true},
                      StoredNumberCase{"FloatInRange", "2, NULL, 0.5", -7, 0.5f, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
