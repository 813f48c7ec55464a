// How the screens read to a player: one casing for every button of the game.
#include <cctype>
#include <string>

#include "GameTestSupport.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UiLose.h"

namespace game_test {
namespace {

bool ReadsInCapitals(const engine::Text& label) {
    if (label.upperCase) return true;
    for (char c : label.text)
        if (std::islower(static_cast<unsigned char>(c))) return false;
    return true;
}

TEST_F(GameTest, EveryButtonOfTheGameReadsInCapitals) {
    BootGame();
    // The race-lost retry text keeps its own casing and is still drawn like every other button.
    for (game::UiLose* lose : engine::FindObjectsOfType<game::UiLose>(true))
        lose->SetWhenLoseEndGame();
    int captions = 0;
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true))
        for (engine::Text* label : button->GetComponentsInChildren<engine::Text>(true)) {
            if (label->text.empty()) continue;
            ++captions;
            EXPECT_TRUE(ReadsInCapitals(*label))
                << button->gameObject()->name << ": \"" << label->text << "\"";
        }
    EXPECT_GT(captions, 20);
}

}  // namespace
}  // namespace game_test
