#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/PrefsTempDir.h"
#include "engine/core/Debug.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/PrefsTransaction.h"

using engine::PrefsStore;
using engine::PrefsTransaction;

namespace {

class PrefsTransactionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.Open(dir.File("prefs.db"))); }
    // What a later run reads from the file.
    int Reopened(const char* key) {
        PrefsStore again;
        EXPECT_TRUE(again.Open(dir.File("prefs.db")));
        return again.GetInt(key, -1);
    }
    PrefsTempDir dir;
    PrefsStore store;
};

TEST_F(PrefsTransactionTest, ACommittedGroupReachesTheFileWhole) {
    {
        PrefsTransaction t(store);
        ASSERT_TRUE(t.IsOpen());
        store.SetInt("GOLD", 1000);
        store.SetInt("IapTransaction_1", 1);
        EXPECT_TRUE(t.Commit());
    }
    EXPECT_EQ(Reopened("GOLD"), 1000);
    EXPECT_EQ(Reopened("IapTransaction_1"), 1);
}

TEST_F(PrefsTransactionTest, AnAbandonedGroupLeavesFileAndCopyAsTheyWere) {
    store.SetInt("GOLD", 5);
    {
        PrefsTransaction t(store);
        store.SetInt("GOLD", 1005);
        store.SetInt("IapTransaction_1", 1);
        EXPECT_EQ(store.GetInt("GOLD"), 1005);  // the group sees its own sets
    }
    EXPECT_EQ(store.GetInt("GOLD"), 5);
    EXPECT_FALSE(store.HasKey("IapTransaction_1"));
    EXPECT_EQ(Reopened("GOLD"), 5);
    EXPECT_EQ(Reopened("IapTransaction_1"), -1);
}

TEST_F(PrefsTransactionTest, NestedGroupsJoinTheOutermost) {
    PrefsTransaction outer(store);
    {
        PrefsTransaction inner(store);
        store.SetInt("a", 1);
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(Reopened("a"), -1);  // not before the outer commit
    store.SetInt("b", 2);
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(Reopened("a"), 1);
    EXPECT_EQ(Reopened("b"), 2);
}

// An inner group given up takes back its own sets only; the outer one stays a group and commits.
TEST_F(PrefsTransactionTest, AnAbandonedInnerGroupTakesBackOnlyItsOwnSets) {
    store.SetInt("GOLD", 5);
    PrefsTransaction outer(store);
    store.SetInt("GOLD", 1005);
    {
        PrefsTransaction inner(store);
        ASSERT_TRUE(inner.IsOpen());
        store.SetInt("IapTransaction_1", 1);
        store.SetInt("GOLD", 2005);
    }
    EXPECT_EQ(store.GetInt("GOLD"), 1005);
    EXPECT_FALSE(store.HasKey("IapTransaction_1"));
    store.SetInt("IapTransaction_2", 1);
    EXPECT_EQ(Reopened("IapTransaction_2"), -1);  // still waiting for the outer commit
    EXPECT_EQ(Reopened("GOLD"), 5);
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(Reopened("GOLD"), 1005);
    EXPECT_EQ(Reopened("IapTransaction_1"), -1);
    EXPECT_EQ(Reopened("IapTransaction_2"), 1);
}

TEST_F(PrefsTransactionTest, AFailedSetInsideFailsTheWholeGroup) {
    store.SetInt("GOLD", 5);
    engine::Debug::StartCapture();
    {
        PrefsTransaction t(store);
        store.SetInt("GOLD", 1005);
        // The file refuses further pages, as a full disk would.
        sqlite3_limit(store.Handle(), SQLITE_LIMIT_LENGTH, 10);
        store.SetString("IapTransaction_1", std::string(100, 'x'));
        sqlite3_limit(store.Handle(), SQLITE_LIMIT_LENGTH, 1'000'000'000);
        store.SetInt("after", 1);  // dropped: the group has failed
        EXPECT_FALSE(t.Commit());
    }
    engine::Debug::StopCapture();
    EXPECT_EQ(store.GetInt("GOLD"), 5);
    EXPECT_FALSE(store.HasKey("after"));
    EXPECT_EQ(Reopened("GOLD"), 5);
    // The store works on afterwards, one set at a time.
    store.SetInt("later", 3);
    EXPECT_EQ(Reopened("later"), 3);
}

}  // namespace
