#pragma once

#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace test_support {

// A real PostgreSQL (Debian's postgresql package) in a fresh folder, reached through a socket in
// that folder only, run as an unprivileged user and stopped with this object. `error()` says why
// it is not running (then tests skip with it).
class PostgresServer {
public:
    // `durable`: PostgreSQL syncs its log as it would in the field (tests do without: they never
    // kill it).
    explicit PostgresServer(bool durable = false) : dir_("morphlet-pg") {
        namespace fs = std::filesystem;
        std::vector<fs::path> found;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator("/usr/lib/postgresql", ec))
            if (fs::exists(e.path() / "bin" / "initdb")) found.push_back(e.path() / "bin");
        if (found.empty()) {
            error_ = "PostgreSQL is not installed (Debian's postgresql package: scripts/install-deps)";
            return;
        }
        std::sort(found.begin(), found.end());
        bin_ = found.back();
        data_ = dir_.Path() / "data";
        fs::create_directories(data_);
        if (geteuid() == 0 &&
            (chown(dir_.Path().c_str(), 65534, 65534) != 0 || chown(data_.c_str(), 65534, 65534) != 0)) {
            error_ = "cannot hand the data folder to an unprivileged user";
            return;
        }
        chmod(data_.c_str(), 0700);
        const std::string log = (dir_.Path() / "postgres.log").string();
        if (RunProgramUnprivileged({(bin_ / "initdb").string(), "-D", data_.string(), "-U", "morphlet",
                                    "--auth=trust", "--no-sync", "-E", "UTF8"},
                                   log) != 0) {
            error_ = "initdb failed (see " + log + ")";
            return;
        }
        const std::string options = "-c listen_addresses='' -c unix_socket_directories='" +
                                    dir_.Path().string() + "' -c max_connections=40" +
                                    (durable ? "" : " -c fsync=off");
        if (RunProgramUnprivileged({(bin_ / "pg_ctl").string(), "-D", data_.string(), "-l", log, "-w", "-t",
                                    "60", "-o", options, "start"},
                                   log) != 0) {
            error_ = "PostgreSQL did not start (see " + log + ")";
            return;
        }
        running_ = true;
    }
    ~PostgresServer() {
        if (running_)
            RunProgramUnprivileged(
                {(bin_ / "pg_ctl").string(), "-D", data_.string(), "-m", "immediate", "-w", "stop"});
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool running() const { return running_; }
    const std::string& error() const { return error_; }
    // The address for morphlet-server's --database and for Query.
    std::string Url() const { return "postgresql://morphlet@/postgres?host=" + dir_.Path().string(); }

    // The first column of every row the statement gives, as text; empty on an error.
    std::vector<std::string> Query(const std::string& sql) const {
        std::vector<std::string> out;
        PGconn* conn = PQconnectdb(Url().c_str());
        if (PQstatus(conn) == CONNECTION_OK) {
            PGresult* result = PQexec(conn, sql.c_str());
            if (PQresultStatus(result) == PGRES_TUPLES_OK)
                for (int i = 0; i < PQntuples(result); ++i)
                    out.emplace_back(PQgetisnull(result, i, 0) ? "" : PQgetvalue(result, i, 0));
            PQclear(result);
        }
        PQfinish(conn);
        return out;
    }

private:
    TempDir dir_;
    std::filesystem::path bin_, data_;
    std::string error_;
    bool running_ = false;
};

}  // namespace test_support
