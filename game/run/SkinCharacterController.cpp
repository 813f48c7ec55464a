/*
 * Looks up a skin's texture by id and sets it on the body renderers through one reused property
 * block. Init takes the id from the player's store, or 0 without a store.
 */
#include "game/run/SkinCharacterController.h"

#include "game/data/DataTextureSkin.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"

namespace game {

const game::DataTextureSkin* SkinCharacterController::DataTextureSkin() const {
    return services->skins.get();
}

void SkinCharacterController::Init() {
    InitSkin();
}

void SkinCharacterController::InitSkin() {
    PlayerDataManager* store = services->store.Get();
    int id = store ? store->GetIdEquipSkin(TypeEquipment::SKIN) : 0;
    // Only a store can return -1 here, so it is not null below. Skin 0 is written back as
    // equipped.
    if (id == -1) {
        id = 0;
        store->SetIdEquipSkin(TypeEquipment::SKIN, id);
    }
    ChangeSkin(id);
}

void SkinCharacterController::ChangeSkin(TypeEquipment type, int id) {
    if (type == TypeEquipment::SKIN) ChangeSkin(id);
}

void SkinCharacterController::ChangeSkin(int id) {
    if (!blockMaterialBodyRenderer)
        blockMaterialBodyRenderer = std::make_unique<engine::MaterialPropertyBlock>();
    // This and the returns below leave shownSkin_ as it was, so it names the last skin applied.
    if (_renderer.empty()) return;
    const game::DataTextureSkin* table = DataTextureSkin();
    if (!table) return;
    auto texture = table->dictTextureSkin.find(id);
    if (texture == table->dictTextureSkin.end()) {
        table->TextureOf(id);  // logs the missing id
        return;
    }
    engine::MaterialPropertyBlock& block = *blockMaterialBodyRenderer;
    for (const auto& handle : _renderer) {
        engine::Renderer* renderer = handle.Get();
        if (!renderer) continue;
        // Reading the renderer's block first keeps its other overrides when the block is set back.
        renderer->GetPropertyBlock(block);
        block.SetTexture(MAIN_TEXTURE_ID, texture->second);
        renderer->SetPropertyBlock(block);
    }
    shownSkin_ = id;
}

}  // namespace game
