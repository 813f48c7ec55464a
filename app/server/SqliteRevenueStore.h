#pragma once

#include "app/server/RevenueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// Revenue rows in an SQLite file: WAL with synchronous=FULL, so a committed batch is on disk.
class SqliteRevenueStore final : public RevenueStore {
public:
    SqliteRevenueStore() = default;
    ~SqliteRevenueStore() override;
    SqliteRevenueStore(const SqliteRevenueStore&) = delete;
    SqliteRevenueStore& operator=(const SqliteRevenueStore&) = delete;

    bool Open(const std::string& path, std::string* error);
    bool InsertBatch(const std::vector<RevenueRow>& rows, std::string* error) override;

private:
    bool Exec(const char* sql, std::string* error);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

}  // namespace server
