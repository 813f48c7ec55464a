#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
bool ByKey(const auto& x, const auto& y) {
    return x.key < y.key;
}

// Sweep fractions of two movers side by side differ in their last bits: a step is cut into moments
// this fine, and contacts in one moment count as met together.
int64_t Moment(float fraction) {
    return int64_t(std::floor(double(fraction) * 4096.0));
}
}  // namespace

TriggerTracker::Pair TriggerTracker::MakePair(Collider* a, Collider* b, float fraction) {
    if (a->serial_ > b->serial_) std::swap(a, b);
    return {(uint64_t(a->serial_) << 32) | b->serial_, a, b, a->serial_, b->serial_, fraction};
}

TriggerTracker::Event TriggerTracker::MakeEvent(const Pair& p, bool enter, float order) {
    // A collider gone since the last step sorts anywhere: its events are dropped on delivery.
    uint64_t bornA = 0, bornB = 0;
    if (const Collider* a = p.a.Get()) bornA = a->born_;
    if (const Collider* b = p.b.Get()) bornB = b->born_;
    return {p.a, p.b, p.serialA, p.serialB, enter, order, std::min(bornA, bornB), std::max(bornA, bornB)};
}

void TriggerTracker::AddOverlap(Collider* a, Collider* b) {
    current_.push_back(MakePair(a, b, 1.f));
}

void TriggerTracker::AddSweep(Collider* a, Collider* b, float fraction) {
    sweeps_.push_back(MakePair(a, b, fraction));
}

void TriggerTracker::Forget(const Collider* c) {
    std::erase_if(pairs_, [s = c->serial_](const Pair& p) { return p.serialA == s || p.serialB == s; });
}

void TriggerTracker::Clear() {
    pairs_.clear();
    current_.clear();
    sweeps_.clear();
    events_.clear();
}

void TriggerTracker::CollectEvents() {
    // Several contact points or sweeps name the same pair; keep one, the earliest along the move.
    std::sort(current_.begin(), current_.end(), ByKey<Pair, Pair>);
    current_.erase(
        std::unique(current_.begin(), current_.end(), [](auto& x, auto& y) { return x.key == y.key; }),
        current_.end());
    std::sort(sweeps_.begin(), sweeps_.end(), [](const Pair& x, const Pair& y) {
        return x.key != y.key ? x.key < y.key : x.fraction < y.fraction;
    });
    sweeps_.erase(
        std::unique(sweeps_.begin(), sweeps_.end(), [](auto& x, auto& y) { return x.key == y.key; }),
        sweeps_.end());
    auto sweptAt = [&](uint64_t key) {
        auto it = std::lower_bound(sweeps_.begin(), sweeps_.end(), key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        return it != sweeps_.end() && it->key == key ? it->fraction : 1.f;
    };
    auto has = [](const std::vector<Pair>& set, uint64_t key) {
        return std::binary_search(set.begin(), set.end(), Pair{key, {}, {}, 0, 0, 0.f}, ByKey<Pair, Pair>);
    };

    events_.clear();
    // Pairs that ended: they separated before anything new was reached.
    for (const Pair& p : pairs_)
        if (!has(current_, p.key)) events_.push_back(MakeEvent(p, false, -1.f));
    for (const Pair& p : current_)
        if (!has(pairs_, p.key)) events_.push_back(MakeEvent(p, true, sweptAt(p.key)));
    // Passed through within the step: in and out, in the order they were met.
    for (const Pair& p : sweeps_) {
        if (has(pairs_, p.key) || has(current_, p.key)) continue;
        events_.push_back(MakeEvent(p, true, p.fraction));
        events_.push_back(MakeEvent(p, false, p.fraction));
    }
    // Contacts met at the same moment go in creation order, not join order: a collider that rejoined
    // (rebuilt, re-enabled) keeps its place, so of two movers reaching one trigger together the one
    // made first (the player's runner before the bot) is served first every time.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        if (Moment(x.order) != Moment(y.order)) return Moment(x.order) < Moment(y.order);
        if (x.firstBorn != y.firstBorn) return x.firstBorn < y.firstBorn;
        return x.lastBorn < y.lastBorn;
    });

    pairs_.swap(current_);
    current_.clear();
    sweeps_.clear();
}

void TriggerTracker::DeliverEvents() {
    ENGINE_CHECK(!delivering_, "trigger callbacks may not step the physics world");
    delivering_ = true;
    // Callbacks never add events, so walking by index over a stable vector is safe.
    for (size_t i = 0; i < events_.size(); ++i)
        Deliver(events_[i]);
    delivering_ = false;
    events_.clear();
}

bool TriggerTracker::StillIn(const Handle<Collider>& h, uint32_t serial) {
    Collider* c = h.Get();
    return c && c->world_ && c->serial_ == serial;
}

void TriggerTracker::Deliver(const Event& e) {
    if (!StillIn(e.a, e.serialA) || !StillIn(e.b, e.serialB)) return;
    Notify(e.a.Get(), e.b.Get(), e.serialA, e.serialB, e.enter);
    if (!StillIn(e.a, e.serialA) || !StillIn(e.b, e.serialB)) return;
    Notify(e.b.Get(), e.a.Get(), e.serialB, e.serialA, e.enter);
}

void TriggerTracker::Notify(Collider* self, Collider* other, uint32_t serialSelf, uint32_t serialOther,
                            bool enter) {
    Handle<Collider> selfHandle = self, otherHandle = other;
    // A callback may add or destroy components of this object: walk a snapshot of handles.
    std::vector<Handle<Component>> targets;
    const auto& components = self->gameObject()->components();
    targets.reserve(components.size());
    for (const auto& c : components)
        targets.emplace_back(c.get());
    for (const Handle<Component>& h : targets) {
        if (!StillIn(selfHandle, serialSelf) || !StillIn(otherHandle, serialOther)) return;
        Component* c = h.Get();
        if (!c) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace engine
