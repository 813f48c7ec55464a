#include "platform/sdk/LocalStoreRecords.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) return false;
        done += size_t(n);
    }
    return true;
}

void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

LocalStoreRecords::LocalStoreRecords(std::string path) : path_(std::move(path)) {}

void LocalStoreRecords::Load() {
    transactions_.clear();
    next_ = 1;
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    try {
        if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object");
        next_ = j.at("next").get<long>();
        for (const nlohmann::json& t : j.at("transactions")) {
            Transaction record;
            record.id = t.at("id").get<std::string>();
            record.productId = t.at("product").get<std::string>();
            if (!game::ParseProductType(t.at("type").get<std::string>(), record.type))
                throw std::runtime_error("unknown product type");
            record.receipt = t.at("receipt").get<std::string>();
            record.finished = t.at("finished").get<bool>();
            transactions_.push_back(std::move(record));
        }
    } catch (const std::exception& ex) {
        const std::string aside = fmt::format("{}.corrupt-{}", path_, std::time(nullptr));
        fs::rename(path_, aside, ec);
        engine::Debug::LogError(fmt::format("Local store: its books {} are unreadable ({}); moved to {}",
                                            path_, ex.what(), aside));
        transactions_.clear();
        next_ = 1;
    }
}

std::string LocalStoreRecords::NextId() const {
    return fmt::format("LOCAL.{:06}", next_);
}

bool LocalStoreRecords::Add(Transaction transaction) {
    std::vector<Transaction> changed = transactions_;
    changed.push_back(std::move(transaction));
    if (!Save(changed, next_ + 1)) return false;
    transactions_ = std::move(changed);
    ++next_;
    return true;
}

bool LocalStoreRecords::Finish(const std::string& id) {
    std::vector<Transaction> changed = transactions_;
    bool found = false;
    for (Transaction& t : changed)
        if (t.id == id && !t.finished) {
            t.finished = true;
            found = true;
        }
    if (!found) return true;
    if (!Save(changed, next_)) return false;
    transactions_ = std::move(changed);
    return true;
}

bool LocalStoreRecords::Save(const std::vector<Transaction>& transactions, long next) const {
    nlohmann::ordered_json j;
    j["next"] = next;
    j["transactions"] = nlohmann::ordered_json::array();
    for (const Transaction& t : transactions)
        j["transactions"].push_back({{"id", t.id},
                                     {"product", t.productId},
                                     {"type", game::ProductTypeName(t.type)},
                                     {"receipt", t.receipt},
                                     {"finished", t.finished}});
    const fs::path target(path_);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, j.dump(1) + "\n") && ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        engine::Debug::LogError(fmt::format("Local store: could not write its books {}", path_));
        fs::remove(temp, ec);
        return false;
    }
    SyncDirectory(target.parent_path());
    return true;
}

}  // namespace platform
