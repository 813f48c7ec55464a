/*
 * Builds a JSON snapshot of the running game by reading the manager, the loaded scenes and the
 * wallet. Without a manager the result holds the state alone; otherwise keys are added in a fixed
 * order, which ordered_json keeps, and gold and keys are left out when there is no wallet.
 */
#include "game/flow/GameReport.h"

#include "engine/core/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"

namespace game {
namespace {

const char* StateName(const GameManager& gm) {
    const FSMState* state = gm.GameStateController() ? gm.GameStateController()->currentState : nullptr;
    if (!state) return "NONE";
    // An id that matches no enumerator falls out of the switch and also reads as NONE.
    switch (GameState(state->GetId())) {
        case GameState::LOBBY:
            return "LOBBY";
        case GameState::REVIVE:
            return "REVIVE";
        case GameState::IN_GAME:
            return "IN_GAME";
        case GameState::END_GAME:
            return "END_GAME";
    }
    return "NONE";
}

}  // namespace

nlohmann::ordered_json BuildGameReport() {
    nlohmann::ordered_json report;
    GameManager* gm = GameManager::Instance;
    if (!gm) {
        report["state"] = "NONE";
        return report;
    }
    report["state"] = StateName(*gm);
    report["level_loading"] = gm->IsLevelLoading();
    // Stays -1 while no level scene is loaded; the level is looked for at index 1, above the game
    // scene.
    int buildIndex = -1;
    if (engine::SceneManager::sceneCount() > 1)
        if (engine::Scene* level = engine::SceneManager::GetSceneAt(1)) buildIndex = level->buildIndex;
    report["build_index"] = buildIndex;
    const DataLevel& record = gm->DataLevel();
    report["level"] = record.Level();
    report["level_type"] = std::string(LevelTypeName(record.LevelType()));
    report["display_level"] = record.DisplayLevel();
    report["is_key_collected"] = record.IsKeyCollected();
    if (game::PlayerDataManager* store = gm->PlayerDataManager()) {
        report["gold"] = store->GetGold();
        report["keys"] = store->GetKey();
    }
    return report;
}

}  // namespace game
