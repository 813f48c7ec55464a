#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdk/api/PurchasingTypes.h"

namespace platform {

// The local store's own books, standing in for the store's servers: every transaction it has been
// paid for, and whether the game has finished it. Kept in one JSON file that is replaced whole and
// synced on every change, so a crash leaves either the old books or the new ones.
class LocalStoreRecords {
public:
    // A few hundred purchases in all; past this the books are not read.
    static constexpr size_t kMaxBytes = 4u << 20;
    static constexpr long kMaxNext = 1'000'000'000;

    struct Transaction {
        std::string id;
        std::string productId;  // store-specific
        game::ProductType type = game::ProductType::Consumable;
        std::string receipt;
        bool finished = false;
    };

    explicit LocalStoreRecords(std::string path);

    // Unreadable books are moved aside with a log line and the store starts empty.
    void Load();
    const std::vector<Transaction>& transactions() const { return transactions_; }
    // The id the next transaction gets ("LOCAL.000042").
    std::string NextId() const;
    long next() const { return next_; }
    // Ids below `next` were handed out before (books lost or damaged since): never again.
    void SkipTo(long next) { next_ = std::max(next_, next); }
    // Whether the change reached the disk; on false nothing changed.
    bool Add(Transaction transaction);
    bool Finish(const std::string& id);

    const std::string& path() const { return path_; }

private:
    bool Save(const std::vector<Transaction>& transactions, long next) const;

    std::string path_;
    std::vector<Transaction> transactions_;
    long next_ = 1;
};

}  // namespace platform
