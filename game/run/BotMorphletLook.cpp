/*
 * Creates a name tag as a child of the bot once, then on every LateUpdate turns it to the camera
 * and applies the glow again to the models.
 */
#include "game/run/BotMorphletLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/duel/HitFlash.h"

namespace game {

void BotMorphletLook::Start() {
    // A tag that is already assigned is kept, so no second one is created.
    if (tag) return;
    engine::GameObject* go = engine::GameObject::Create("BotTag", transform());
    go->transform()->SetLocalPosition({0.f, kTagHeight, 0.f});
    auto* text = go->AddComponent<engine::TextMesh>();
    text->text = "BOT";
    text->color = kColour;
    text->fontSize = 20;
    text->characterSize = 0.9f;
    tag = text;
}

void BotMorphletLook::LateUpdate() {
    // The tag faces the camera, also when the bot turns round at the finish.
    if (engine::TextMesh* text = tag.Get())
        if (const engine::Camera* camera = engine::Camera::main())
            text->transform()->SetRotation(camera->transform()->rotation());
    // Without a child called "Models" the glow goes to the whole object. The colour is scaled by
    // 0.6, so red 0.93 becomes 0.558.
    engine::Transform* models = transform()->Find("Models");
    HitFlash::Glow(models ? models->gameObject() : gameObject(),
                   {kColour.r * kGlow, kColour.g * kGlow, kColour.b * kGlow, 0.f});
}

}  // namespace game
