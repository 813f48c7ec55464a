/*
 * Entering the end state reads the result from the level itself, opens the matching screen and
 * logs it with the display level. Any result other than a win or a loss opens and logs nothing.
 */
#include "game/flow/EndgameAction.h"

#include "engine/core/Debug.h"
#include "game/flow/Constants.h"
#include "game/flow/GameManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/services/Analytics.h"
#include "game/ui/UiController.h"

namespace game {

void EndgameAction::OnEnter() {
    GameController* level = gameManager->CurrentLevelManager();
    if (!level) {
        engine::Debug::LogWarning("EndgameAction: no level controller");
        return;
    }
    const LevelResult result = level->result;
    int gold = 0;
    if (result == LevelResult::Win) {
        MorphletController* runner = level->Player();
        // A runner who collected 35 gold yields 135; without a runner the win still yields 100.
        gold = (runner ? runner->GetGoldCollect() : 0) + Constants::GOLD_WIN;
    }
    UiController* ui = gameManager->UiController();
    const int displayLevel = gameManager->DataLevel().DisplayLevel();
    if (result == LevelResult::Lose) {
        if (ui) ui->OpenUiLose();
        Analytics::LogEndGameLose(displayLevel);
    }
    if (result == LevelResult::Win) {
        if (ui) ui->OpenUiWin(gold);
        Analytics::LogEndGameWin(displayLevel);
    }
}

}  // namespace game
