#include "engine/core/ProcessState.h"

#include <cassert>

#include "engine/assets/DataAssets.h"
#include "engine/assets/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/Application.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void ResetProcessState() {
    assert(!Engine::HasCurrent() && "reset the process state between engines, not under one");
    DataAssets::Clear();
    Settings::Clear();
    Application::SetReachabilityOverride(nullptr);
    Application::SetForcedOffline(false);
    Time::Reset();
    VideoPlayer::SetDecodeFrames(true);
}

}  // namespace engine
