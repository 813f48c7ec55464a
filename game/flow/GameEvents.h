#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/run/TypeTrap.h"

namespace game {

class GameController;

// What happens in play, raised where it happens. Gameplay code raises and never knows who listens;
// the run's records (the level and meta reports) listen.
namespace game_event {

struct LevelBegan {
    GameController* level;
};
struct RunnerDied {
    const GameController* level;
    bool bot;
    TypeTrap trap;
};
struct RunnerRevived {};
struct FinishReached {
    const GameController* level;
    bool bot;
};
// The finishing blow of the duel, with the force bar's reading (0 to 1).
struct DuelHit {
    const GameController* level;
    bool bot;
    float force;
};
// The first runner across a race's finish, and how far behind the other was in seconds.
struct RaceFinished {
    const GameController* level;
    bool runnerFirst;
    double marginSeconds;
};
// A win or a lost race, or a death the runner was not revived from.
struct LevelEnded {
    const GameController* level;
    bool bot;
};
struct AdShown {
    bool rewarded;
    std::string placement;  // interstitials only
};
struct BannerShown {};
struct WinGoldOffered {
    int gold;
};
// Income when positive, spending when negative.
struct GoldChanged {
    int amount;
    std::string tag;
};
// A buy in the character shop.
struct ItemBought {
    std::string type;
    int id;
    int gold;
};
struct WheelSpun {
    bool free;
};
struct ChestOpened {};
struct KeyCollected {};

}  // namespace game_event

// The engine's hub of game events. Listeners run in the order they were added, synchronously,
// on the main thread; one added while an event is delivered hears the next one. The run's
// records listen from the start of every engine.
class GameEvents {
public:
    GameEvents();

    // Delivered to the current engine's listeners; nothing without an engine.
    template <typename E>
    static void Raise(const E& event) {
        if (GameEvents* hub = Current()) hub->Deliver(event);
    }
    static GameEvents* Current();

    template <typename E>
    void Listen(std::function<void(const E&)> listener) {
        ListOf<E>().push_back(std::move(listener));
    }

private:
    template <typename E>
    using List = std::vector<std::function<void(const E&)>>;

    template <typename E>
    List<E>& ListOf() {
        std::shared_ptr<void>& slot = lists_[std::type_index(typeid(E))];
        if (!slot) slot = std::make_shared<List<E>>();
        return *static_cast<List<E>*>(slot.get());
    }

    template <typename E>
    void Deliver(const E& event) {
        const List<E> listeners = ListOf<E>();  // a copy: a listener may add another
        for (const auto& listener : listeners)
            listener(event);
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> lists_;
};

}  // namespace game
