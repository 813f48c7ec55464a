/*
 * Keeps revenue rows in an SQLite file, one INSERT and so one implicit transaction per call. Open
 * must succeed before Insert can store anything; it creates the table if needed and leaves db_
 * null on failure. Both take mutex_, so calls from several threads run one after another on the
 * one connection.
 */
#include "app/server/RevenueStore.h"

#include <sqlite3.h>

namespace server {

namespace {
// received_at is not named in kInsert, so SQLite fills it with the current UTC time, to the
// millisecond.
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

RevenueStore::~RevenueStore() {
    if (db_) sqlite3_close(db_);
}

bool RevenueStore::Open(const std::string& path, std::string* error) {
    std::lock_guard lock(mutex_);
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it holds the message and
        // must still be closed. It is null only when memory ran out.
        if (error) *error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Set before the statements below so that they too wait up to 2 seconds for another
    // connection's lock instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            if (error) *error = message ? message : "cannot prepare the database";
            sqlite3_free(message);
            sqlite3_close(db_);
            db_ = nullptr;
            return false;
        }
    }
    return true;
}

bool RevenueStore::Insert(const RevenueRow& row, std::string* error) {
    std::lock_guard lock(mutex_);
    if (!db_) {
        if (error) *error = "the database is not open";
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, kInsert, -1, &stmt, nullptr) != SQLITE_OK) {
        if (error) *error = sqlite3_errmsg(db_);
        return false;
    }
    // Follows the ?1 to ?10 order of kInsert: seven texts, the value as ?8, then the two
    // identifiers as ?9 and ?10. A field added to one must be added to the other at the same
    // place.
    int i = 1;
    for (const std::string* text : {&row.platform, &row.packagename, &row.ad_platform, &row.ad_source,
                                    &row.ad_unit_name, &row.ad_format, &row.currency})
        sqlite3_bind_text(stmt, i++, text->data(), int(text->size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(stmt, i++, row.value);
    sqlite3_bind_text(stmt, i++, row.appsflyer_id.data(), int(row.appsflyer_id.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, i++, row.firebase_id.data(), int(row.firebase_id.size()), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    // Read before the statement is finalized, because sqlite3_errmsg describes the most recent
    // call on the connection.
    if (!ok && error) *error = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace server
