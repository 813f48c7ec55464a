#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace game {

class PlayerDataManager;

// The wallet: gold and keys on top of the player data store, announcing changes to the top bar.
class Profile {
public:
    // Makes sure skill 0 is owned and a skill is equipped.
    explicit Profile(engine::Handle<PlayerDataManager> data);

    void AddGold(int goldBonus, std::string_view _analytic);
    void AddKey(int amount, std::string_view _analytic);
    int GetGold() const;
    int GetKey() const;
    int GetNumberPlay() const;
    void SetNumberPlay(int num);

private:
    PlayerDataManager* Store() const;

    engine::Handle<PlayerDataManager> store_;
};

}  // namespace game
