#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/common/Prefab.h"

namespace game {

// Shared asset lists of the game scene; also the parent of pooled objects.
class PrefabStorage : public engine::Component {
public:
    static PrefabStorage* Instance();

    std::vector<engine::SpritePtr> BG;                             // lobby backgrounds
    std::vector<std::shared_ptr<engine::Texture2D>> textures_map;  // track ground textures
    std::vector<PrefabRef> Pets;                                   // pet templates
    std::vector<PrefabRef> Hats;                                   // hat templates, worn by the runner

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Handle<PrefabStorage> instance_;
};

}  // namespace game
