// The run's own looks in the window: the pictures of the traps and forms are ready before the run
// needs them, and a speed-up brings streaks at the screen's edges.
#include <cmath>
#include <string>

#include "engine/core/Find.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLibrary.h"
#include "game/flow/GameState.h"
#include "game/pilot/AutoPilot.h"
#include "game/run/MorphletController.h"
#include "game/run/SpeedLines.h"
#include "game/run/TrapAbility.h"
#include "window/GameWindowScenario.h"

namespace {

using engine::Vector2;

class RunLooksWindowTest : public window_scenario::GameWindowScenario {
protected:
    void SetUp() override {
        RunScenario::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow());
        SpendTodaysSpins();
        BootGame();
        game::AutoPilot::Install(*finger_, {1.f, seed_});
    }
};

// Painting a badge takes milliseconds; the level's build paints them all in a window, so the
// run's frames (and the lose screen's cue) find them ready.
TEST_F(RunLooksWindowTest, TheBadgesAndFormPicturesArePaintedWithTheLevel) {
    ASSERT_TRUE(TickUntil([&] { return State() == game::GameState::LOBBY; }, 10.f));
    std::vector<std::string> names;
    for (int t = 1; t < game::kTypeTrapCount; ++t)
        names.push_back(game::TrapAbility::IconName(game::TypeTrap(t)));
    for (int f = 0; f < game::kTypeMorphletCount; ++f)
        names.push_back(game::TrapAbility::FormIconName(game::TypeMorphlet(f)));
    for (const std::string& name : names) {
        ASSERT_TRUE(engine::TextureLibrary::Has(name)) << name;
        EXPECT_TRUE(engine::TextureLibrary::Get(name)->painted()) << name;
    }
}

// A speed-up shows the lines; they keep to the band along the edges, away from the middle where
// the runner and the pads are, and go once the speed-up is over (level 1 runs at the first speed).
TEST_F(RunLooksWindowTest, ASpeedUpDrawsStreaksAlongTheEdgesOnly) {
    ASSERT_TRUE(TickUntil([&] { return State() == game::GameState::IN_GAME; }, 15.f));
    TickSeconds(1.f);
    auto* lines = engine::FindObjectOfType<game::SpeedLines>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->strength(), 0.f) << "lines at the first level's speed";
    EXPECT_FALSE(lines->area->gameObject()->activeSelf());

    Runner().SetSpeedUp();
    TickSeconds(0.6f);
    EXPECT_GT(lines->strength(), 0.8f);
    const platform::FrameImage with = SameMomentAgain();
    lines->SetEnabled(false);  // or it would show them again
    lines->area->gameObject()->SetActive(false);
    const platform::FrameImage without = SameMomentAgain();
    lines->area->gameObject()->SetActive(true);
    lines->SetEnabled(true);

    const Vector2 centre{game::SpeedLines::kCentre.x * float(with.width),
                         game::SpeedLines::kCentre.y * float(with.height)};
    int changed = 0, inMiddle = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const uint8_t *p = with.At(x, y), *q = without.At(x, y);
            // Both pictures are of one moment, so any difference is a streak, however faint.
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 4) continue;
            ++changed;
            // Row 0 of the picture is the top of the screen.
            const Vector2 d{float(x) + 0.5f - centre.x, float(with.height - y) - 0.5f - centre.y};
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            const Vector2 dir{d.x / distance, d.y / distance};
            const float w = 2.f * (dir.x >= 0.f ? float(with.width) - centre.x : centre.x);
            const float h = 2.f * (dir.y >= 0.f ? float(with.height) - centre.y : centre.y);
            inMiddle += distance < 0.5f * game::SpeedLines::EdgeDistance(dir, w, h);
        }
    EXPECT_GT(changed, 1500) << "the streaks barely show";
    EXPECT_EQ(inMiddle, 0) << "streaks over the middle of the screen";

    TickSeconds(3.f);  // the speed-up lasts two seconds
    EXPECT_EQ(lines->strength(), 0.f);
    EXPECT_FALSE(lines->area->gameObject()->activeSelf());
}

}  // namespace
