#include <algorithm>
#include <string>

#include "RunScenario.h"
#include "game/run/TrapAbility.h"
#include "game/run/TypeMorphlet.h"
#include "game/ui/RunCues.h"
#include "game/ui/UiLose.h"

namespace run_scenario {
namespace {

using game::TypeMorphlet;
using game::TypeTrap;

class RunCuesScenarioTest : public RunScenario {
protected:
    static game::RunCues& Cues() {
        auto* cues = Manager().UiController()->gameObject()->GetComponentInChildren<game::RunCues>(true);
        EXPECT_NE(cues, nullptr);
        return *cues;
    }
    static game::UiLose& Lose() { return *Manager().UiController()->UiLose.Get(); }
    static bool CueShown() { return Lose().txtCue->gameObject()->activeInHierarchy(); }

    // The form whose name opens the cue, or Egg when none does.
    static TypeMorphlet FormNamedBy(const std::string& cue) {
        for (int form = 1; form < game::kTypeMorphletCount; ++form) {
            const std::string name = game::TypeMorphletDisplayName(TypeMorphlet(form));
            if (cue.rfind(name + " ", 0) == 0) return TypeMorphlet(form);
        }
        return TypeMorphlet::Egg;
    }

    // A drag of `pixels` across the screen, as a player steers.
    void Drag(float pixels) {
        const engine::Vector2 from{float(engine::Screen::width) * 0.5f,
                                   float(engine::Screen::height) * 0.25f};
        input().Press(0, from);
        Tick();
        input().MoveTo(0, from + engine::Vector2{pixels, 0.f});
        Tick();
        input().Release(0);
        Tick();
    }
};

// Level 13 has all five traps: a runner that takes a failing pad dies there, and the lose screen
// names a form of that trap's passing list.
class TrapCueScenarioTest : public RunCuesScenarioTest, public ::testing::WithParamInterface<TypeTrap> {};

TEST_P(TrapCueScenarioTest, ADeathInATrapNamesAFormThatPassesIt) {
    StoreLevel(13);
    BootGame();
    PressPlay();
    game::MapControll* section = SectionWithTrap(GetParam());
    ASSERT_NE(section, nullptr);
    PlayThrough(*section, false);
    ASSERT_TRUE(TickUntil([] { return Lose().IsShow(); }, 20.f));
    EXPECT_EQ(Runner().DeathTrap(), GetParam());
    ASSERT_TRUE(CueShown());
    const std::string cue = Lose().txtCue->text;
    const TypeMorphlet named = FormNamedBy(cue);
    ASSERT_NE(named, TypeMorphlet::Egg) << cue;
    EXPECT_TRUE(Passes(int(named), int(GetParam()))) << cue;
    // The form the section offered on its passing pad is the one named, and pictured beside the
    // badge of the trap.
    EXPECT_EQ(int(named), section->IdTrap1()) << cue;
    for (const auto& [image, sprite] :
         {std::pair{Lose().imgCueForm.Get(), game::TrapAbility::FormIconName(named)},
          std::pair{Lose().imgCueAbility.Get(), game::TrapAbility::IconName(GetParam())}}) {
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->gameObject()->activeInHierarchy()) << sprite;
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_EQ(image->sprite->name, sprite);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTrap, TrapCueScenarioTest,
                         ::testing::Values(TypeTrap::Water, TypeTrap::HighWall, TypeTrap::Wall,
                                           TypeTrap::Abyss, TypeTrap::Enermy),
                         [](const auto& info) { return std::to_string(int(info.param)); });

TEST_F(RunCuesScenarioTest, ADeathOutsideATrapShowsNoCue) {
    BootGame();
    PressPlay();
    Runner().Die();
    ASSERT_TRUE(TickUntil([] { return Lose().IsShow(); }, 5.f));
    EXPECT_EQ(Runner().DeathTrap(), TypeTrap::None);
    EXPECT_FALSE(CueShown());
    EXPECT_FALSE(Lose().imgCueForm->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Lose().imgCueAbility->gameObject()->activeInHierarchy());
}

TEST_F(RunCuesScenarioTest, TheFirstLevelShowsTheSteerHintUntilTheFirstDrag) {
    BootGame();
    EXPECT_FALSE(Cues().IsHintShown());  // not in the lobby
    PressPlay();
    Tick(5);
    ASSERT_TRUE(Cues().IsHintShown());
    // A finger that rests is no steer.
    input().Press(0, {100.f, 100.f});
    Tick(3);
    input().Release(0);
    Tick();
    EXPECT_TRUE(Cues().IsHintShown());
    Drag(40.f);
    EXPECT_FALSE(Cues().IsHintShown());
    TickSeconds(2.f);
    EXPECT_FALSE(Cues().IsHintShown());
}

TEST_F(RunCuesScenarioTest, LaterLevelsShowNoSteerHint) {
    StoreLevel(2);
    BootGame();
    PressPlay();
    Tick(5);
    EXPECT_FALSE(Cues().IsHintShown());
}

TEST_F(RunCuesScenarioTest, ANewFormShowsItsNameForAMoment) {
    BootGame();
    PressPlay();
    Tick(5);
    EXPECT_FALSE(Cues().IsFormNameShown());
    game::MapControll* first = Sections().front();
    const float x = PadX(*first, true);
    ASSERT_TRUE(TickUntil(
        [&] {
            SteerFrame(x);
            return Runner().CurrentTypeMorphlet() != TypeMorphlet::Egg;
        },
        20.f));
    LiftFinger();
    Tick();
    ASSERT_TRUE(Cues().IsFormNameShown());
    const TypeMorphlet picked = Runner().CurrentTypeMorphlet();
    EXPECT_EQ(Cues().FormNameText(), game::TypeMorphletDisplayName(picked));
    TickSeconds(game::RunCues::kNameTime + 0.1f);
    EXPECT_FALSE(Cues().IsFormNameShown());

    // Through the trap: at the end of the pass the runner is an Egg again, or still the form that
    // broke through (a wall's), which is no news either way.
    const float beyond = first->transform()->position().z + 90.f;
    ASSERT_TRUE(TickUntil([&] { return RunnerPosition().z > beyond || Level().isEndGame; }, 20.f));
    ASSERT_FALSE(Level().isEndGame);
    const TypeMorphlet after = Runner().CurrentTypeMorphlet();
    ASSERT_TRUE(after == TypeMorphlet::Egg || after == picked) << int(after);
    EXPECT_FALSE(Cues().IsFormNameShown());
}

// What was said before a death (the new form's name, the steering hint) is gone over it, and the
// name at its largest stays inside the screen.
TEST_F(RunCuesScenarioTest, ADeathClearsTheNameAndTheHint) {
    BootGame();
    PressPlay();
    game::MapControll* first = Sections().front();
    const float padZ = first->LootParent->transform()->position().z;
    ASSERT_TRUE(TickUntil([&] { return RunnerPosition().z > padZ + 1.f; }, 20.f));
    ASSERT_TRUE(Cues().IsFormNameShown());
    const auto* panel = dynamic_cast<const engine::RectTransform*>(Cues().formNamePanel->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(panel->sizeDelta().x * (1.f + game::RunCues::kNamePopGrowth), 1080.f);
    Runner().Die();
    Tick();
    EXPECT_FALSE(Cues().IsFormNameShown());
    EXPECT_FALSE(Cues().IsHintShown());
    TickSeconds(1.f);
    EXPECT_FALSE(Cues().IsHintShown());
}

}  // namespace
}  // namespace run_scenario
