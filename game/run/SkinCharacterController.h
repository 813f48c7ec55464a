#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "game/flow/GameServices.h"
#include "game/flow/TypeEquipment.h"

namespace game {

struct DataTextureSkin;

// Puts a skin texture on a model's body renderers through their property blocks, so the shared
// materials stay shared and a change allocates nothing once the block exists.
class SkinCharacterController : public engine::Component {
public:
    static constexpr int MAIN_COLOR_ID = engine::ShaderProperty::Color;
    static constexpr int MAIN_TEXTURE_ID = engine::ShaderProperty::MainTex;

    engine::Handle<engine::Animator> animatorShop;  // the shop's preview model only
    ServicesRef services;
    bool canPlayAnim = false;
    std::vector<engine::Handle<engine::Renderer>> _renderer;  // the body renderers that take the skin

    const std::vector<engine::Handle<engine::Renderer>>& Renderer() const { return _renderer; }
    // The game manager's skin table.
    const game::DataTextureSkin* DataTextureSkin() const;

    // Shows the equipped skin.
    void Init();
    // Shows skin `id` when `type` is SKIN; other kinds change nothing.
    void ChangeSkin(TypeEquipment type, int id);
    // The skin shown now, -1 before the first.
    int ShownSkin() const { return shownSkin_; }

private:
    void InitSkin();
    void ChangeSkin(int id);

    std::unique_ptr<engine::MaterialPropertyBlock> blockMaterialBodyRenderer;
    int shownSkin_ = -1;
};

}  // namespace game
