#pragma once

#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

// One paid impression as the game reports it.
struct RevenueRow {
    std::string platform, packagename, ad_platform, ad_source, ad_unit_name, ad_format, currency;
    double value = 0.0;
    std::string appsflyer_id, firebase_id;
};

// The revenue rows in an SQLite file (WAL), table `revenue` with one column per form field and
// the moment the row arrived. Safe to use from the server's worker threads.
class RevenueStore {
public:
    RevenueStore() = default;
    ~RevenueStore();
    RevenueStore(const RevenueStore&) = delete;
    RevenueStore& operator=(const RevenueStore&) = delete;

    // False, with the reason in `error`, when the file cannot be opened or prepared.
    bool Open(const std::string& path, std::string* error);
    bool Insert(const RevenueRow& row, std::string* error);

private:
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace server
