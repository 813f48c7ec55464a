#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace platform {

struct StoreDialogSetup {
    std::string title;
    std::string description;
    std::string price;  // localised text
};

// The store's confirmation over everything: the product, its price, Buy and Cancel. It survives
// scene loads and destroys itself once answered.
class StoreDialog : public engine::Component {
public:
    static constexpr int kSortingOrder = 32100;  // over the house ads

    std::function<void(bool bought)> onAnswer;

    static StoreDialog* Open(const StoreDialogSetup& setup);

    void Answer(bool buy);
    // The store behind it is going away: no callback, and the dialog goes too.
    void Abandon();

    engine::Button* buyButton() const { return buy_.Get(); }
    engine::Button* cancelButton() const { return cancel_.Get(); }

private:
    void Build(const StoreDialogSetup& setup);

    bool answered_ = false;
    engine::Handle<engine::Button> buy_;
    engine::Handle<engine::Button> cancel_;
};

}  // namespace platform
