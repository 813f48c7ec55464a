/*
 * Returns process-wide engine state to its starting values by calling the resets of the modules
 * that hold it.
 */
#include "engine/core/ProcessState.h"

#include "engine/assets/DataAssets.h"
#include "engine/assets/Settings.h"
#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void ResetProcessState() {
    ENGINE_CHECK(!Engine::HasCurrent(), "reset the process state between engines, not under one");
    DataAssets::Clear();
    Settings::Clear();
    Application::Reset();
    Time::Reset();
    VideoPlayer::SetDecodeFrames(true);
    Debug::Reset();
    RenderSettings::Reset();
    Random::InitState(Random::kDefaultSeed);
    // Reorders the free slots alone; objects still alive keep theirs, so numbering starts from the
    // bottom again only once they are gone.
    ObjectRegistry::Rewind();
}

}  // namespace engine
