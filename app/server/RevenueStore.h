#pragma once

#include <memory>
#include <string>
#include <vector>

namespace server {

// One paid impression as the game reports it.
struct RevenueRow {
    std::string platform, packagename, ad_platform, ad_source, ad_unit_name, ad_format, currency;
    double value = 0.0;
    std::string appsflyer_id, firebase_id;
};

// Where revenue rows are kept: table `revenue`, one column per form field and the moment the row
// arrived. Used from one thread at a time (the group committer's).
class RevenueStore {
public:
    virtual ~RevenueStore() = default;
    // All the rows in one durable transaction, or none of them (false, with the reason).
    virtual bool InsertBatch(const std::vector<RevenueRow>& rows, std::string* error) = 0;
};

// "sqlite:PATH" or a "postgresql://" (or "postgres://") connection address; empty with the reason
// when the database cannot be opened or prepared.
std::unique_ptr<RevenueStore> OpenRevenueStore(const std::string& database, std::string* error);

}  // namespace server
