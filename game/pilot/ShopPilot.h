#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "game/data/DataShop.h"
#include "game/pilot/PilotFinger.h"
#include "game/ui/TypeButtonBehavior.h"

namespace engine {
class Button;
}

namespace game {

class GameController;
class ShopCharacter;

// How the shop pilot shops.
struct ShopPilotSettings {
    float lookTime = 1.f;     // seconds on a tab before acting, as a player browsing would
    float admireTime = 1.5f;  // seconds with the new item before going back
    float giveUpAfter = 8.f;  // a visit that buys nothing by then is ended
    int fingerId = 6;         // apart from the steering and screen fingers
};

// The autopilot's visits to the character shop: in the lobby after a win, when the wallet affords
// an item sold for coins, it opens the shop, goes to the cheapest such item (its tab, then its page
// by a swipe), buys it, which also equips it, looks at it for a moment and goes back to play.
class ShopPilot {
public:
    explicit ShopPilot(PilotFinger* finger, ShopPilotSettings settings = {});

    // One frame. True while a visit is under way: the caller leaves the interface to it.
    bool Update();

    struct Choice {
        TypeTabShopCharacter tab;
        int index;  // in the tab's catalogue list
        DataShop item;
    };
    // One buy: what, and the wallet before the press and once the item was admired.
    struct Purchase {
        Choice choice;
        int goldBefore = 0;
        int goldAfter = 0;
    };

    int visits() const { return visits_; }
    int purchases() const { return int(purchases_.size()); }
    const std::vector<Purchase>& purchasesMade() const { return purchases_; }
    // The cheapest unowned item with a coin price above 0 that `gold` pays for; skins before pets.
    static std::optional<Choice> Cheapest(int gold);

private:
    enum class Step { Idle, Opening, Looking, ToTab, ToPage, Buying, Admiring, Leaving };

    bool ShouldVisit();
    void InShop(ShopCharacter& shop);
    void Go(Step step);
    bool Press(engine::Button* button);
    void Swipe(engine::Vector2 from, engine::Vector2 to);

    PilotFinger* finger_;
    ShopPilotSettings settings_;
    Step step_ = Step::Idle;
    float stepTime_ = 0.f;
    float visitTime_ = 0.f;
    std::optional<Choice> choice_;
    engine::Handle<GameController> visitedLevel_;
    bool releaseNext_ = false;
    int swipeFrames_ = 0;
    engine::Vector2 swipeFrom_, swipeTo_;
    int visits_ = 0;
    std::vector<Purchase> purchases_;
};

}  // namespace game
