#pragma once

namespace engine {
class Transform;
}

namespace game {

class UiMainLobby;
class UiTop;

// The lobby on the screens' canvas, and the top bar on its own canvas over the screens.
UiMainLobby* BuildLobby(engine::Transform* canvas);
UiTop* BuildTopBar();

}  // namespace game
