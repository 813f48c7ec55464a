/*
 * Owns the tweens and steps them once per OnTweens call. Add gives each core a slot index and a
 * serial, which together form the id that handles keep. Killing only marks a core dead;
 * RemoveDead, run after the frame's walk, destroys it and frees its slot. Because callbacks may
 * add or kill tweens at almost any point, the code walks by index or by collected ids.
 */
#include "engine/tween/TweenManager.h"

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FirstTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// Never reset or reused, so when a slot is filled again its new serial differs from the one in
// older handles.
uint64_t nextSerial = 1;
}  // namespace

TweenManager::TweenManager(size_t capacity) {
    tweens_.reserve(capacity);
    slots_.reserve(capacity);
}

TweenManager::~TweenManager() = default;

// Null without a current engine, and then without a warning even if one was asked for.
TweenManager* TweenManager::Find(bool warn) {
    if (!Engine::HasCurrent()) return nullptr;
    TweenManager* m = Engine::Current().Module<TweenManager>();
    if (!m && warn && FirstTime([] {}))
        Debug::LogWarning("Tweens: no TweenManager is installed; tweens are ignored");
    return m;
}

bool TweenManager::IsDead(const TweenCore* c) {
    return c->dead();
}

TweenId TweenManager::Add(std::unique_ptr<TweenCore> core) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    core->id = {index, nextSerial++};
    // The defaults overwrite whatever the core carried, so per-tween auto-kill and ease must be
    // set after Add.
    core->autoKill = defaultAutoKill;
    if (auto* tw = dynamic_cast<TweenerCore*>(core.get())) tw->ease = defaultEase;
    slots_[index] = {core.get(), core->id.serial};
    // Copied out first, because core is empty after the move below.
    const TweenId id = core->id;
    tweens_.push_back(std::move(core));
    return id;
}

void TweenManager::OnTweens() {
    const double scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
    // Tweens added by callbacks during the walk wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // A callback may grow tweens_ and move its elements, but the core itself stays where it
        // is, so this pointer holds for the whole pass.
        TweenCore* c = tweens_[i].get();
        // Children are stepped by their sequence and would advance twice here. Targets are checked
        // before the playing flag, so a paused tween also dies with its target.
        if (c->dead() || c->parent || !c->CheckTargets()) continue;
        if (!c->playing() || c->complete()) continue;
        c->Step(c->unscaled ? unscaled : scaled);
        c->KillIfDone();
    }
    RemoveDead();
}

// Closes the gaps and keeps the order: with A, dead B, C, C moves to place 1 and the list shrinks
// to 2. Slots point at the cores, not at places in tweens_, so survivors keep their ids.
void TweenManager::RemoveDead() {
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->dead()) {
            const uint32_t index = tweens_[i]->id.index;
            slots_[index] = {};
            freeSlots_.push_back(index);
            continue;
        }
        if (kept != i) tweens_[kept] = std::move(tweens_[i]);
        ++kept;
    }
    tweens_.resize(kept);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const Object* alsoTransform = nullptr;
    // Tweens on a game object's transform count as its own; those on its other components are not
    // matched.
    if (auto* go = dynamic_cast<const GameObject*>(target)) alsoTransform = go->transform();
    auto touches = [&](const TweenCore* c) {
        if (!c->hasTarget) return false;
        const Object* t = c->target.Get();
        return t && (t == target || t == alsoTransform);
    };
    // Collect first: completing a tween runs callbacks that may add or kill tweens.
    std::vector<TweenId> victims;
    for (const auto& p : tweens_) {
        const TweenCore* c = p.get();
        if (c->dead() || !touches(c)) continue;
        while (c->parent)
            c = c->parent;  // a nested tween takes its sequence along
        victims.push_back(c->id);
    }
    return KillEach(victims, complete);
}

// Victims are collected first: completing a tween runs callbacks that may add or kill tweens, so
// each is looked up again before it goes.
int TweenManager::KillEach(const std::vector<TweenId>& victims, bool complete) {
    int killed = 0;
    for (const TweenId& id : victims) {
        TweenCore* c = Resolve(id);
        if (!c) continue;
        if (complete) c->CompleteNow();
        // CompleteNow may already have killed it through a callback or a lost target; it is still
        // counted.
        if (!c->dead()) c->Kill(false);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    std::vector<TweenId> victims;
    for (const auto& p : tweens_)
        if (!p->dead() && !p->parent) victims.push_back(p->id);
    return KillEach(victims, complete);
}

// Counts nested tweens as well: a sequence of three tweens adds four.
size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (const auto& p : tweens_)
        if (!p->dead()) ++n;
    return n;
}

}  // namespace engine
