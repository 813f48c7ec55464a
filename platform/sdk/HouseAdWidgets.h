#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace platform {

// Small builders of the house ads' widgets.
class HouseAdWidgets {
public:
    // Fills its parent.
    static engine::GameObject* Stretch(const std::string& name, engine::Transform* parent);
    static engine::Image* Panel(engine::GameObject* go, engine::Color color);
    // Centred on `anchor` (0..1 of the parent), `size` canvas units.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                               int fontSize, engine::Vector2 anchor, engine::Vector2 size);
    // A dimmed backdrop that takes every press meant for the game, and a light sheet `height` tall
    // along the bottom; returns the sheet.
    static engine::Transform* BottomSheet(engine::Transform* root, float height);
    static engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                                      const std::string& caption, engine::Vector2 anchor,
                                      engine::Vector2 size, engine::Color color);
};

}  // namespace platform
