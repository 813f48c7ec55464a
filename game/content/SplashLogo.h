#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The game's logo on the start-up overlay: the morphlet mascot the game paints itself, with the
// name in gold under it. Built with the overlay, so it shows while the game starts and costs no
// extra time.
engine::GameObject* BuildSplashLogo(engine::Transform* parent);

// Paints the mascot ("splash_mascot") into the texture library, once per process.
void PaintSplashMascot();

}  // namespace game
