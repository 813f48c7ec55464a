#include "platform/sdk/LocalStoreRecords.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "engine/core/Debug.h"
#include "platform/sdk/StoredNumber.h"

namespace platform {
namespace fs = std::filesystem;

namespace {}  // namespace

LocalStoreRecords::LocalStoreRecords(std::string path) : path_(std::move(path)) {}

void LocalStoreRecords::Load() {
    transactions_.clear();
    next_ = 1;
    std::error_code ec;
    std::string text, error;
    const engine::DataFile::Status status = engine::DataFile::Read(path_, kMaxBytes, text, error);
    if (status == engine::DataFile::Status::Missing) return;
    if (status == engine::DataFile::Status::NotRegular || status == engine::DataFile::Status::Failed) {
        engine::Debug::LogError("Local store: its books are out of reach: " + error);
        return;
    }
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    try {
        if (status == engine::DataFile::Status::TooLarge) throw std::runtime_error(error);
        if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not a JSON object");
        // Counted from 1, one a purchase: a stored count outside that could not be added to.
        const std::optional<int64_t> next = StoredInteger(j.at("next"), 1, kMaxNext);
        if (!next) throw std::runtime_error("next id out of range");
        next_ = long(*next);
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
    std::string error;
    if (!engine::DataFile::Replace(path_, j.dump(1) + "\n", error, 0600)) {
        engine::Debug::LogError(fmt::format("Local store: could not write its books ({})", error));
        return false;
    }
    return true;
}

}  // namespace platform
