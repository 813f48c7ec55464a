#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "LevelPhysicsRecording.h"

namespace bench {

// A bare Bullet world that replays a recorded level one step at a time, with nothing around it: the
// objects join and leave as they did, are put where the game put them, the world steps, the contact
// manifolds are scanned for touching pairs with a trigger in them and diffed with the last step, and
// the recorded sweeps run, collecting every hit.
class RawBulletReplay {
public:
    RawBulletReplay(const LevelPhysicsRecording& recording, float dt);
    ~RawBulletReplay();
    RawBulletReplay(const RawBulletReplay&) = delete;
    RawBulletReplay& operator=(const RawBulletReplay&) = delete;

    // Step `index` of the recording; steps past its end do nothing.
    void Step(size_t index);
    // Pairs that began or ended over all steps so far, and sweep hits.
    size_t changes() const { return changes_; }
    size_t sweepHits() const { return sweepHits_; }
    // Steps that began with another number of broadphase pairs than the game's: how far the replay
    // strays (a few, where the pair cache's cleanup runs on its own schedule).
    size_t mismatches() const { return mismatches_; }

private:
    void Join(int id);
    void Leave(int id);

    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;
    const LevelPhysicsRecording& recording_;
    float dt_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;  // by recorded id; null while out
    std::vector<Pair> previous_, current_, changed_;
    size_t changes_ = 0, sweepHits_ = 0, mismatches_ = 0;
};

}  // namespace bench
