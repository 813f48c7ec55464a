/*
 * Writes batches of revenue rows to PostgreSQL over one libpq connection. Open stores the address,
 * connects and creates the table; InsertBatch then sends each batch as a single parameterised
 * INSERT and calls Connect again when the connection is known to be lost. The connection is a
 * plain member without a lock, so calls must not overlap.
 */
#include "app/server/PostgresRevenueStore.h"

#include <libpq-fe.h>

#include <fmt/format.h>

namespace server {

namespace {

// Sent as one string: PQexec stops at the first failing statement and returns one result, which
// therefore speaks for all of them. The advisory lock is bound to the transaction and ends with
// the COMMIT.
constexpr const char* kSchema =
    "BEGIN;"
    // Two servers starting at once must not both create the table.
    "SELECT pg_advisory_xact_lock(7401962);"
    "CREATE TABLE IF NOT EXISTS revenue ("
    " id BIGSERIAL PRIMARY KEY,"
    " received_at TEXT NOT NULL DEFAULT"
    "  to_char(clock_timestamp() AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'),"
    " platform TEXT NOT NULL, packagename TEXT NOT NULL, ad_platform TEXT NOT NULL,"
    " ad_source TEXT NOT NULL, ad_unit_name TEXT NOT NULL, ad_format TEXT NOT NULL,"
    " currency TEXT NOT NULL, value DOUBLE PRECISION NOT NULL, appsflyer_id TEXT NOT NULL,"
    " firebase_id TEXT NOT NULL);"
    "COMMIT";

// Must match the column list of the INSERT and the number of parameters pushed per row.
constexpr size_t kColumns = 10;

// libpq ends its messages with a newline, trimmed here so the text fits into a log line. A null
// connection means libpq could not allocate one.
std::string Message(pg_conn* conn) {
    std::string text = conn ? PQerrorMessage(conn) : "out of memory";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// A null result reads as a fatal error in libpq, so it needs no test of its own.
bool Ok(PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

}  // namespace

PostgresRevenueStore::~PostgresRevenueStore() {
    if (conn_) PQfinish(conn_);
}

bool PostgresRevenueStore::Connect(std::string* error) {
    // A connection that failed still has to be finished. It stays in conn_ for its error message
    // until the next Connect or the destructor frees it.
    if (conn_) PQfinish(conn_);
    conn_ = PQconnectdb(address_.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
        if (error) *error = "cannot connect to PostgreSQL: " + Message(conn_);
        return false;
    }
    // Acknowledgements wait for the server's flush whatever the database's own setting says.
    PGresult* result = PQexec(conn_, "SET synchronous_commit = on");
    const bool ok = Ok(result);
    PQclear(result);
    if (!ok && error) *error = Message(conn_);
    return ok;
}

bool PostgresRevenueStore::Open(const std::string& address, std::string* error) {
    address_ = address;
    if (!Connect(error)) return false;
    PGresult* result = PQexec(conn_, kSchema);
    const bool ok = Ok(result);
    PQclear(result);
    if (!ok) {
        if (error) *error = "cannot prepare the revenue table: " + Message(conn_);
        return false;
    }
    return true;
}

bool PostgresRevenueStore::InsertBatch(const std::vector<RevenueRow>& rows, std::string* error) {
    if (rows.empty()) return true;
    // The status shows only a loss libpq has already noticed. If the connection breaks during the
    // INSERT, this batch fails and the next call reconnects.
    if (PQstatus(conn_) != CONNECTION_OK && !Connect(error)) return false;
    std::string sql =
        "INSERT INTO revenue (platform, packagename, ad_platform, ad_source, ad_unit_name, ad_format,"
        " currency, value, appsflyer_id, firebase_id) VALUES ";
    std::vector<std::string> values;
    // Needed for correctness, not just speed: params keeps pointers into these strings, and a
    // reallocation would leave them dangling.
    values.reserve(rows.size());
    std::vector<const char*> params;
    params.reserve(rows.size() * kColumns);
    for (size_t r = 0; r < rows.size(); ++r) {
        sql += r ? ",(" : "(";
        // Numbers the placeholders across the batch: the second row (r = 1) runs from $11 to $20,
        // and its value column (c = 7) is $18::double precision. The cast names the type because
        // parameters travel as text. A statement takes at most 65535 parameters, so a batch must
        // stay within 6553 rows.
        for (size_t c = 0; c < kColumns; ++c)
            sql += fmt::format("${}{}{}", r * kColumns + c + 1, c == 7 ? "::double precision" : "",
                               c + 1 < kColumns ? "," : ")");
        const RevenueRow& row = rows[r];
        values.push_back(fmt::format("{}", row.value));  // shortest text that reads back the same
        // The push order must follow the column list above, with the number between currency and
        // appsflyer_id. The pointers refer to the caller's rows, which must stay unchanged until
        // the statement has run.
        for (const std::string* text : {&row.platform, &row.packagename, &row.ad_platform, &row.ad_source,
                                        &row.ad_unit_name, &row.ad_format, &row.currency})
            params.push_back(text->c_str());
        params.push_back(values.back().c_str());
        params.push_back(row.appsflyer_id.c_str());
        params.push_back(row.firebase_id.c_str());
    }
    // One statement is one transaction: every row of the batch or none.
    PGresult* result =
        PQexecParams(conn_, sql.c_str(), int(params.size()), nullptr, params.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok && error) *error = Message(conn_);
    PQclear(result);
    return ok;
}

}  // namespace server
