#pragma once

namespace engine {
class Transform;
}

namespace game {

class LuckyWheel;
class PopupChestKey;
class UISetting;

// The lobby's side screens on the screens' canvas, each inactive until opened.
LuckyWheel* BuildLuckyWheel(engine::Transform* canvas);
PopupChestKey* BuildChestPopup(engine::Transform* canvas);
UISetting* BuildSettings(engine::Transform* canvas);

}  // namespace game
