// How the screens read to a player: one casing for every button of the game.
#include <string>

#include "GameTestSupport.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game_test {
namespace {

TEST_F(GameTest, EveryButtonOfTheGameReadsInCapitals) {
    BootGame();
    // Captions change while playing ("Try Again!" after a lost race, "Tap To Kill!" in the duel):
    // each keeps its text and is drawn in capitals like every other button.
    int captions = 0;
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true))
        for (engine::Text* label : button->GetComponentsInChildren<engine::Text>(true)) {
            if (label->text.empty()) continue;
            ++captions;
            EXPECT_TRUE(label->upperCase) << button->gameObject()->name << ": \"" << label->text << "\"";
        }
    EXPECT_GT(captions, 20);
}

}  // namespace
}  // namespace game_test
