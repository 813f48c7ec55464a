#pragma once

#include "game/services/RewardedAdRequest.h"

namespace game {

// What the screens show around a rewarded request: "No Video!" and "No Internet!" in the message
// popup, and the waiting popup (empty text, the pattern's time limit) while a polled request runs.
RewardAdPrompts ScreenAdPrompts();

}  // namespace game
