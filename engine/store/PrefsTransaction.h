#pragma once

#include "engine/store/PlayerPrefs.h"

namespace engine {

// A group of preference sets that reach the file together or not at all; abandoned (rolled back)
// unless committed.
class PrefsTransaction {
public:
    explicit PrefsTransaction(PrefsStore& store = PlayerPrefs::Store())
        : store_(store), open_(store.Begin()) {}
    ~PrefsTransaction() {
        if (open_) store_.Rollback();
    }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    bool IsOpen() const { return open_; }
    // Whether every set of the group was kept.
    bool Commit() {
        if (!open_) return false;
        open_ = false;
        return store_.Commit();
    }

private:
    PrefsStore& store_;
    bool open_;
};

}  // namespace engine
