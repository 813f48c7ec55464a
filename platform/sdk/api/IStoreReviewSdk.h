#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

// Why the review flow could not be prepared or shown; NoError when it could.
enum class ReviewErrorCode { NoError = 0, ServiceUnavailable = 1, FlowAlreadyShown = 2, InvalidRequest = 3 };

// What a granted request hands back to launch the flow with; good for one launch by the manager
// that asked for it.
struct ReviewInfo {
    uint64_t token = 0;
};

// One review session with the platform's store review service. Answers arrive on the main thread,
// never after the manager is gone.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    // Asks for the review flow; `done` gets NoError and the information, or an error code.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    // Shows the service's review dialog; `done` runs when it has closed. The game never learns
    // what the player chose.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

// The platform's store review service as the game uses it.
class IStoreReviewSdk {
public:
    virtual ~IStoreReviewSdk() = default;
    virtual std::unique_ptr<IReviewManager> CreateReviewManager() = 0;
};

}  // namespace game
