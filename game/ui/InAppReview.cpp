/*
 * Asks the store review service for a review flow and launches it once the answer arrives. Trouble
 * before the launch runs the caller's callback through Fail, while a launch that goes wrong is
 * only logged.
 */
#include "game/ui/InAppReview.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

void InAppReview::ShowReview(std::function<void()> actionErorr) {
    IStoreReviewSdk* sdk = PlatformSdks::Review();
    if (!sdk) {
        // With no review service the callback runs at once, inside this call, and no request is
        // marked as pending.
        Fail(actionErorr, ReviewErrorCode::ServiceUnavailable);
        return;
    }
    // A new flow replaces one still asking: its answer never comes.
    reviewManager = sdk->CreateReviewManager();
    IReviewManager* manager = reviewManager.get();
    // Raised before the request, so that an answer delivered inside the call still leaves the flag
    // false.
    requestFlowOperation = true;
    manager->RequestReviewFlow(
        [this, manager, actionErorr = std::move(actionErorr)](ReviewErrorCode code, ReviewInfo info) {
            requestFlowOperation = false;
            if (code != ReviewErrorCode::NoError) {
                Fail(actionErorr, code);
                return;
            }
            manager->LaunchReviewFlow(info, [](ReviewErrorCode launched) {
                if (launched != ReviewErrorCode::NoError)
                    engine::Debug::LogWarning(fmt::format("Erro Review Inapp {}", int(launched)));
            });
        });
}

void InAppReview::Fail(const std::function<void()>& actionErorr, ReviewErrorCode code) {
    if (actionErorr) actionErorr();
    engine::Debug::LogWarning(fmt::format("Erro Review Inapp {}", int(code)));
}

}  // namespace game
