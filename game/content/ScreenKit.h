#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game::content {

// The palette the screens share: headline gold and dark ink for text on light panels.
inline const engine::Color kGold{1.f, 0.84f, 0.3f, 1.f};
inline const engine::Color kInk{0.16f, 0.18f, 0.26f, 1.f};

// Small pieces the screens are laid out with, on the 1080 × 1920 portrait canvas. Anchors are
// fractions of the parent's rectangle, sizes canvas units.

engine::RectTransform* RectOf(engine::GameObject* go);
// A rectangle centred on `anchor`.
engine::GameObject* UiBox(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 size);
// A rectangle over the whole parent.
engine::GameObject* UiStretch(const std::string& name, engine::Transform* parent);
// An image of a library sprite (an empty name draws the plain colour).
engine::Image* UiImage(engine::GameObject* go, const std::string& sprite,
                       engine::Color color = engine::Color::white(), bool catchesTaps = false);
// An image filled from 0 to 1 (the progress bars and the countdown).
engine::Image* UiFilledImage(engine::GameObject* go, const std::string& sprite, bool vertical,
                             engine::Color color = engine::Color::white());
// A centred label that lets taps through.
engine::Text* UiLabel(engine::GameObject* go, const std::string& text, int size,
                      engine::Color color = engine::Color::white());
// A button on a sprite with its caption as first child "Text", drawn in capitals.
engine::Button* UiButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                         engine::Vector2 anchor, engine::Vector2 size, const std::string& sprite,
                         int fontSize = 64);
// The caption of a button made by UiButton.
engine::Text* CaptionOf(engine::Button* button);
// A full-screen dimmer that also swallows every tap meant for what lies behind.
engine::Image* UiDimmer(engine::GameObject* go, float alpha);

}  // namespace game::content
