#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace game {

class GameEvents;

// What the run did outside the levels, for the command line's --report: spins of the lucky wheel,
// chests opened and keys collected, and the reminders the notification service holds.
class MetaReport {
public:
    // Hangs the report off the engine's game events (made with the hub).
    static void Listen(GameEvents& events);
    // The moment the run began, in local calendar seconds; reminders are reported against it.
    static void SetRunStart(int64_t localSeconds);

    // {"wheel": {spins, free, video}, "chests": {opened, keys}, "notifications": [{kind, due}]}, with
    // due in seconds after the run began.
    static nlohmann::ordered_json ToJson();
    static void Clear();
};

}  // namespace game
