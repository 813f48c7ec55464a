/*
 * Breaks a wall block by freeing its kinematic fragments and pushing them with explosion forces. A
 * punch gives one small burst from a shared centre; the boss gives a large one with a random
 * centre per fragment. BreakAheadOfBoss splits the large burst in two: the centres are drawn and
 * the block marked broken now, and OnTriggerEnter plays it when the boss arrives. The broken flag
 * lives in the linked PieceWallControll, not here.
 */
#include "game/duel/PieceWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/common/SoundManager.h"
#include "game/run/Tags.h"

namespace game {
namespace {

constexpr float kSmallBurstForce = 800.f;
constexpr float kLargeBurstForce = 3000.f;
constexpr float kBurstRadius = 15.f;
// Burst fragments fly out of sight; then they are gone rather than falling for the rest of the level.
constexpr float kFragmentLifetime = 3.f;

}  // namespace

void PieceWall::Start() {
    _collider = GetComponent<engine::Collider>();
    // HitWall reaches this block through the link set here.
    if (game::PieceWallControll* control = PieceWallControll.Get()) control->myPieceWall = this;
}

void PieceWall::OnTriggerEnter(engine::Collider* other) {
    // Must come before the IsBroken test: a waiting block is already marked broken, so the boss
    // would be turned away there. A punch does not set off the waiting burst.
    if (other && BurstWaiting() && other->CompareTag(Tags::BOSS)) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayWallBreak();
        std::vector<engine::Vector3> centres;
        // The swap empties waitingBurst_, so the burst plays only once.
        centres.swap(waitingBurst_);
        Burst(centres, kLargeBurstForce);
        return;
    }
    if (!other || IsBroken()) return;
    const bool punch = other->CompareTag(Tags::RIGHT_HAND);
    const bool boss = other->CompareTag(Tags::BOSS);
    if (!punch && !boss) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayWallBreak();
    if (punch)
        SetRigidPieceWall();
    else
        SetWhenendgameBoss();
}

void PieceWall::SetRigidPieceWall() {
    engine::Transform* t = transform();
    // Behind and below the block, so the fragments are thrown forwards and up.
    const engine::Vector3 centre = t->position() - t->forward() * 5.f - t->up() * 5.f;
    for (const auto& handle : listPieceWall) {
        engine::Rigidbody* piece = handle.Get();
        if (!piece) continue;
        piece->SetIsKinematic(false);
        piece->AddExplosionForce(kSmallBurstForce, centre, kBurstRadius);
        engine::Object::Destroy(piece->gameObject(), kFragmentLifetime);
    }
    MarkBroken();
}

void PieceWall::SetWhenendgameBoss() {
    Burst(LargeBurstCentres(), kLargeBurstForce);
    MarkBroken();
}

void PieceWall::BreakAheadOfBoss() {
    waitingBurst_ = LargeBurstCentres();
    MarkBroken();
}

std::vector<engine::Vector3> PieceWall::LargeBurstCentres() const {
    const engine::Transform* t = transform();
    std::vector<engine::Vector3> centres;
    for (const auto& handle : listPieceWall) {
        // Missing fragments get no centre and use up no random draw; Burst skips them too, which
        // keeps the two lists in step.
        if (!handle.Get()) continue;
        const engine::Vector2 r = engine::Random::insideUnitCircle() * 5.f;
        centres.push_back(t->position() - t->forward() * 5.f - t->up() * r.y - t->right() * r.x);
    }
    return centres;
}

void PieceWall::Burst(const std::vector<engine::Vector3>& centres, float force) {
    size_t i = 0;
    for (const auto& handle : listPieceWall) {
        engine::Rigidbody* piece = handle.Get();
        // Guards the index, as the centres may have been drawn well before the burst.
        if (!piece || i >= centres.size()) continue;
        piece->SetIsKinematic(false);
        piece->AddExplosionForce(force, centres[i++], kBurstRadius);
        engine::Object::Destroy(piece->gameObject(), kFragmentLifetime);
    }
}

bool PieceWall::IsBroken() const {
    const game::PieceWallControll* control = PieceWallControll.Get();
    return control && control->isBrooked;
}

void PieceWall::MarkBroken() {
    if (game::PieceWallControll* control = PieceWallControll.Get()) control->isBrooked = true;
}

}  // namespace game
