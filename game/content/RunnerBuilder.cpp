/*
 * Assembles the racers of a level and the skin component their models wear. One template creates
 * what the player and the bot share and wires controller, mover and looter to each other; the two
 * public builders then add what differs. The player also gets a skin, a death burst and a fall
 * component, the bot its flag and the data its mover reads. Forms are created in TypeMorphlet
 * order under a node called "Models", and later steps depend on both that order and that name.
 */
#include "game/content/RunnerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ContentKit.h"
#include "game/content/FormModelBuilder.h"
#include "game/data/DataGame.h"
#include "game/data/GameConfig.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/BotMorphletController.h"
#include "game/run/BotMorphletMover.h"
#include "game/run/DeathBurst.h"
#include "game/run/MorphletCollider.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletLooter.h"
#include "game/run/MorphletMover.h"
#include "game/run/RunnerFall.h"
#include "game/run/RunnerLook.h"
#include "game/run/SkinCharacterController.h"
#include "game/run/Tags.h"

namespace game {
namespace {

// The runner's own trigger: about its body, standing on the runner's position.
constexpr engine::Vector3 kBodySize{1.2f, 2.f, 1.2f};
// Half the height of 2, so the box reaches from the runner's feet at 0 up to 2.
constexpr engine::Vector3 kBodyCenter{0.f, 1.f, 0.f};
// The punch reaches a wall or an enemy standing just past a trap's entry trigger.
constexpr engine::Vector3 kHandSize{4.f, 3.f, 5.f};
// With a depth of 5 the box covers 0.5 to 5.5 ahead of the runner, and 2 to either side.
constexpr engine::Vector3 kHandCenter{0.f, 1.f, 3.f};

// Keeps the concrete types, so a caller can set fields that only its own controller or mover has,
// as BuildBot does with `dataGame`, without a cast.
template <typename Controller, typename Mover>
struct Racer {
    Controller* controller;
    Mover* mover;
};

// The parts every racer has: forms, mover, looter, trigger collider, kinematic body, punching
// collider and effects. `Controller` and `Mover` are the player's classes or the bot's.
template <typename Controller, typename Mover>
Racer<Controller, Mover> BuildRacer(const char* name, const char* tag, engine::Transform* parent,
                                    engine::Vector3 position, const std::shared_ptr<GameConfig>& config,
                                    engine::Transform* blockL, engine::Transform* blockR,
                                    const ServicesRef& services) {
    // The controller is added before the mover and the looter because both need a pointer to it;
    // it then gets pointers back to them. Everything hangs under this one object, so moving it
    // carries models, colliders and effects together.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->tag = tag;
    go->transform()->SetPosition(position);
    auto* runner = go->AddComponent<Controller>();
    runner->gameConfig = config;
    runner->services = services;
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Kinematic and free of gravity, so the body takes part in trigger contacts without forces or
    // falling moving it; its position is left to the game's code.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);

    auto* mover = go->AddComponent<Mover>();
    mover->morphletController = runner;
    mover->services = services;
    mover->BlockL = blockL;
    mover->BlockR = blockR;
    runner->morphletMover = mover;

    auto* looter = go->AddComponent<MorphletLooter>();
    looter->morphletController = runner;
    runner->morphletLooter = looter;

    engine::GameObject* models = content::Node("Models", go->transform());
    // The loop index is the enum value, and it is also the form's child index under "Models".
    // AddSkin reads child i as form i, so nothing may be inserted before or between the forms.
    // Only form 0 gets a true `form == 0` argument.
    for (int form = 0; form < kTypeMorphletCount; ++form) {
        BaseMorphlet* model = BuildFormModel(TypeMorphlet(form), models->transform(), form == 0, true);
        runner->morphletDict.push_back({TypeMorphlet(form), model, engine::Vector3::zero()});
    }
    auto* look = models->AddComponent<RunnerLook>();
    look->runner = runner;
    look->fighterGear = BuildFighterGear(models->transform());
    // Scales the looks alone: the trigger, the punch box and the effects are siblings of "Models",
    // so their sizes and offsets stay as written.
    models->transform()->SetLocalScale(engine::Vector3::one() * look->visualScale);

    engine::GameObject* trigger = content::Node("Collider", go->transform());
    content::TriggerBox(trigger, tag, kBodySize, kBodyCenter);
    trigger->AddComponent<MorphletCollider>()->morphletController = runner;

    engine::GameObject* hand = content::Node(Tags::RIGHT_HAND, go->transform());
    runner->attackCollider = content::TriggerBox(hand, Tags::RIGHT_HAND, kHandSize, kHandCenter);
    // Switched off until a punch, or the box would register contacts all along the run.
    hand->SetActive(false);

    auto effect = [&](const char* fxName, const char* colour, engine::Vector3 at) {
        return content::Effect(fxName, go->transform(), at, content::Hex(colour), 24)->gameObject();
    };
    runner->effectTransfigure = effect("FxTransfigure", "#FFF2A0", {0.f, 2.f, 0.f});
    runner->effectHit = effect("FxHit", "#FF5030", {0.f, 2.f, 1.f});
    runner->effectRevial = effect("FxRevival", "#80FFB0", {0.f, 0.5f, 0.f});
    looter->FxSword =
        content::Effect("FxSword", go->transform(), {1.6f, 2.4f, 0.f}, content::Hex("#D0E0FF"), 8, true);
    looter->FxSlow =
        content::Effect("FxSlow", go->transform(), {0.f, 4.4f, 0.f}, content::Hex("#8080A0"), 8, true);
    return {runner, mover};
}

// Bright shards and a ground ring, thrown when the runner dies.
void BuildDeathBurst(MorphletController* runner) {
    // Placed under the runner and not under "Models", so the burst is neither scaled by
    // `visualScale` nor hidden together with the models.
    engine::GameObject* fx = content::Node("FxDeath", runner->transform());
    auto* burst = fx->AddComponent<DeathBurst>();
    burst->runner = runner;
    engine::GameObject* shards = content::Node("Shards", fx->transform());
    const char* colours[] = {"#FFFFFF", "#FFD23F", "#FF6B35", "#E0312B"};
    constexpr int kShards = 14;
    // Even shards are spheres and odd ones cubes, and the four colours repeat: shard 5 is a cube
    // in colour 1, "#FFD23F". As both cycles are even, spheres get only colours 0 and 2, cubes
    // only 1 and 3. All start at one point, 1.5 up.
    for (int i = 0; i < kShards; ++i)
        content::Part("Shard", i % 2 ? engine::PrimitiveType::Cube : engine::PrimitiveType::Sphere,
                      shards->transform(), {0.f, 1.5f, 0.f}, {0.5f, 0.5f, 0.5f},
                      content::Hex(colours[i % 4]));
    burst->shards = shards;
    burst->ring = content::Part("Ring", engine::PrimitiveType::Cylinder, fx->transform(), {0.f, 0.1f, 0.f},
                                {1.f, 0.04f, 1.f}, content::Hex("#FFF2C0"));
}

}  // namespace

// Collects the renderers once, at the time of the call, so the form models must already exist
// under `models`; parts added later are not dressed. A null `models` gives null, which covers a
// failed lookup by name.
SkinCharacterController* AddSkin(engine::Transform* models, const ServicesRef& services) {
    if (!models) return nullptr;
    auto* skin = models->gameObject()->AddComponent<SkinCharacterController>();
    skin->services = services;
    // The skin dresses every form's body; horns, eyes and wings keep their colours.
    for (int i = 0; i < models->childCount(); ++i) {
        engine::Transform* form = models->GetChild(i);
        // A part counts as body when its material's colour equals the form's main colour exactly.
        // Giving a horn or an eye that same colour would dress it too, and changing a body part's
        // colour alone would leave it out. Hidden forms are searched as well.
        const engine::Color body = LookOf(TypeMorphlet(i)).main;
        for (engine::MeshRenderer* part :
             form->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (part->sharedMaterial && part->sharedMaterial->color == body) skin->_renderer.push_back(part);
    }
    return skin;
}

MorphletController* BuildRunner(engine::Transform* parent, engine::Vector3 position,
                                const std::shared_ptr<GameConfig>& config, engine::Transform* blockL,
                                engine::Transform* blockR, const ServicesRef& services) {
    auto racer = BuildRacer<MorphletController, MorphletMover>("Morphlet", Tags::PLAYER, parent, position,
                                                               config, blockL, blockR, services);
    MorphletController* runner = racer.controller;
    // Finds the node BuildRacer named "Models"; renaming it there would leave both the skin here
    // and the fall's `models` below without a target.
    runner->skinInGame = AddSkin(runner->transform()->Find("Models"), services);
    BuildDeathBurst(runner);
    auto* fall = runner->gameObject()->AddComponent<RunnerFall>();
    fall->runner = runner;
    fall->services = services;
    fall->models = runner->transform()->Find("Models");
    return runner;
}

BotMorphletController* BuildBot(engine::Transform* parent, engine::Vector3 position,
                                const std::shared_ptr<GameConfig>& config,
                                const std::shared_ptr<DataGame>& dataGame, engine::Transform* blockL,
                                engine::Transform* blockR, const ServicesRef& services) {
    auto bot = BuildRacer<BotMorphletController, BotMorphletMover>("Bot", Tags::BOT, parent, position, config,
                                                                   blockL, blockR, services);
    // Set once BuildRacer has returned, so the flag is not yet in place while the bot's components
    // are being added.
    bot.controller->IsBot = true;
    bot.mover->dataGame = dataGame;
    return bot.controller;
}

}  // namespace game
