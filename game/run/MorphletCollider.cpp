/*
 * Turns trigger contacts into calls on the runner controller and its looter, chosen by the tag of
 * the object touched. Entering first lets the controller match the tag against its form and trap
 * lists, then tests the fixed tags, with the looter's pickups and hazards last. Latches kept in
 * the controller make trap entry, trap exit and the hazards fire once per stay, and the exit
 * handler releases them.
 */
#include "game/run/MorphletCollider.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"
#include "game/run/PuddleControll.h"
#include "game/run/Tags.h"

namespace game {
namespace {

// The world position of a trigger's child marker; the trigger's own when the marker is missing.
engine::Vector3 ChildPosition(engine::GameObject* o, int index) {
    engine::Transform* t = o->transform();
    if (index < t->childCount()) return t->GetChild(index)->position();
    engine::Debug::LogWarning(fmt::format("{} \"{}\" has no child {}", o->tag, o->name, index));
    return t->position();
}

}  // namespace

void MorphletCollider::OnTriggerEnter(engine::Collider* other) {
    MorphletController* c = morphletController.Get();
    if (!c || !other) return;
    engine::GameObject* o = other->gameObject();
    const std::string t = o->tag;
    MorphletLooter* l = c->morphletLooter.Get();

    c->CompareHerosTag(t, o);
    // Records the trap type that ChangeStateWhenEnterTrap reads, so it has to run before the
    // ENTER_TRAP branch.
    c->CompareTrapTag(t, o);
    if (t == Tags::ENTER_TRAP && !c->IsMoveInTrap()) {
        c->SetIsMoveInTrap(true);
        // Child 0 of the trigger marks where a passing form moves, child 1 where a failing form
        // falls.
        c->ChangeStateWhenEnterTrap(ChildPosition(o, 0), ChildPosition(o, 1), o);
    }
    if (t == Tags::EXIT_TRAP && !c->IsExitTrap()) {
        c->SetIsExitTrap(true);
        c->ChangeStateWhenExitTrap(ChildPosition(o, 0));
    }
    if (t == Tags::WIN) c->MoveToBoxing();
    if (t == Tags::POSITION_REVIVE) {
        const engine::Vector3 p = o->transform()->position();
        // Takes height and depth from the marker but keeps the x of the stored revive point:
        // stored (1, 0, 5) and marker (4, 2, 60) give (1, 2, 60).
        c->SetPositionRevive({c->PositionRevive().x, p.y, p.z});
    }
    if (t == Tags::BOSS_LEFT_HAND) c->HitByBoss();
    if (t == Tags::BOSS_RIGHT_HAND) c->HitByBoss();
    if (t == Tags::BOT) c->CollisionWithBot(o->GetComponent<MorphletController>());
    if (t == Tags::SET_MAP) c->currentMapController = o->GetComponent<MapControll>();
    // The branches above work without a looter; those below call it directly.
    if (!l) return;
    if (t == Tags::COIN) l->EatCoin(o);
    if (t == Tags::SPEED_UP) {
        l->SetSpeedUp();
        o->SetActive(false);
    }
    if (t == Tags::SPEED_DOWN) {
        l->SetSpeedDown();
        o->SetActive(false);
    }
    if (t == Tags::SWORD) {
        l->SetSword();
        o->SetActive(false);
    }
    // The three hazards share one latch, so touching a second before leaving the first does
    // nothing.
    if (t == Tags::BANANA && !c->IsHitTrapLoot()) {
        l->BananaTrap();
        c->SetIsHitTrapLoot(true);
    }
    if (t == Tags::PUDDLE && !c->IsHitTrapLoot()) {
        l->PuddleTrap();
        c->SetIsHitTrapLoot(true);
        if (auto* puddle = o->GetComponent<PuddleControll>()) puddle->SetFx(transform()->position());
    }
    if (t == Tags::WIND && !c->IsHitTrapLoot()) {
        l->WindTrap();
        c->SetIsHitTrapLoot(true);
    }
}

void MorphletCollider::OnTriggerExit(engine::Collider* other) {
    MorphletController* c = morphletController.Get();
    if (!c || !other) return;
    engine::GameObject* o = other->gameObject();
    const std::string& t = o->tag;
    c->ExitHerotag(t, o);
    if (t == Tags::ENTER_TRAP) c->SetIsMoveInTrap(false);
    if (t == Tags::EXIT_TRAP) c->SetIsExitTrap(false);
    if (t == Tags::BANANA || t == Tags::PUDDLE || t == Tags::WIND) c->SetIsHitTrapLoot(false);
}

}  // namespace game
