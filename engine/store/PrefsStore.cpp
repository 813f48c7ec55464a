#include "engine/store/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Check.h"
#include "engine/core/Debug.h"

namespace engine {
namespace fs = std::filesystem;

struct PrefsOpenFailure {
    bool badFile = false;  // the file's content is unusable, as opposed to the file being unavailable
    std::string reason;
    int code = SQLITE_OK;
};

namespace {
using OpenFailure = PrefsOpenFailure;

// Stored in the type column; the index of the value's alternative plus one.
enum TypeCode { kInt = 1, kFloat = 2, kString = 3 };

constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival, fval = excluded.fval, "
    "sval = excluded.sval";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
constexpr const char* kSelectOneSql = "SELECT type, ival, fval, sval FROM prefs WHERE key = ?1";
constexpr const char* kSelectAllSql = "SELECT type, ival, fval, sval, key FROM prefs";

// Another instance holding the lock should make us wait a little, not give up at once.
constexpr int kBusyTimeoutMs = 250;

// Only errors that say the file's content is unusable justify moving it aside: a busy, full or
// failing disk, or a file we may not open or write, would leave the player's progress behind in a
// renamed file for nothing.
bool IsBadFileCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our fixed statements only fail this way on a table of another shape
            return true;
        default:
            return false;
    }
}

// The file, its folder or its journal refuse writes: nothing will be saved however often we try.
bool IsUnwritableCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

// A file name as the path of a "file:" URI.
std::string UriPath(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~')
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

OpenFailure FailureOf(sqlite3* db, int rc, std::string_view step) {
    return {IsBadFileCode(rc),
            fmt::format("{}: {} (code {})", step, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc), rc};
}

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    return sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", int(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Another program (or a damaged disk) may have stored any 64-bit integer or double: what does not
// fit the type the game reads is clamped, so no number read here can overflow what is done with it.
int ClampedInt(sqlite3_stmt* stmt, int column) {
    const sqlite3_int64 stored = sqlite3_column_int64(stmt, column);
    const sqlite3_int64 clamped = std::clamp<sqlite3_int64>(stored, INT_MIN, INT_MAX);
    if (clamped != stored)
        Debug::LogWarning(
            fmt::format("PlayerPrefs: stored integer {} is out of range; read as {}", stored, clamped));
    return int(clamped);
}

float ClampedFloat(sqlite3_stmt* stmt, int column) {
    const double stored = sqlite3_column_double(stmt, column);
    const double clamped = std::isfinite(stored) ? std::clamp<double>(stored, -FLT_MAX, FLT_MAX) : stored;
    if (clamped != stored)
        Debug::LogWarning(
            fmt::format("PlayerPrefs: stored number {} is out of range; read as {}", stored, clamped));
    return float(clamped);
}

// Reads type, ival, fval, sval from the given first column; false for a type this build does not know.
template <typename Value>
bool ReadValue(sqlite3_stmt* stmt, int first, Value& out) {
    switch (sqlite3_column_int(stmt, first)) {
        case kInt:
            out = ClampedInt(stmt, first + 1);
            return true;
        case kFloat:
            out = ClampedFloat(stmt, first + 2);
            return true;
        case kString:
            out = ColumnText(stmt, first + 3);
            return true;
        default:
            return false;
    }
}

bool Exec(sqlite3* db, const char* sql, OpenFailure& failure) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    failure = FailureOf(db, rc, sql);
    return false;
}

bool QuickCheck(sqlite3* db, OpenFailure& failure) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        failure = FailureOf(db, rc, "quick check");
        return false;
    }
    rc = sqlite3_step(stmt);
    std::string verdict = rc == SQLITE_ROW ? ColumnText(stmt, 0) : std::string();
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) {
        failure = FailureOf(db, rc, "quick check");
        return false;
    }
    if (verdict != "ok") {
        failure = {true, "quick check: " + verdict, SQLITE_CORRUPT};
        return false;
    }
    return true;
}

void UseWal(sqlite3* db, const std::string& path) {
    sqlite3_stmt* stmt = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        mode = ColumnText(stmt, 0);
    sqlite3_finalize(stmt);
    // Any journal still survives a process crash; only the speed differs, so carry on.
    if (mode != "wal")
        Debug::LogWarning(
            fmt::format("PlayerPrefs: store \"{}\" runs in journal mode \"{}\" instead of WAL", path, mode));
}

// Renames the file (and its journals, which belong to it) out of the way; returns the new name or "".
std::string MoveFileAside(const std::string& path) {
    const std::string stamp = ".corrupt-" + std::to_string(std::time(nullptr));
    std::string target = path + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n)
        target = path + stamp + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return {};
    // A stale WAL beside a fresh file would be replayed into it.
    for (const char* journal : {"-wal", "-journal"})
        if (fs::exists(path + journal, ec)) fs::rename(path + journal, target + journal, ec);
    fs::remove(path + "-shm", ec);
    return target;
}

// The store's own files planted as links, FIFOs or devices: SQLite would write wherever they point.
std::string NotRegularPart(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        struct stat st {};
        const std::string name = path + suffix;
        if (::lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return fmt::format("\"{}\" is {}", name, S_ISLNK(st.st_mode) ? "a link" : "not a regular file");
    }
    return {};
}

uint32_t WalWord(const unsigned char* p, bool bigEndian) {
    return bigEndian ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                     : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Why a write-ahead log that holds bytes is not one SQLite will replay (it drops such a log without
// a word, and the changes in it with it); empty when it is sound or absent.
std::string DamagedWal(const std::string& wal) {
    // Only the header is judged (the frames after it carry their own checksums); the caller made
    // sure the log is a regular file.
    std::error_code ec;
    const auto size = fs::file_size(wal, ec);
    if (ec || size == 0) return {};
    if (size < 32) return fmt::format("{} bytes, shorter than its header", size);
    std::string bytes(32, '\0');
    std::ifstream in(wal, std::ios::binary);
    if (!in.read(bytes.data(), 32)) return "its header cannot be read";
    const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint32_t magic = WalWord(h, true);
    if (magic != 0x377f0682 && magic != 0x377f0683) return "no log header";
    if (WalWord(h + 4, true) != 3007000) return "an unknown log format";
    const bool bigEndian = magic & 1;
    uint32_t s0 = 0, s1 = 0;
    for (int i = 0; i < 24; i += 8) {
        s0 += WalWord(h + i, bigEndian) + s1;
        s1 += WalWord(h + i + 4, bigEndian) + s0;
    }
    if (s0 != WalWord(h + 24, true) || s1 != WalWord(h + 28, true)) return "a damaged log header";
    return {};
}

}  // namespace

void PrefsStore::StatementDeleter::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() {
    Close();
}

bool PrefsStore::Open(const std::string& path) {
    Close();
    warnedClosed_ = false;
    failingCause_ = 0;

    if (!path.empty()) {
        if (const std::string planted = NotRegularPart(path); !planted.empty()) {
            Debug::LogError(
                fmt::format("PlayerPrefs: {}; left alone, and values are kept in memory only", planted));
            OpenInMemory();
            unsaved_ = true;
            return false;
        }
        std::error_code ec;
        if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec)
            Debug::LogError(
                fmt::format("PlayerPrefs: store \"{}\" is empty (0 bytes): whatever it held is lost; "
                            "starting a fresh store",
                            path));
        if (const std::string damage = DamagedWal(path + "-wal"); !damage.empty()) {
            const std::string aside = path + "-wal.corrupt-" + std::to_string(std::time(nullptr));
            fs::rename(path + "-wal", aside, ec);
            Debug::LogError(
                fmt::format("PlayerPrefs: the log \"{}-wal\" of the store is unusable ({}): the "
                            "changes it held are lost; {}",
                            path, damage, ec ? "it could not be moved aside" : "moved to \"" + aside + "\""));
        }
    }

    OpenFailure failure;
    if (OpenFile(path, failure)) return true;

    std::error_code ec;
    const bool isFile = fs::is_regular_file(path, ec);
    if (failure.badFile && isFile) {
        const std::string movedTo = MoveFileAside(path);
        if (!movedTo.empty()) {
            Debug::LogError(
                fmt::format("PlayerPrefs: store \"{}\" is unusable ({}); moved it to \"{}\" and "
                            "started a fresh store",
                            path, failure.reason, movedTo));
            if (OpenFile(path, failure)) return true;
        }
    } else if (isFile) {
        // Not damaged, only out of reach for writing: show the player what it holds.
        OpenFailure readFailure;
        if (OpenReadOnlyCopy(path, readFailure)) {
            MarkUnsaved(failure.reason);
            return true;
        }
    }
    Debug::LogError(fmt::format("PlayerPrefs: cannot open store \"{}\" ({}); values are kept in memory only",
                                path, failure.reason));
    OpenInMemory();
    unsaved_ = !path.empty();
    return false;
}

bool PrefsStore::OpenReadOnlyCopy(const std::string& path, OpenFailure& failure) {
    ENGINE_CHECK(db_ == nullptr, "the store opens one database at a time");
    std::error_code ec;
    const auto walBytes = fs::file_size(path + "-wal", ec);
    if (!ec && walBytes > 0) {
        // The newest progress is in the log, which only a writer can replay: read a private copy.
        if (OpenPrivateCopy(path, failure)) return true;
        Debug::LogError(
            fmt::format("PlayerPrefs: the log of the read-only store \"{}\" cannot be read ({}); "
                        "showing the progress before it",
                        path, failure.reason));
    }
    path_ = path;
    // Immutable: no lock, journal or shared-memory file is created or needed beside the file.
    const std::string uri = "file:" + UriPath(path) + "?immutable=1";
    int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    bool ok = rc == SQLITE_OK;
    if (!ok) failure = FailureOf(db_, rc, "open read-only");
    if (ok) {
        sqlite3_extended_result_codes(db_, 1);
        ok = QuickCheck(db_, failure) && LoadAll(failure);
    }
    if (!ok) Close();
    return ok;
}

bool PrefsStore::OpenPrivateCopy(const std::string& path, OpenFailure& failure) {
    std::string folder = (fs::temp_directory_path() / "morphlet-prefs-copy-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        failure = {false, std::string("no temporary folder: ") + std::strerror(errno), SQLITE_CANTOPEN};
        return false;
    }
    const fs::path copy = fs::path(folder) / "prefs.db";
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    if (!ec) fs::copy_file(path + "-wal", copy.string() + "-wal", ec);
    bool ok = !ec;
    if (!ok) failure = {false, "cannot copy: " + ec.message(), SQLITE_CANTOPEN};
    if (ok) {
        const int rc =
            sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        ok = rc == SQLITE_OK;
        if (!ok) failure = FailureOf(db_, rc, "open a copy");
    }
    if (ok) {
        sqlite3_extended_result_codes(db_, 1);
        ok = QuickCheck(db_, failure) && LoadAll(failure);
    }
    if (!ok) Close();
    // Everything is in memory now; the copy goes (an open connection keeps what it still holds).
    fs::remove_all(folder, ec);
    path_ = path;
    return ok;
}

// A write rolled back at once: the only sure test that the file, its folder and its journal take writes.
bool PrefsStore::ProbeWrite(OpenFailure& failure) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_, "INSERT OR REPLACE INTO prefs(key, type) VALUES(char(1), 0)", nullptr, nullptr,
                          nullptr);
    if (rc != SQLITE_OK) failure = FailureOf(db_, rc, "write test");
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

void PrefsStore::MarkUnsaved(std::string_view reason) {
    if (unsaved_) return;
    unsaved_ = true;
    Debug::LogError(
        fmt::format("PlayerPrefs: store \"{}\" cannot be written ({}); it is left as it is and "
                    "changes are kept in memory for this run only",
                    path_, reason));
}

bool PrefsStore::OpenFile(const std::string& path, OpenFailure& failure) {
    ENGINE_CHECK(db_ == nullptr, "the store opens one database at a time");
    path_ = path;
    // SQLite would take an empty name as a private temporary file and lose everything on close.
    if (path.empty()) {
        failure = {false, "no file name given", SQLITE_CANTOPEN};
        return false;
    }
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            failure = {false, fmt::format("cannot create folder \"{}\": {}", parent.string(), ec.message()),
                       SQLITE_CANTOPEN};
            return false;
        }
    }

    // SQLite would open such a file read-only and still leave its journal files beside it.
    if (fs::exists(path, ec) && (::access(path.c_str(), W_OK) != 0 ||
                                 ::access((parent.empty() ? fs::path(".") : parent).c_str(), W_OK) != 0)) {
        failure = {false, fmt::format("the file or its folder is read-only: {}", std::strerror(errno)),
                   SQLITE_READONLY};
        return false;
    }
    // A new store is made whole beside its name and renamed into place, so that a crash while it is
    // made never leaves an empty file there (an empty save is reported as lost progress).
    if (!fs::exists(fs::symlink_status(path, ec))) {
        const std::string fresh = path + ".new";
        fs::remove(fresh, ec);
        sqlite3* made = nullptr;
        const bool created = sqlite3_open_v2(fresh.c_str(), &made,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                                 SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                                             nullptr) == SQLITE_OK &&
                             sqlite3_exec(made, kSchemaSql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(made);
        if (created) fs::rename(fresh, path, ec);
        fs::remove(fresh, ec);
    }
    int rc = sqlite3_open_v2(
        path.c_str(), &db_,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    bool ok = rc == SQLITE_OK;
    if (!ok) failure = FailureOf(db_, rc, "open");
    if (ok) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        ok = QuickCheck(db_, failure);
    }
    // Nothing is written to an existing file before it has proved usable, so one moved aside stays as it was.
    if (ok) ok = Exec(db_, kSchemaSql, failure) && Prepare(failure) && LoadAll(failure);
    if (!ok) {
        Close();
        return false;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        MarkUnsaved("the file is read-only");
        return true;
    }
    OpenFailure probe;
    if (!ProbeWrite(probe) && IsUnwritableCode(probe.code)) {
        MarkUnsaved(probe.reason);
        return true;
    }
    UseWal(db_, path);
    if (!Exec(db_, "PRAGMA synchronous=NORMAL", failure)) {
        Close();
        return false;
    }
    return true;
}

bool PrefsStore::Prepare(OpenFailure& failure) {
    struct Entry {
        Statement& stmt;
        const char* sql;
    };
    for (Entry e : {Entry{upsert_, kUpsertSql}, Entry{remove_, kDeleteSql}, Entry{removeAll_, kDeleteAllSql},
                    Entry{selectOne_, kSelectOneSql}}) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(db_, e.sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        if (rc != SQLITE_OK) {
            failure = FailureOf(db_, rc, e.sql);
            return false;
        }
        e.stmt.reset(stmt);
    }
    return true;
}

bool PrefsStore::LoadAll(OpenFailure& failure) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAllSql, -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) {
        failure = FailureOf(db_, rc, kSelectAllSql);
        return false;
    }
    decltype(values_) loaded;
    int unknown = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        Value value;
        if (ReadValue(raw, 0, value))
            loaded.emplace(ColumnText(raw, 4), std::move(value));
        else
            ++unknown;
    }
    if (rc != SQLITE_DONE) {
        failure = FailureOf(db_, rc, kSelectAllSql);
        return false;
    }
    if (unknown > 0)
        Debug::LogWarning(
            fmt::format("PlayerPrefs: ignored {} entries of unknown type in \"{}\"", unknown, path_));
    values_ = std::move(loaded);
    return true;
}

void PrefsStore::OpenInMemory() {
    Close();
    inMemory_ = true;
    OpenFailure failure;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
            SQLITE_OK &&
        Exec(db_, kSchemaSql, failure) && Prepare(failure))
        return;
    // Without even a memory database the value map alone carries the run.
    Debug::LogError(fmt::format("PlayerPrefs: in-memory store unavailable ({})", failure.reason));
    upsert_.reset();
    remove_.reset();
    removeAll_.reset();
    selectOne_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

void PrefsStore::Close() {
    upsert_.reset();
    remove_.reset();
    removeAll_.reset();
    selectOne_.reset();
    if (db_) sqlite3_close(db_);  // an unfinished group of changes is rolled back
    db_ = nullptr;
    batchDepth_ = 0;
    batchFailed_ = false;
    inMemory_ = false;
    unsaved_ = false;
    path_.clear();
    values_.clear();
}

void PrefsStore::EnsureOpen() {
    if (db_ || inMemory_) return;
    if (!warnedClosed_) {
        Debug::LogWarning("PlayerPrefs: no store is open; values are kept in memory only");
        warnedClosed_ = true;
    }
    OpenInMemory();
}

void PrefsStore::Write(std::string_view key, Value value) {
    EnsureOpen();
    // The group has already failed: writing on would commit this set on its own.
    if (batchFailed_) {
        Debug::LogError(fmt::format("PlayerPrefs: set \"{}\" dropped; its group of changes failed", key));
        return;
    }
    if (upsert_ && !unsaved_) {
        sqlite3_stmt* stmt = upsert_.get();
        BindText(stmt, 1, key);
        sqlite3_bind_int(stmt, 2, int(value.index()) + 1);
        if (auto* i = std::get_if<int>(&value))
            sqlite3_bind_int(stmt, 3, *i);
        else
            sqlite3_bind_null(stmt, 3);
        if (auto* f = std::get_if<float>(&value))
            sqlite3_bind_double(stmt, 4, *f);
        else
            sqlite3_bind_null(stmt, 4);
        if (auto* s = std::get_if<std::string>(&value))
            BindText(stmt, 5, *s);
        else
            sqlite3_bind_null(stmt, 5);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE && !KeepUnsaved(rc)) {
            ReportWriteFailure(fmt::format("set \"{}\"", key), rc);
            Reload(key);
            return;
        }
        if (rc == SQLITE_DONE && batchDepth_ == 0) NoteWriteSucceeded();
    }
    if (auto it = values_.find(key); it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

bool PrefsStore::KeepUnsaved(int rc) {
    if (!IsUnwritableCode(rc)) return false;
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (batchDepth_ > 0) batchFailed_ = true;
    MarkUnsaved(fmt::format("{} (code {})", sqlite3_errmsg(db_), rc));
    return true;
}

void PrefsStore::ReportWriteFailure(std::string_view what, int rc) {
    // A full disk fails every write alike: said once per cause, and again when writes succeed.
    if ((rc & 0xff) != failingCause_) {
        failingCause_ = rc & 0xff;
        failuresUnsaid_ = 0;
        Debug::LogError(
            fmt::format("PlayerPrefs: could not {} in \"{}\": {} (code {}); the stored value stays", what,
                        inMemory_ ? ":memory:" : path_, sqlite3_errmsg(db_), rc));
    } else {
        ++failuresUnsaid_;
    }
    // A failed statement normally rolls back by itself; if a transaction is still open, end it so
    // the next set does not pile onto it.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (batchDepth_ > 0) batchFailed_ = true;
}

void PrefsStore::NoteWriteSucceeded() {
    if (failingCause_ == 0) return;
    Debug::LogWarning(fmt::format("PlayerPrefs: writes to \"{}\" succeed again ({} more failed of {} before)",
                                  inMemory_ ? ":memory:" : path_, failuresUnsaid_,
                                  sqlite3_errstr(failingCause_)));
    failingCause_ = 0;
    failuresUnsaid_ = 0;
}

void PrefsStore::ReloadAll() {
    // Kept in memory only, the values are all there is; the file would bring back older ones.
    if (unsaved_) return;
    OpenFailure failure;
    if (db_ && !LoadAll(failure))
        Debug::LogError("PlayerPrefs: could not re-read the store: " + failure.reason);
}

namespace {
// The savepoint of the group opened at `depth` (1: the first inner group).
std::string SavepointSql(const char* verb, int depth) {
    return fmt::format("{} group_{}", verb, depth);
}
}  // namespace

bool PrefsStore::Begin() {
    EnsureOpen();
    if (!db_ || unsaved_) return false;  // nothing could reach the file together
    if (batchDepth_ > 0) {
        if (batchFailed_) return false;  // the group has failed; nothing more joins it
        // An inner group is a savepoint: abandoning it takes back its own sets only.
        const int rc =
            sqlite3_exec(db_, SavepointSql("SAVEPOINT", batchDepth_).c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Debug::LogError(
                fmt::format("PlayerPrefs: could not begin an inner group of changes: {} (code {})",
                            sqlite3_errmsg(db_), rc));
            return false;
        }
        ++batchDepth_;
        return true;
    }
    batchFailed_ = false;
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Debug::LogError(fmt::format("PlayerPrefs: could not begin a group of changes: {} (code {})",
                                    sqlite3_errmsg(db_), rc));
        return false;
    }
    batchDepth_ = 1;
    return true;
}

bool PrefsStore::Commit() {
    if (batchDepth_ == 0) return false;
    if (batchDepth_ > 1) {
        --batchDepth_;
        if (batchFailed_) return false;
        const int rc =
            sqlite3_exec(db_, SavepointSql("RELEASE", batchDepth_).c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return true;
        ReportWriteFailure("end an inner group of changes", rc);
        return false;
    }
    batchDepth_ = 0;
    if (batchFailed_) {
        batchFailed_ = false;
        ReloadAll();
        return false;
    }
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        NoteWriteSucceeded();
        return true;
    }
    Debug::LogError(
        fmt::format("PlayerPrefs: could not commit a group of changes: {} (code {}); none was kept",
                    sqlite3_errmsg(db_), rc));
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    ReloadAll();
    return false;
}

void PrefsStore::Rollback() {
    if (batchDepth_ == 0) return;
    if (batchDepth_ > 1) {
        --batchDepth_;
        // A failed group has already been rolled back whole; its outer commit reports that.
        if (!batchFailed_ && db_ && !sqlite3_get_autocommit(db_)) {
            const std::string to = SavepointSql("ROLLBACK TO", batchDepth_);
            const std::string release = SavepointSql("RELEASE", batchDepth_);
            int rc = sqlite3_exec(db_, to.c_str(), nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_exec(db_, release.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) ReportWriteFailure("abandon an inner group of changes", rc);
        }
        ReloadAll();
        return;
    }
    batchDepth_ = 0;
    batchFailed_ = false;
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    ReloadAll();
}

void PrefsStore::Reload(std::string_view key) {
    sqlite3_stmt* stmt = selectOne_.get();
    BindText(stmt, 1, key);
    const int rc = sqlite3_step(stmt);
    Value value;
    if (rc == SQLITE_ROW && ReadValue(stmt, 0, value)) {
        if (auto it = values_.find(key); it != values_.end())
            it->second = std::move(value);
        else
            values_.emplace(std::string(key), std::move(value));
    } else if (rc == SQLITE_DONE) {
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    // On a failed read the copy keeps the last value the file accepted.
    sqlite3_reset(stmt);
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) {
    EnsureOpen();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL, which would read back as another number after a restart.
    if (std::isnan(value)) {
        Debug::LogWarning(fmt::format("PlayerPrefs: refused NaN for \"{}\"; the stored value stays", key));
        return;
    }
    Write(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

// A key stored with another type reads as the caller's default, as if it were absent.
int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    const Value* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key) {
    EnsureOpen();
    if (remove_ && !unsaved_) {
        sqlite3_stmt* stmt = remove_.get();
        BindText(stmt, 1, key);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE && !KeepUnsaved(rc)) {
            ReportWriteFailure(fmt::format("delete \"{}\"", key), rc);
            Reload(key);
            return;
        }
        if (rc == SQLITE_DONE && batchDepth_ == 0) NoteWriteSucceeded();
    }
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PrefsStore::DeleteAll() {
    EnsureOpen();
    if (removeAll_ && !unsaved_) {
        const int rc = sqlite3_step(removeAll_.get());
        sqlite3_reset(removeAll_.get());
        if (rc != SQLITE_DONE && !KeepUnsaved(rc)) {
            ReportWriteFailure("delete all keys", rc);
            OpenFailure failure;
            if (!LoadAll(failure))
                Debug::LogError("PlayerPrefs: could not re-read the store: " + failure.reason);
            return;
        }
    }
    values_.clear();
}

}  // namespace engine
