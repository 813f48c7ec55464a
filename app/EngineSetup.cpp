#include "app/EngineSetup.h"

#include "engine/core/Engine.h"

namespace app {

void InstallEngineModules(engine::Engine& /*engine*/) {}

}  // namespace app
