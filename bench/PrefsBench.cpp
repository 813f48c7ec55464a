// The preference store against the same upsert done with raw SQLite: the ratio of the two is what
// the store's layer costs on top of the file write. Goal: BM_PrefsSetInt ≤ 1.5 × BM_RawSqliteUpsert.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 1000;

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kKeys; ++i)
            k.push_back("DataNumberWatchVideoSKIN" + std::to_string(i));
        return k;
    }();
    return keys;
}

// A fresh folder on the system temp file system, so both benchmarks write to the same kind of disk.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "morphlet-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File() const { return (path_ / "prefs.db").string(); }

private:
    fs::path path_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    BenchDir dir;
    engine::PlayerPrefs::Open(dir.File());
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt(keys[size_t(i % kKeys)], i);
        ++i;
    }
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSetInt);

// The same table, statement, journal and sync mode as the store, with nothing around it.
void BM_RawSqliteUpsert(benchmark::State& state) {
    BenchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open_v2(dir.File().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival, "
                       "fval = excluded.fval, sval = excluded.sval",
                       -1, &upsert, nullptr);
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[size_t(i % kKeys)];
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 1);
        sqlite3_bind_int(upsert, 3, i);
        sqlite3_bind_null(upsert, 4);
        sqlite3_bind_null(upsert, 5);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
        ++i;
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsert);

}  // namespace
