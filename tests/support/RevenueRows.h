/*
 * Reads a whole SQLite table into memory through a read-only connection, one map from column name
 * to text per row, in id order.
 */
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace test_support {

// The rows of revenue.db as text by column (empty when the file or table is not there).
inline std::vector<std::map<std::string, std::string>> RevenueRows(const std::string& path) {
    std::vector<std::map<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT * FROM revenue ORDER BY id", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::map<std::string, std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto* text = sqlite3_column_text(stmt, i);
                // A NULL column becomes an empty string, so callers cannot tell the two apart.
                row[sqlite3_column_name(stmt, i)] = text ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

}  // namespace test_support
