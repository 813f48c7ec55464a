#include "game/run/MorphletCollider.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"
#include "game/run/PuddleControll.h"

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
    c->CompareTrapTag(t, o);
    if (t == "EnterTrap" && !c->IsMoveInTrap()) {
        c->SetIsMoveInTrap(true);
        c->ChangeStateWhenEnterTrap(ChildPosition(o, 0), ChildPosition(o, 1), o);
    }
    if (t == "ExitTrap" && !c->IsExitTrap()) {
        c->SetIsExitTrap(true);
        c->ChangeStateWhenExitTrap(ChildPosition(o, 0));
    }
    if (t == "Win") c->MoveToBoxing();
    if (t == "PositionRevice") {
        const engine::Vector3 p = o->transform()->position();
        c->SetPositionRevive({c->PositionRevive().x, p.y, p.z});
    }
    if (t == "BossLeftHand") c->HitByBoss();
    if (t == "BossRightHand") c->HitByBoss();
    if (t == "Bot") c->CollisionWithBot(o->GetComponent<MorphletController>());
    if (t == "SetMap") c->currentMapController = o->GetComponent<MapControll>();
    if (!l) return;
    if (t == "Coin") l->EatCoin(o);
    if (t == "SpeedUp") {
        l->SetSpeedUp();
        o->SetActive(false);
    }
    if (t == "SpeedDown") {
        l->SetSpeedDown();
        o->SetActive(false);
    }
    if (t == "Sword") {
        l->SetSword();
        o->SetActive(false);
    }
    if (t == "Banana" && !c->IsHitTrapLoot()) {
        l->BananaTrap();
        c->SetIsHitTrapLoot(true);
    }
    if (t == "Puddle" && !c->IsHitTrapLoot()) {
        l->PuddleTrap();
        c->SetIsHitTrapLoot(true);
        if (auto* puddle = o->GetComponent<PuddleControll>()) puddle->SetFx(transform()->position());
    }
    if (t == "Wind" && !c->IsHitTrapLoot()) {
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
    if (t == "EnterTrap") c->SetIsMoveInTrap(false);
    if (t == "ExitTrap") c->SetIsExitTrap(false);
    if (t == "Banana" || t == "Puddle" || t == "Wind") c->SetIsHitTrapLoot(false);
}

}  // namespace game
