#pragma once

#include <functional>
#include <memory>

#include "platform/sdk/api/IStoreReviewSdk.h"

namespace game {

// The in-app review flow of the store review service, the same for the rating popup and the
// review controller: create the review manager, request the flow, launch it with the answer.
class InAppReview {
public:
    // `actionErorr` runs (when given) if the flow cannot be prepared; then "Erro Review Inapp "
    // and the error code go to the log.
    void ShowReview(std::function<void()> actionErorr);

    // Whether a request is waiting for its answer.
    bool requestPending() const { return requestFlowOperation; }

private:
    static void Fail(const std::function<void()>& actionErorr, ReviewErrorCode code);

    std::unique_ptr<IReviewManager> reviewManager;
    bool requestFlowOperation = false;
};

}  // namespace game
