#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;

// The set of reporting pairs that overlap, step to step. Each step the world adds what it found;
// CollectEvents diffs that with the previous step and DeliverEvents calls OnTriggerEnter/OnTriggerExit
// on the components of both objects. Events are collected first and delivered after, each re-checked, so
// callbacks may destroy, deactivate or disable anything.
class TriggerTracker {
public:
    // A pair overlapping after this step.
    void AddOverlap(Collider* a, Collider* b);
    // A fast mover met the pair at `fraction` (0..1) of its move this step. A pair met on the way
    // but no longer overlapping enters and exits within the step.
    void AddSweep(Collider* a, Collider* b, float fraction);
    void CollectEvents();
    void DeliverEvents();
    // The collider left the world: its pairs end without callbacks.
    void Forget(const Collider* c);
    void Clear();

    bool delivering() const { return delivering_; }

private:
    struct Pair {
        uint64_t key;
        Handle<Collider> a, b;
        uint32_t serialA, serialB;
        float fraction;
    };
    struct Event {
        Handle<Collider> a, b;
        uint32_t serialA, serialB;
        bool enter;
        float order;
        // Creation order of the pair's older and younger collider, for contacts met at the same moment.
        uint64_t firstBorn, lastBorn;
    };

    static Pair MakePair(Collider* a, Collider* b, float fraction);
    static Event MakeEvent(const Pair& p, bool enter, float order);
    void Deliver(const Event& e);
    static bool StillIn(const Handle<Collider>& h, uint32_t serial);
    static void Notify(Collider* self, Collider* other, uint32_t serialSelf, uint32_t serialOther,
                       bool enter);

    std::vector<Pair> pairs_;    // after the last step, sorted by key
    std::vector<Pair> current_;  // this step, in discovery order
    std::vector<Pair> sweeps_;
    std::vector<Event> events_;
    bool delivering_ = false;
};

}  // namespace engine
