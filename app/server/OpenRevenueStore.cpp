/*
 * Picks the revenue store by the address's prefix and returns it already open, or null with the
 * reason in error when the prefix is unknown or opening fails.
 */
#include "app/server/PostgresRevenueStore.h"
#include "app/server/RevenueStore.h"
#include "app/server/SqliteRevenueStore.h"

namespace server {

std::unique_ptr<RevenueStore> OpenRevenueStore(const std::string& database, std::string* error) {
    auto starts = [&](const char* prefix) { return database.rfind(prefix, 0) == 0; };
    if (starts("sqlite:")) {
        auto store = std::make_unique<SqliteRevenueStore>();
        // Cuts the 7 characters of the prefix: sqlite:/srv/revenue.db opens /srv/revenue.db. The
        // PostgreSQL address below stays whole, since libpq parses the URL itself.
        if (!store->Open(database.substr(7), error)) return nullptr;
        return store;
    }
    if (starts("postgresql://") || starts("postgres://")) {
        auto store = std::make_unique<PostgresRevenueStore>();
        if (!store->Open(database, error)) return nullptr;
        return store;
    }
    if (error) *error = "the database '" + database + "' is neither sqlite:PATH nor postgresql://...";
    return nullptr;
}

}  // namespace server
