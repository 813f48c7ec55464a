#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/ui/InAppReview.h"

namespace game {

// Starts the store review service's in-app review flow on request; no screen asks it to.
class ReviewInAppController : public engine::Component {
public:
    void ShowReview(std::function<void()> actionErorr) { review_.ShowReview(std::move(actionErorr)); }

    bool requestPending() const { return review_.requestPending(); }

private:
    InAppReview review_;
};

}  // namespace game
