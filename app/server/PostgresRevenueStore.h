#pragma once

#include <string>

#include "app/server/RevenueStore.h"

struct pg_conn;

namespace server {

// Revenue rows in PostgreSQL through libpq: the same table as the SQLite file, so several servers
// behind a load balancer share one database. A batch is one INSERT of many rows with
// synchronous_commit on: acknowledged means flushed. A lost connection is opened again.
class PostgresRevenueStore final : public RevenueStore {
public:
    PostgresRevenueStore() = default;
    ~PostgresRevenueStore() override;
    PostgresRevenueStore(const PostgresRevenueStore&) = delete;
    PostgresRevenueStore& operator=(const PostgresRevenueStore&) = delete;

    bool Open(const std::string& address, std::string* error);
    bool InsertBatch(const std::vector<RevenueRow>& rows, std::string* error) override;

private:
    bool Connect(std::string* error);

    std::string address_;
    pg_conn* conn_ = nullptr;
};

}  // namespace server
