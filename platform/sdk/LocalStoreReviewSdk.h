#pragma once

#include <memory>
#include <string>

#include "platform/sdk/api/IStoreReviewSdk.h"

namespace platform {

class ReviewDialog;

struct LocalReviewOptions {
    std::string dataDir;          // reviews.jsonl is kept here
    float requestSeconds = 0.3f;  // how long a request takes to answer
};

// The store review service on this machine: a granted request launches a review sheet (five
// stars, Submit, Not now) over the game, one at a time, and every answer is appended to
// reviews.jsonl in the data folder. A request while a sheet is up is refused (FlowAlreadyShown);
// information from another request, or used before, is refused at launch (InvalidRequest).
class LocalStoreReviewSdk : public game::IStoreReviewSdk {
public:
    explicit LocalStoreReviewSdk(LocalReviewOptions options);
    ~LocalStoreReviewSdk() override;
    LocalStoreReviewSdk(const LocalStoreReviewSdk&) = delete;
    LocalStoreReviewSdk& operator=(const LocalStoreReviewSdk&) = delete;

    std::unique_ptr<game::IReviewManager> CreateReviewManager() override;

    // What a player (or a test) can see: the sheet up now, if any, and where answers go.
    ReviewDialog* dialog() const;
    std::string recordsPath() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
