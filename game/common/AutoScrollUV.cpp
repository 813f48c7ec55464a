/*
 * Start picks up the material's current texture offset, and Update adds to that running value and
 * writes it back; without a material both do nothing.
 */
#include "game/common/AutoScrollUV.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/common/MaterialSlot.h"

namespace game {

void AutoScrollUV::Start() {
    if (engine::Material* m = MaterialSlot(*this, targetMaterialSlot)) offset_ = m->GetTextureOffset(propertyName);
}

void AutoScrollUV::Update() {
    engine::Material* m = MaterialSlot(*this, targetMaterialSlot);
    if (!m) return;
    offset_ += scrollSpeed * engine::Time::deltaTime;
    m->SetTextureOffset(propertyName, offset_);
}

}  // namespace game
