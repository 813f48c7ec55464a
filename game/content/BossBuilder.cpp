/*
 * Assembles a boss from primitives and returns it wired to its level. The root carries the
 * rigidbody, collider and BossControll; below it are a turned Model node with one inactive body
 * per look, the fist trigger, the hit spark and the hit particles. The root itself is not turned,
 * so parts meant for the runner's side sit at negative z, while parts under Model are laid out
 * facing +z. The bodies share one animator controller. Switching a body, the fist or the spark on
 * is left to the code that runs the fight.
 */
#include "game/content/BossBuilder.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ContentKit.h"
#include "game/duel/BossControll.h"
#include "game/duel/HitFlash.h"
#include "game/duel/HitSpark.h"
#include "game/run/BaseEnemy.h"
#include "game/run/GameController.h"
#include "game/run/Tags.h"

namespace game {
namespace {

using content::Hex;
using engine::PrimitiveType;
using engine::Vector3;

struct BossPiece {
    PrimitiveType type;
    Vector3 position;
    Vector3 scale;
    // Chooses between the two colours of the look: true takes accent, false takes main.
    bool accent;
};

struct BossLook {
    const char* name;
    engine::Color main;
    engine::Color accent;
    std::vector<BossPiece> pieces;  // model units: stands on y = 0, about 4 tall, faces +z
};

std::vector<BossLook> Looks() {
    using P = PrimitiveType;
    // The order here becomes the order of boss->hero, so inserting a look shifts the index of
    // those after it. Heights are piece centres: the Brute's feet, at 0.4 and 0.8 tall, stand on 0
    // and end at 0.8, where the trunk, at 1.9 and 2.2 tall, begins.
    return {
        {"Brute",
         Hex("#A3322B"),
         Hex("#2A1A18"),
         {{P::Cube, {0, 1.9f, 0}, {2.4f, 2.2f, 1.6f}, false},
          {P::Cube, {0, 3.5f, 0.1f}, {1.2f, 1.f, 1.1f}, false},
          {P::Cube, {-0.45f, 4.15f, 0.1f}, {0.2f, 0.5f, 0.2f}, true},
          {P::Cube, {0.45f, 4.15f, 0.1f}, {0.2f, 0.5f, 0.2f}, true},
          {P::Cube, {-1.55f, 2.f, 0.3f}, {0.7f, 1.8f, 0.7f}, true},
          {P::Cube, {1.55f, 2.f, 0.3f}, {0.7f, 1.8f, 0.7f}, true},
          {P::Cube, {-0.6f, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, true},
          {P::Cube, {0.6f, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, true}}},
        {"Golem",
         Hex("#7D8790"),
         Hex("#5CE1E6"),
         {{P::Sphere, {0, 1.3f, 0}, {2.4f, 2.2f, 2.f}, false},
          {P::Sphere, {0, 3.f, 0}, {1.6f, 1.5f, 1.5f}, false},
          {P::Sphere, {-0.3f, 3.1f, 0.7f}, {0.3f, 0.3f, 0.2f}, true},
          {P::Sphere, {0.3f, 3.1f, 0.7f}, {0.3f, 0.3f, 0.2f}, true},
          {P::Sphere, {-1.6f, 2.f, 0.2f}, {1.1f, 1.1f, 1.1f}, false},
          {P::Sphere, {1.6f, 2.f, 0.2f}, {1.1f, 1.1f, 1.1f}, false}}},
        {"Thorn King",
         Hex("#2F7D3A"),
         Hex("#E8D04A"),
         {{P::Cylinder, {0, 1.8f, 0}, {1.6f, 1.8f, 1.6f}, false},
          {P::Cylinder, {-1.3f, 2.4f, 0}, {0.5f, 0.8f, 0.5f}, false},
          {P::Cylinder, {1.3f, 2.4f, 0}, {0.5f, 0.8f, 0.5f}, false},
          {P::Cube, {0, 3.9f, 0}, {1.2f, 0.5f, 1.2f}, true},
          {P::Cube, {-0.4f, 4.3f, 0}, {0.25f, 0.4f, 0.25f}, true},
          {P::Cube, {0.4f, 4.3f, 0}, {0.25f, 0.4f, 0.25f}, true},
          {P::Sphere, {0, 2.2f, 0.8f}, {0.5f, 0.3f, 0.2f}, true}}},
    };
}

BaseEnemy* BuildModel(const BossLook& look, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(look.name, parent);
    int i = 0;
    for (const BossPiece& piece : look.pieces)
        content::Part("Part" + std::to_string(i++), piece.type, go->transform(), piece.position, piece.scale,
                      piece.accent ? look.accent : look.main);
    auto* enemy = go->AddComponent<BaseEnemy>();
    enemy->animator = go->AddComponent<engine::Animator>(SharedBossController());
    // Every look is built in advance but left inactive, so the models do not show on top of one
    // another before one is chosen.
    go->SetActive(false);
    return enemy;
}

// The body reaches from just above the ground to the head; it flies without touching the ground.
constexpr Vector3 kBodySize{2.8f, 4.f, 2.f * BossLayout::kBodyHalfDepth};
constexpr Vector3 kBodyCenter{0.f, 2.1f, 0.f};
// The fist covers the runner standing on the duel spot.
constexpr Vector3 kFistSize{2.5f, 2.5f, 2.5f};
// The trigger's centre stops 0.5 short of the duel spot, and its half depth is 1.25. It therefore
// reaches from 1.75 before the spot to 0.75 beyond it.
constexpr float kFistReach = BossLayout::kFromDuelSpot - 0.5f;

}  // namespace

const engine::AnimatorControllerPtr& SharedBossController() {
    // Built on the first call and then reused by every boss model, so a state changed at runtime
    // would change for all of them.
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Boss");
        c->AddTriggeredState("Idle", 1.2f, true);
        // Attack and TakeDamage name Idle as the state to go on to, so a blow needs no extra
        // trigger to end it. Die names none, and so does not lead back to Idle.
        c->AddTriggeredState("Attack", 0.5f, false, "Idle");
        c->AddTriggeredState("TakeDamage", 0.3f, false, "Idle");
        c->AddTriggeredState("Fly", 0.8f, true);
        c->AddTriggeredState("Die", 1.f, false);
        c->SetDefaultState("Idle");
        return c;
    }();
    return controller;
}

BossControll* BuildBoss(engine::Transform* parent, Vector3 position, int numberPlayer,
                        GameController* level) {
    engine::GameObject* go = engine::GameObject::Create("Boss", parent);
    go->tag = Tags::BOSS;
    go->transform()->SetPosition(position);

    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(BossLayout::kMass);
    body->SetDrag(BossLayout::kDrag);
    // The height is held twice over: gravity is off and the y position is frozen. Pushes can then
    // move the boss only along the ground, and the frozen rotation keeps a hit from tipping it
    // over.
    body->SetUseGravity(false);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionY);
    go->AddComponent<engine::BoxCollider>(kBodySize, kBodyCenter);

    auto* boss = go->AddComponent<BossControll>();
    boss->_rigidbody = body;
    boss->GameController = level;
    // A boss can be built without a level; its services then stay as BossControll sets them up.
    if (level) boss->services = level->services;
    boss->numberPlayer = numberPlayer;

    // First child: the models, turned to face the runner.
    engine::GameObject* model = content::Node("Model", go->transform());
    // The looks face +z, so half a turn points them to the root's -z. Only this node turns, which
    // leaves the offsets of the collider, fist and effects in the root's own axes.
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 180.f, 0.f));
    for (const BossLook& look : Looks())
        boss->hero.push_back(BuildModel(look, model->transform()));
    // Hips hangs under Model, not under one of the looks, so it stays valid whichever body is
    // active.
    boss->Hips = content::Node("Hips", model->transform(), {0.f, 2.f, 0.f})->transform();
    go->AddComponent<HitFlash>()->model = model;

    // The same constant serves as node name and tag, so code that looks for either finds the fist.
    engine::GameObject* fist =
        content::Node(Tags::BOSS_RIGHT_HAND, go->transform(), {0.f, 1.5f, -kFistReach});
    boss->bossAttackCollider = content::TriggerBox(fist, Tags::BOSS_RIGHT_HAND, kFistSize);
    // The trigger starts switched off; otherwise the fist would already cover the duel spot before
    // an attack begins.
    fist->SetActive(false);

    engine::GameObject* spark = content::Node("HitSpark", go->transform(), {1.f, 2.9f, -1.4f});
    auto* burst = spark->AddComponent<engine::SpriteRenderer>();
    burst->sprite = engine::SpriteLibrary::Get("fx_hit_spark");
    // Raises the burst above sprites of a lower sorting order, so the flash is not hidden behind
    // them.
    burst->sortingOrder = 10;
    spark->SetActive(false);
    go->AddComponent<HitSpark>()->burst = burst;

    // Placed on the runner's side, near chest height. BossControll keeps the game object and not
    // the particle component.
    boss->effectHit =
        content::Effect("FxHit", go->transform(), {0.f, 2.5f, -1.2f}, Hex("#FFE070"), 24)->gameObject();
    return boss;
}

}  // namespace game
