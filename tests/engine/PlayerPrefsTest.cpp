/*
 * Exercises PrefsStore, and the static PlayerPrefs calls, against real SQLite files in temporary
 * folders. Round-trip cases are plain data: a list of Ops is applied to a store, then a list of
 * Reads is checked on the live store and again after the file is reopened. Further groups start
 * from unusable files, cap the database size so that a write fails, or use a store that was never
 * opened. Many tests also capture the log, because the number, type and wording of the messages
 * are part of the expected behaviour.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/PrefsTempDir.h"
#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsStore.h"

namespace fs = std::filesystem;
using engine::Debug;
using engine::LogType;
using engine::PlayerPrefs;
using engine::PrefsStore;

namespace {

using Value = std::variant<int, float, std::string>;

struct Op {
    enum Kind { Set, Delete, DeleteAll } kind;
    std::string key;
    // Only Set uses the value; Delete and DeleteAll leave it at int 0 and Apply ignores it.
    Value value = 0;
};
Op Set(std::string key, Value value) {
    return {Op::Set, std::move(key), std::move(value)};
}
Op Delete(std::string key) {
    return {Op::Delete, std::move(key)};
}
Op DeleteAll() {
    return {Op::DeleteAll, ""};
}

// Reads `key` with the getter of the fallback's type; `present` is what HasKey must say.
struct Read {
    // The same key may appear in several Reads of a case, once per getter type.
    std::string key;
    Value fallback;
    Value expected;
    bool present;
};

struct RoundTripCase {
    std::string name;
    std::vector<Op> ops;
    std::vector<Read> reads;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// A variant holds one alternative at a time, so just one of the three get_if tests in the Set
// branch succeeds and picks the matching setter.
void Apply(PrefsStore& store, const Op& op) {
    switch (op.kind) {
        case Op::Set:
            if (auto* i = std::get_if<int>(&op.value)) store.SetInt(op.key, *i);
            if (auto* f = std::get_if<float>(&op.value)) store.SetFloat(op.key, *f);
            if (auto* s = std::get_if<std::string>(&op.value)) store.SetString(op.key, *s);
            break;
        case Op::Delete:
            store.DeleteKey(op.key);
            break;
        case Op::DeleteAll:
            store.DeleteAll();
            break;
    }
}

// The type held by the fallback picks the getter, not the type that was stored. This is how a case
// reads an int key as a string: it passes a string fallback.
Value Get(PrefsStore& store, const std::string& key, const Value& fallback) {
    if (auto* i = std::get_if<int>(&fallback)) return store.GetInt(key, *i);
    if (auto* f = std::get_if<float>(&fallback)) return store.GetFloat(key, *f);
    return store.GetString(key, std::get<std::string>(fallback));
}

// Turns a value into text for comparison and for failure messages. The leading type word keeps int
// 1 ("int 1") apart from float 1 ("float 1.000000"), and a string shows its full size but only its
// first 40 bytes, so a mismatch on the 200000-byte value stays readable.
std::string Describe(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    const auto& s = std::get<std::string>(v);
    return "string of " + std::to_string(s.size()) + " bytes \"" + s.substr(0, 40) + "\"";
}

// A fallback of the same type as `like` that no case ever stores.
Value Sentinel(const Value& like) {
    if (std::holds_alternative<int>(like)) return -999;
    if (std::holds_alternative<float>(like)) return -999.f;
    return std::string("absent");
}

void ExpectReads(PrefsStore& store, const std::vector<Read>& reads, const char* when) {
    for (const Read& r : reads) {
        // The trace adds the phase and key to a failure, which would otherwise point only at this
        // shared loop.
        SCOPED_TRACE(std::string(when) + ", key \"" + r.key + "\"");
        EXPECT_EQ(Describe(Get(store, r.key, r.fallback)), Describe(r.expected));
        // Presence is checked apart from the value, because a key stored with another type still
        // exists although the getter returns the fallback.
        EXPECT_EQ(store.HasKey(r.key), r.present);
    }
}

std::vector<RoundTripCase> RoundTripCases() {
    // The explicit length 3 keeps the zero byte and the "b" after it; built from the bare literal,
    // the string would end after "a".
    const std::string withNul("a\0b", 3);
    // Larger than the biggest page SQLite allows (65536 bytes), so this value has to span several
    // pages.
    const std::string big(200000, 'x');
    // For a wrong-type or missing read, expected equals the fallback, and the last field tells the
    // two apart. In OverwriteWithOtherType, "a" goes from 1 to "one": the string read gives "one",
    // the int read gives its fallback -1, and the key is still present. In Delete, "a" gives its
    // fallback 5 and is not present.
    return {
        {"Ints",
         {Set("a", 42), Set("neg", -7), Set("max", INT_MAX), Set("min", INT_MIN), Set("zero", 0)},
         {{"a", -1, 42, true},
          {"neg", 0, -7, true},
          {"max", 0, INT_MAX, true},
          {"min", 0, INT_MIN, true},
          {"zero", 5, 0, true}}},
        {"Floats",
         {Set("f", 3.25f), Set("tiny", 1e-38f), Set("huge", 3.4e38f), Set("neg", -0.1f),
          Set("inf", INFINITY)},
         {{"f", 0.f, 3.25f, true},
          {"tiny", 0.f, 1e-38f, true},
          {"huge", 0.f, 3.4e38f, true},
          {"neg", 0.f, -0.1f, true},
          {"inf", 0.f, INFINITY, true}}},
        {"Strings",
         {Set("s", std::string("hello")), Set("empty", std::string()), Set("utf8", std::string("Ключ ✓ 🐉")),
          Set("nul", withNul), Set("big", big), Set("quote", std::string("it's'); DROP TABLE prefs;--"))},
         {{"s", std::string("d"), std::string("hello"), true},
          {"empty", std::string("d"), std::string(), true},
          {"utf8", std::string(), std::string("Ключ ✓ 🐉"), true},
          {"nul", std::string(), withNul, true},
          {"big", std::string(), big, true},
          {"quote", std::string(), std::string("it's'); DROP TABLE prefs;--"), true}}},
        {"OverwriteSameType",
         {Set("a", 1), Set("a", 2), Set("s", std::string("x")), Set("s", std::string("y")), Set("f", 1.f),
          Set("f", 2.5f)},
         {{"a", 0, 2, true}, {"s", std::string(), std::string("y"), true}, {"f", 0.f, 2.5f, true}}},
        {"OverwriteWithOtherType",
         {Set("a", 1), Set("a", std::string("one")), Set("b", std::string("two")), Set("b", 2.f)},
         {{"a", std::string(), std::string("one"), true},
          {"a", -1, -1, true},
          {"b", 0.f, 2.f, true},
          {"b", std::string("none"), std::string("none"), true}}},
        {"Delete",
         {Set("a", 1), Set("b", 2), Delete("a"), Delete("never-set"), Set("c", 3), Delete("c"), Set("c", 4)},
         {{"a", 5, 5, false}, {"b", 0, 2, true}, {"never-set", 0, 0, false}, {"c", 0, 4, true}}},
        {"DeleteAll",
         {Set("a", 1), Set("s", std::string("x")), Set("f", 1.f), DeleteAll(), Set("after", 3)},
         {{"a", 9, 9, false},
          {"s", std::string("d"), std::string("d"), false},
          {"f", 0.5f, 0.5f, false},
          {"after", 0, 3, true}}},
        {"AbsentKeyDefaults",
         {Set("other", 1)},
         {{"nope", 0, 0, false},
          {"nope", 5, 5, false},
          {"nope", 1.5f, 1.5f, false},
          {"nope", std::string("dflt"), std::string("dflt"), false}}},
        {"WrongTypeGivesDefault",
         {Set("i", 7), Set("f", 2.5f), Set("s", std::string("12"))},
         {{"i", 9.f, 9.f, true},
          {"i", std::string("d"), std::string("d"), true},
          {"f", -3, -3, true},
          {"f", std::string("d"), std::string("d"), true},
          {"s", 4, 4, true},
          {"s", 0.25f, 0.25f, true}}},
        {"KeysAreExact",
         {Set("Gold", 1), Set("gold", 2), Set("gold ", 3), Set("", 4), Set("DataTypeSkinHAT3", 1)},
         {{"Gold", 0, 1, true},
          {"gold", 0, 2, true},
          {"gold ", 0, 3, true},
          {"", 0, 4, true},
          {"GOLD", 0, 0, false},
          {"DataTypeSkinHAT3", 0, 1, true},
          {"DataTypeSkinHAT", 0, 0, false}}},
    };
}

class PrefsRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    // gtest builds a new fixture for each case, so each one starts in an empty folder without a
    // prefs.db.
    PrefsTempDir dir_;
};

TEST_P(PrefsRoundTripTest, SurvivesCloseAndReopen) {
    const RoundTripCase& c = GetParam();
    const std::string path = dir_.File("prefs.db");
    // Capture stays on from the first Open to the end of the last reopen, so a message from any of
    // these steps fails the case.
    Debug::StartCapture();
    {
        // The test calls neither Save nor Close: the values have to reach the file by the time
        // this store is destroyed at the end of the scope.
        PrefsStore store;
        ASSERT_TRUE(store.Open(path));
        for (const Op& op : c.ops)
            Apply(store, op);
        ExpectReads(store, c.reads, "before close");
    }
    // The second pass shows that opening and reading the file once did not change what it holds.
    for (int reopen = 1; reopen <= 2; ++reopen) {
        PrefsStore store;
        ASSERT_TRUE(store.Open(path));
        ExpectReads(store, c.reads, reopen == 1 ? "after reopen" : "after second reopen");
    }
    const auto logs = Debug::StopCapture();
    for (const auto& entry : logs)
        ADD_FAILURE() << "unexpected log: " << entry.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsRoundTripTest, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return info.param.name; });

// --- Unusable files -------------------------------------------------------------------------------

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string GarbageBytes(size_t n) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. A shorter
    // request yields a prefix of a longer one.
    std::mt19937 rng(7);
    std::string bytes(n, '\0');
    for (char& b : bytes)
        b = char(rng());
    return bytes;
}

// A failed ASSERT returns from this function only, so the test that called it has to check
// HasFatalFailure itself.
void ExecRaw(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct BadFileCase {
    std::string name;
    // Leaves an unusable store at the path; the game had saved "GOLD" before it broke.
    void (*make)(const std::string& path);
};
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

// The cases break the file at three depths: bytes that are no database at all, a real database
// with one block overwritten, and a sound database whose prefs table has other columns than the
// store uses.
std::vector<BadFileCase> BadFileCases() {
    return {
        {"GarbageBytes", [](const std::string& path) { WriteBytes(path, GarbageBytes(8192)); }},
        {"DamagedPage",
         [](const std::string& path) {
             {
                 // The scope closes this store before the file is read back, so the damage goes
                 // into a finished database. 300 values of 100 bytes make at least 30000 bytes,
                 // well over the 12288 required below.
                 PrefsStore store;
                 store.Open(path);
                 for (int i = 0; i < 300; ++i)
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             std::string bytes = ReadBytes(path);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites bytes 4096 to 8191. The first 4096 bytes, which hold SQLite's file
             // header, stay intact, so the file still looks like a database at its start.
             bytes.replace(4096, 4096, GarbageBytes(4096));
             WriteBytes(path, bytes);
         }},
        {"TableOfAnotherShape",
         [](const std::string& path) { ExecRaw(path, "CREATE TABLE prefs(name TEXT, data BLOB)"); }},
    };
}

// Lists the files set aside in the folder. rfind with position 0 matches only at the start of the
// name, and names containing "-wal" are skipped so that a write-ahead log moved along with its
// database is not counted as a second copy.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0 &&
            entry.path().filename().string().find("-wal") == std::string::npos)
            found.push_back(entry.path());
    return found;
}

class PrefsBadFileTest : public ::testing::TestWithParam<BadFileCase> {
protected:
    PrefsTempDir dir_;
};

TEST_P(PrefsBadFileTest, IsMovedAsideAndAFreshStoreStarts) {
    const std::string path = dir_.File("prefs.db");
    GetParam().make(path);
    // An ASSERT that fails inside make only leaves that function; without this check the test
    // would go on with a file that was never prepared.
    if (HasFatalFailure()) return;
    // Must be read before Open, which moves the file away and puts a fresh one at the same path.
    const std::string original = ReadBytes(path);

    Debug::StartCapture();
    PrefsStore store;
    ASSERT_TRUE(store.Open(path));
    const auto logs = Debug::StopCapture();

    EXPECT_TRUE(store.IsOpen());
    // "key1" is among the rows written by DamagedPage, so this shows that the new store starts
    // empty instead of keeping part of the old rows.
    EXPECT_FALSE(store.HasKey("key1"));
    // ASSERT rather than EXPECT, because logs[0] is used right after and would not exist in an
    // empty list.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].type, LogType::Error);
    EXPECT_NE(logs[0].message.find("moved it to \"" + path + ".corrupt-"), std::string::npos)
        << logs[0].message;

    const auto copies = CorruptCopies(dir_.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadBytes(copies[0]) == original) << "the unusable file is kept as it was";
    // What follows the prefix is read as seconds since the epoch and may differ from the present
    // by up to 60 seconds.
    const std::string stamp = copies[0].filename().string().substr(std::string("prefs.db.corrupt-").size());
    EXPECT_NEAR(std::stol(stamp), long(std::time(nullptr)), 60);

    // The fresh store is a real file store: it keeps values across a reopen without further complaint.
    store.SetInt("GOLD", 120);
    store.Close();
    Debug::StartCapture();
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetInt("GOLD"), 120);
    EXPECT_TRUE(Debug::StopCapture().empty());
    // Still one copy: the second Open accepted the fresh file and did not set it aside too.
    EXPECT_EQ(CorruptCopies(dir_.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsBadFileTest, ::testing::ValuesIn(BadFileCases()),
                         [](const auto& info) { return info.param.name; });

TEST(PrefsStoreOpen, CreatesMissingParentFolders) {
    PrefsTempDir dir;
    // Three folder levels are missing here; Open has to create them all before SQLite can create
    // the file.
    const std::string path = dir.File("data/morphlet/nested/prefs.db");
    PrefsStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("a", 1);
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(store.IsOpen());
    EXPECT_EQ(store.Path(), path);
}

TEST(PrefsStoreOpen, EmptyPathFallsBackToMemory) {
    PrefsStore store;
    Debug::StartCapture();
    // False means that no file is in use, yet the store stays usable: the set and get below work
    // from memory. The single log entry expected covers all three calls, so they add no message of
    // their own.
    EXPECT_FALSE(store.Open(""));
    store.SetInt("GOLD", 5);
    EXPECT_EQ(store.GetInt("GOLD"), 5);
    const auto logs = Debug::StopCapture();
    EXPECT_FALSE(store.IsOpen());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].message.find("no file name"), std::string::npos) << logs[0].message;
}

TEST(PrefsStoreOpen, PathThatIsAFolderFallsBackToMemoryAndLeavesTheFolder) {
    PrefsTempDir dir;
    const fs::path folder = dir.Path() / "prefs.db";
    // The subfolder makes the path a non-empty directory and serves as a marker: if it is still
    // there afterwards, the folder was neither replaced nor renamed.
    fs::create_directories(folder / "inside");

    Debug::StartCapture();
    PrefsStore store;
    EXPECT_FALSE(store.Open(folder.string()));
    store.SetInt("GOLD", 5);
    EXPECT_EQ(store.GetInt("GOLD"), 5);
    const auto logs = Debug::StopCapture();

    EXPECT_FALSE(store.IsOpen());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].type, LogType::Error);
    EXPECT_NE(logs[0].message.find("kept in memory"), std::string::npos) << logs[0].message;
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_TRUE(CorruptCopies(dir.Path()).empty());
}

// --- Failed writes --------------------------------------------------------------------------------

struct FullDiskCase {
    std::string name;
    std::string key;
    Value previous;  // what the key held before the failed write
    // When false, previous supplies only the type for the getter and the sentinel, and its value
    // is not compared.
    bool hadKey;
};
void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefsFullDiskTest : public ::testing::TestWithParam<FullDiskCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(store_.Open(path_));
        // The starting values go in before the cap, so they are part of the file whose size is
        // then frozen.
        store_.SetInt("GOLD", 10);
        store_.SetString("promo", "short");
        store_.SetFloat("revenue", 0.5f);
        // Cap the file at its current size: any write that needs another page fails with SQLITE_FULL.
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(store_.Handle(), "PRAGMA page_count", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        // The count is read before the statement is finalized, since its columns are gone
        // afterwards. A file of 3 pages, for example, gets a limit of 3.
        const std::string cap = "PRAGMA max_page_count=" + std::to_string(sqlite3_column_int(stmt, 0));
        sqlite3_finalize(stmt);
        // SQLite keeps this limit per connection, so it has to be set through the store's own
        // handle. It ends with that connection, and the reopened store is not capped.
        ASSERT_EQ(sqlite3_exec(store_.Handle(), cap.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // The order of these members matters: path_ is built from dir_, and destruction runs
    // backwards, so store_ is gone before the folder is removed.
    PrefsTempDir dir_;
    std::string path_ = dir_.File("prefs.db");
    PrefsStore store_;
};

TEST_P(PrefsFullDiskTest, FailedWriteKeepsThePreviousValueAndTheGameGoesOn) {
    const FullDiskCase& c = GetParam();
    // 65536 bytes cannot fit into the capped file without new pages, so the write must fail
    // whichever key it targets.
    const std::string big(64 * 1024, 'z');

    Debug::StartCapture();
    store_.SetString(c.key, big);
    const auto logs = Debug::StopCapture();

    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].type, LogType::Error);
    EXPECT_NE(logs[0].message.find("could not set \"" + c.key + "\""), std::string::npos) << logs[0].message;
    // SQLite's text for SQLITE_FULL contains "full", so this ties the failure to the page cap and
    // not to some other error.
    EXPECT_NE(logs[0].message.find("full"), std::string::npos) << logs[0].message;
    // Nonzero means that no transaction is open. One left behind by the failed write would hold
    // back the later sets.
    EXPECT_TRUE(sqlite3_get_autocommit(store_.Handle()));

    // Read with a fallback the store never held, so an absent key cannot pass for the previous value.
    auto expectPrevious = [&](PrefsStore& store, const char* when) {
        SCOPED_TRACE(when);
        const Value fallback = Sentinel(c.previous);
        EXPECT_EQ(store.HasKey(c.key), c.hadKey);
        EXPECT_EQ(Describe(Get(store, c.key, fallback)), Describe(c.hadKey ? c.previous : fallback));
        // For a new key, or one that held an int or float, the string getter must give its
        // fallback. "promo" is left out because it rightly still returns "short".
        if (!std::holds_alternative<std::string>(c.previous) || !c.hadKey) {
            EXPECT_EQ(store.GetString(c.key, "absent"), "absent") << "the failed string must not show";
        }
        // Holds in each case, also when GOLD is the target: the refused string leaves the int 10
        // in place.
        EXPECT_EQ(store.GetInt("GOLD"), 10);
    };
    expectPrevious(store_, "right after the failed write");

    // A write that fits still goes through.
    store_.SetInt("GOLD", 11);
    EXPECT_EQ(store_.GetInt("GOLD"), 11);
    // Puts 10 back because expectPrevious looks for that value again after the reopen.
    store_.SetInt("GOLD", 10);

    store_.Close();
    PrefsStore reopened;
    Debug::StartCapture();
    ASSERT_TRUE(reopened.Open(path_));
    // The failed write must not have harmed the file, so opening it gives no message.
    EXPECT_TRUE(Debug::StopCapture().empty());
    expectPrevious(reopened, "after reopen");
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsFullDiskTest,
                         ::testing::Values(FullDiskCase{"NewKey", "fresh", std::string("absent"), false},
                                           FullDiskCase{"IntOverwritten", "GOLD", 10, true},
                                           FullDiskCase{"StringOverwritten", "promo", std::string("short"),
                                                        true},
                                           FullDiskCase{"FloatOverwritten", "revenue", 0.5f, true}),
                         [](const auto& info) { return info.param.name; });

// --- Without an open store ------------------------------------------------------------------------

TEST(PrefsStoreClosed, WarnsOnceAndKeepsValuesInMemory) {
    PrefsStore store;
    // Capture starts before the first access, so the single expected warning is caught whichever
    // call raises it; the other calls must stay silent.
    Debug::StartCapture();
    EXPECT_EQ(store.GetInt("GOLD", 3), 3);
    store.SetInt("GOLD", 7);
    store.SetString("name", "egg");
    EXPECT_EQ(store.GetInt("GOLD"), 7);
    EXPECT_EQ(store.GetString("name"), "egg");
    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    const auto logs = Debug::StopCapture();

    EXPECT_FALSE(store.IsOpen());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].type, LogType::Warning);
    EXPECT_NE(logs[0].message.find("no store is open"), std::string::npos);
}

TEST(PrefsStoreFloat, NaNIsRefusedAndThePreviousValueStays) {
    PrefsTempDir dir;
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir.File("prefs.db")));
    store.SetFloat("revenue", 1.25f);
    Debug::StartCapture();
    // Only NaN is refused: the Floats round-trip case stores infinity and reads it back without a
    // message.
    store.SetFloat("revenue", std::nanf(""));
    const auto logs = Debug::StopCapture();
    EXPECT_EQ(store.GetFloat("revenue"), 1.25f);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].type, LogType::Warning);
}

// The static calls the game makes: before Open they work in memory, after Open they reach the file.
TEST(PlayerPrefsStatic, RoutesToTheOpenStore) {
    PrefsTempDir dir;
    const std::string path = dir.File("morphlet/prefs.db");
    // PlayerPrefs is static and shared by the whole test process, so a store left open elsewhere
    // has to be closed before the part that runs without one.
    PlayerPrefs::Close();

    Debug::StartCapture();
    PlayerPrefs::SetInt("early", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("early"), 1);
    EXPECT_EQ(Debug::StopCapture().size(), 1u);

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    // The value set before Open lived in memory only and is not carried over into the opened file.
    EXPECT_FALSE(PlayerPrefs::HasKey("early"));
    PlayerPrefs::SetInt("GOLD", 250);
    PlayerPrefs::SetFloat("revenueAdbanner", 0.002f);
    PlayerPrefs::SetString("DataLevel",
                           R"({"level":7,"levelType":2,"displayLevel":7,"isKeyCollected":false})");
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("GOLD"), 250);
    EXPECT_EQ(PlayerPrefs::GetFloat("revenueAdbanner"), 0.002f);
    EXPECT_EQ(PlayerPrefs::GetString("DataLevel"),
              R"({"level":7,"levelType":2,"displayLevel":7,"isKeyCollected":false})");
    // The key was never set, so the result is the fallback given in the call.
    EXPECT_EQ(PlayerPrefs::GetInt("FreeSpin", 1), 1);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("GOLD"));
    // Closes before dir removes the folder, and leaves the shared state closed for tests that run
    // later.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
}

}  // namespace
