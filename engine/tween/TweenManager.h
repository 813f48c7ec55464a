#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class TweenCore;

// Owns and updates every tween, once a frame at the tween step. Callers hold weak Tween and
// Sequence handles (see Tweens.h for the factories).
//
// Walk order: tweens run in creation order. Tweens created during the walk (in a tween's
// callbacks) are first stepped on the next frame; tweens killed during it are removed after it.
class TweenManager : public EngineModule {
public:
    explicit TweenManager(size_t capacity = 256);
    ~TweenManager() override;

    // Applied to tweens as they are created.
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;

    void OnTweens() override;

    // The manager of the current engine, or nullptr; with `warn`, a missing manager is logged
    // once per engine.
    static TweenManager* Find(bool warn);

    // --- internal, used by the handles and factories ---
    TweenId Add(std::unique_ptr<TweenCore> core);
    TweenCore* Resolve(const TweenId& id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.serial == id.serial && s.core && !IsDead(s.core) ? s.core : nullptr;
    }
    // Kills the top-level tweens and sequences that touch `target` (or, for a game object, its
    // transform). Returns how many died.
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);

    // Live tweens and sequences, nested ones included.
    size_t activeCount() const;

private:
    int KillEach(const std::vector<TweenId>& victims, bool complete);
    struct Slot {
        TweenCore* core = nullptr;
        uint64_t serial = 0;
    };
    static bool IsDead(const TweenCore* c);
    void RemoveDead();

    std::vector<std::unique_ptr<TweenCore>> tweens_;  // creation order
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
};

}  // namespace engine
