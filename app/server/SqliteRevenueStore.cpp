/*
 * Stores batches of revenue rows in an SQLite file, each batch as one transaction. Open sets up
 * the connection and table and prepares a single INSERT, which InsertBatch reuses for its rows.
 * Nothing here locks, so calls must come from one thread at a time, and InsertBatch needs an Open
 * that returned true.
 */
#include "app/server/SqliteRevenueStore.h"

#include <sqlite3.h>

namespace server {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS revenue ("
    " id INTEGER PRIMARY KEY,"
    " received_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),"
    " platform TEXT NOT NULL, packagename TEXT NOT NULL, ad_platform TEXT NOT NULL,"
    " ad_source TEXT NOT NULL, ad_unit_name TEXT NOT NULL, ad_format TEXT NOT NULL,"
    " currency TEXT NOT NULL, value REAL NOT NULL, appsflyer_id TEXT NOT NULL,"
    " firebase_id TEXT NOT NULL)";
constexpr const char* kInsert =
    "INSERT INTO revenue (platform, packagename, ad_platform, ad_source, ad_unit_name, ad_format,"
    " currency, value, appsflyer_id, firebase_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";
}  // namespace

SqliteRevenueStore::~SqliteRevenueStore() {
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    // Finalizing null does nothing.
    sqlite3_finalize(insert_);
    if (db_) sqlite3_close(db_);
}

bool SqliteRevenueStore::Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool SqliteRevenueStore::Open(const std::string& path, std::string* error) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        if (error) *error = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    // FULL: the write-ahead log is synced at every commit, so an acknowledged row survives a power
    // cut, not only a crash of the server.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema})
        if (!Exec(sql, error)) {
            if (error) *error = "cannot prepare " + path + ": " + *error;
            // db_ stays set here and after a failed prepare; the destructor closes it.
            return false;
        }
    if (sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr) != SQLITE_OK) {
        if (error) *error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SqliteRevenueStore::InsertBatch(const std::vector<RevenueRow>& rows, std::string* error) {
    // Takes the write lock at once, so waiting for another writer (up to the 5 seconds set in
    // Open) happens before a row is written. If it fails, no transaction is open and there is
    // nothing to undo.
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = true;
    for (const RevenueRow& row : rows) {
        int i = 1;
        // SQLITE_STATIC makes no copy: SQLite reads the strings in place, which holds because
        // `rows` outlives the step. The order must match ?1 to ?10 in kInsert.
        for (const std::string* text : {&row.platform, &row.packagename, &row.ad_platform, &row.ad_source,
                                        &row.ad_unit_name, &row.ad_format, &row.currency})
            sqlite3_bind_text(insert_, i++, text->data(), int(text->size()), SQLITE_STATIC);
        sqlite3_bind_double(insert_, i++, row.value);
        sqlite3_bind_text(insert_, i++, row.appsflyer_id.data(), int(row.appsflyer_id.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert_, i++, row.firebase_id.data(), int(row.firebase_id.size()), SQLITE_STATIC);
        ok = sqlite3_step(insert_) == SQLITE_DONE;
        if (!ok && error) *error = sqlite3_errmsg(db_);
        // A stepped statement must be reset before it can be bound again. The error text is taken
        // first, as the reset is another call on the connection.
        sqlite3_reset(insert_);
        if (!ok) break;
    }
    // Drops the pointers into `rows`, which the statement would otherwise keep after the caller
    // frees them.
    sqlite3_clear_bindings(insert_);
    // If the second of three rows fails, the loop stops, COMMIT is skipped and the rollback
    // removes the first row too. The rollback is given no error string, so the first reason is
    // kept.
    if (ok) ok = Exec("COMMIT", error);
    // After a full disk or an I/O error SQLite may have rolled back already; make sure.
    if (!ok && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK", nullptr);
    return ok;
}

}  // namespace server
