#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {

// The store's review sheet over everything: five stars, Submit (once a star is chosen) and Not
// now. It survives scene loads and destroys itself once answered.
class ReviewDialog : public engine::Component {
public:
    static constexpr int kSortingOrder = 32100;  // over the house ads, as the store's dialog
    static constexpr int kStars = 5;

    // The stars given, 0 for Not now.
    std::function<void(int stars)> onAnswer;

    static ReviewDialog* Open();

    void ChooseStars(int stars);
    void Answer(bool submit);
    // The service behind it is going away: no callback, and the dialog goes too.
    void Abandon();

    int stars() const { return stars_; }
    engine::Button* starButton(int star) const { return starButtons_[size_t(star - 1)].Get(); }
    engine::Button* submitButton() const { return submit_.Get(); }
    engine::Button* notNowButton() const { return notNow_.Get(); }

private:
    void Build();

    bool answered_ = false;
    int stars_ = 0;
    std::array<engine::Handle<engine::Button>, kStars> starButtons_;
    std::array<engine::Handle<engine::Text>, kStars> starLabels_;
    engine::Handle<engine::Button> submit_;
    engine::Handle<engine::Button> notNow_;
};

}  // namespace platform
