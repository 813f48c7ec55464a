/*
 * Shows how far the player and the bot have come in a two-player level, then who crossed first.
 * LateUpdate() checks that a race is on, remembers its start line, turns both z positions into
 * fractions and has Place() move the marks along the lane. The strip gives way to the result
 * banner as soon as there is a first racer.
 */
#include "game/ui/RaceProgressStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/GameFSM.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/run/BotMorphletLook.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/ui/UiController.h"
#include "game/ui/UiWin.h"

namespace game {
namespace {

// Called on every update, so it touches the object only when its state really changes.
void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

bool WinScreenShown(const game::UiController* ui) {
    const UiWin* win = ui ? ui->UiWin.Get() : nullptr;
    return win && win->IsShow();
}

}  // namespace

// From start 0 to finish 200, z = 50 gives 0.25. A finish at a smaller z works too, as both
// differences turn negative. The negated test sends a NaN length to 0 along with a near-zero one,
// before the division.
float RaceProgressStrip::Progress(float z, float startZ, float finishZ) {
    const float length = finishZ - startZ;
    if (!(std::fabs(length) > 1e-3f)) return 0.f;
    return std::clamp((z - startZ) / length, 0.f, 1.f);
}

void RaceProgressStrip::LateUpdate() {
    GameController* level = services->Level();
    const bool race = level && level->numberPlayer == 2;
    MorphletController* player = race ? level->Player() : nullptr;
    MorphletController* bot = race ? level->bot.Get() : nullptr;
    if (!race || !player || !bot || !level->PositionWin) {
        SetShown(strip.Get(), false);
        SetShown(banner.Get(), false);
        // Forgetting the level makes the next race take its start line afresh.
        level_ = nullptr;
        return;
    }
    // Both racers set off from the same line; it is where the player stands when the level is new.
    if (level_.Get() != level) {
        // Sampled once per level; taken again later, it would move with the player and hold the
        // progress at 0.
        level_ = level;
        startZ_ = player->transform()->position().z;
    }
    const GameManager* gm = services->manager.Get();
    // Without a manager or state controller, -1 stands for no state and the strip stays hidden.
    const int state = gm && gm->GameStateController() ? gm->GameStateController()->GetCurrentState() : -1;
    const bool runs = state == int(GameState::IN_GAME) || state == int(GameState::REVIVE);
    const RaceFirst first = BotMorphletRace::FirstAcrossTheLine(*level);
    SetShown(strip.Get(), runs && first == RaceFirst::None);
    const float finishZ = level->PositionWin->position().z;
    Place(playerMark.Get(), Progress(player->transform()->position().z, startZ_, finishZ));
    Place(botMark.Get(), Progress(bot->transform()->position().z, startZ_, finishZ));
    // The win screen's heading says it when the player won; otherwise the word stays up.
    ShowResult(WinScreenShown(services->ui.Get()) ? RaceFirst::None : first);
}

void RaceProgressStrip::Place(engine::RectTransform* mark, float progress) {
    const engine::RectTransform* track = lane.Get();
    if (!mark || !track) return;
    const float width = track->size().x;
    // Offsets are measured from the lane's middle: on a lane 400 wide, progress 0 gives -200, 0.25
    // gives -100 and 1 gives 200. The mark's height is kept.
    mark->SetAnchoredPosition({(progress - 0.5f) * width, mark->anchoredPosition().y});
}

void RaceProgressStrip::ShowResult(RaceFirst first) {
    SetShown(banner.Get(), first != RaceFirst::None);
    if (first == RaceFirst::None) return;
    if (engine::Text* label = txtResult.Get()) {
        const std::string text = BotMorphletRace::ResultText(first);
        if (label->text != text) label->text = text;
        label->color =
            first == RaceFirst::Bot ? BotMorphletLook::kColour : engine::Color{1.f, 0.84f, 0.3f, 1.f};
    }
}

}  // namespace game
