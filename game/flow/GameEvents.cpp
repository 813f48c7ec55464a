/*
 * Creates the event hub with both reports already listening, and finds it through the current
 * engine, or null without one.
 */
#include "game/flow/GameEvents.h"

#include "engine/core/Engine.h"
#include "game/flow/LevelReport.h"
#include "game/flow/MetaReport.h"

namespace game {

GameEvents::GameEvents() {
    LevelReport::Listen(*this);
    MetaReport::Listen(*this);
}

GameEvents* GameEvents::Current() {
    return engine::Engine::HasCurrent() ? &engine::Engine::Current().Owned<GameEvents>() : nullptr;
}

}  // namespace game
