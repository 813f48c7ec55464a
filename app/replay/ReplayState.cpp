/*
 * Takes a snapshot of the running game as a list of named text values, so that two runs can be
 * compared at the same frame. It starts from the global game manager and goes down to the level
 * and its player, leaving out whatever does not exist yet, then adds the state of both random
 * generators.
 */
#include "app/replay/ReplayState.h"

#include <fmt/format.h>

#include "engine/core/Hash.h"
#include "engine/core/Random.h"
#include "game/common/CosmeticRandom.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameManager.h"
#include "game/flow/Profile.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace app {

namespace {

// Names rather than numbers keep a checkpoint's meaning when the enum is reordered. A value
// outside the four cases gives "?".
const char* StateName(game::GameState state) {
    switch (state) {
        case game::GameState::LOBBY:
            return "LOBBY";
        case game::GameState::REVIVE:
            return "REVIVE";
        case game::GameState::IN_GAME:
            return "IN_GAME";
        case game::GameState::END_GAME:
            return "END_GAME";
    }
    return "?";
}

}  // namespace

// The number of values depends on the moment: without a player there is no form, x or z, and
// without a manager only the two random entries remain. Their order is fixed.
ReplayCheckpoint ReplayState::Capture(int64_t frame) {
    ReplayCheckpoint c;
    c.frame = frame;
    auto add = [&c](const char* name, std::string value) { c.values.emplace_back(name, std::move(value)); };
    const game::GameManager* manager = game::GameManager::Instance;
    if (manager && manager->GameStateController())
        add("screen", StateName(manager->GameStateController()->CurrentGameState()));
    if (manager) add("level", std::to_string(manager->DataLevel().DisplayLevel()));
    if (manager && manager->Profile()) {
        add("gold", std::to_string(manager->Profile()->GetGold()));
        add("keys", std::to_string(manager->Profile()->GetKey()));
    }
    const game::GameController* level = manager ? manager->CurrentLevelManager() : nullptr;
    if (const game::MorphletController* runner = level ? level->Player() : nullptr) {
        const engine::Vector3 p = runner->transform()->position();
        add("form", game::TypeMorphletName(runner->CurrentTypeMorphlet()));
        // Exact bits, so the smallest drift shows; readable enough to see which way it went.
        add("x", fmt::format("{:.9g}", p.x));
        add("z", fmt::format("{:.9g}", p.z));
    }
    // Hashes of the generators' states can reveal one extra or missing draw before it has moved
    // anything on screen.
    add("random", fmt::format("{:016x}", engine::GeneratorStateHash(engine::Random::generator())));
    add("cosmetic", game::CosmeticRandom::StateHash());
    return c;
}

}  // namespace app
