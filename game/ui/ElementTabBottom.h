/*
 * Switches a page dot between two sprites and tells from the sprite shown whether it marks the
 * current page.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

// A page dot under a shop tab.
class ElementTabBottom : public engine::Component {
public:
    engine::Handle<engine::Image> imgIcon;
    std::vector<engine::SpritePtr> listSprTab;  // 0 current page, 1 other page

    void Setup(bool isActiveTab) {
        const size_t index = isActiveTab ? 0 : 1;
        // When the list is too short for the wanted state, the dot keeps the sprite it has.
        if (engine::Image* image = imgIcon.Get(); image && index < listSprTab.size())
            image->sprite = listSprTab[index];
    }
    bool IsCurrent() const {
        const engine::Image* image = imgIcon.Get();
        return image && !listSprTab.empty() && image->sprite == listSprTab[0];
    }
};

}  // namespace game
