/*
 * Drives the runner of the booted first level through pads, a checkpoint, trap entries, a win and
 * a death, and checks its state, the level's result and the level report. Contact stands in for a
 * physical overlap by handing a collider straight to the runner's MorphletCollider, so a test
 * decides what is touched and when. Time moves on only through Tick and TickSeconds once SetUp has
 * started the level. What a model plays is read from its animator's trigger log, which some tests
 * clear first to see just the stretch they are about.
 */
#include <algorithm>

#include "RunTestSupport.h"
#include "engine/core/Time.h"
#include "game/common/SoundManager.h"
#include "game/content/ContentKit.h"
#include "game/duel/PieceWallControll.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/CameraController.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletCollider.h"

namespace game_test {
namespace {

using game::MorphletState;
using game::TypeMorphlet;
using game::TypeTrap;

// The booted game's first level with its runner running.
class RunControllerTest : public RunTest {
protected:
    // The order matters: the base fixture, then the boot, then the start of the level that the
    // boot has loaded. If the ASSERT fails, GoogleTest skips the test body, so no test runs
    // without a level.
    void SetUp() override {
        RunTest::SetUp();
        BootGame();
        ASSERT_NE(Manager().CurrentLevelManager(), nullptr);
        Manager().StartCurrentLevel();
        Tick();
    }
    // The nearest section, entered through its "SetMap" trigger as the runner enters it.
    game::MapControll& EnterFirstSection() {
        // The runner heads for greater z, so the section with the smallest z is the next one. This
        // relies on MapParent holding at least one section and nothing but sections.
        game::MapControll* nearest = nullptr;
        for (engine::GameObject* child : Level().MapParent->children()) {
            auto* m = child->GetComponent<game::MapControll>();
            if (!nearest || m->transform()->position().z < nearest->transform()->position().z) nearest = m;
        }
        Contact(nearest->gameObject());
        return *nearest;
    }
    // Calls the trigger handler directly, so the distance between the runner and the other object
    // plays no part.
    void Contact(engine::GameObject* other) {
        Runner().GetComponentInChildren<game::MorphletCollider>()->OnTriggerEnter(
            other->GetComponent<engine::Collider>());
    }
    // Returns the first active visual, the form that the pad offers, or null once everything on
    // the pad is hidden, as after the runner has taken it.
    static engine::GameObject* VisibleVisual(engine::GameObject* pad) {
        for (engine::GameObject* v : pad->children())
            if (v->activeSelf()) return v;
        return nullptr;
    }
    // Names come oldest first, so back() is the latest trigger. The log belongs to the animator of
    // the form worn at the time of the call.
    static std::vector<std::string> Triggers(const game::MorphletController& runner) {
        std::vector<std::string> names;
        for (const auto& r : runner.CurrentMorphlet()->Animator()->triggerLog())
            names.push_back(r.name);
        return names;
    }
};

TEST_F(RunControllerTest, OnlyTheFirstPadOfASectionTransforms) {
    game::MapControll& section = EnterFirstSection();
    // Both visuals are looked up before the contact, because a touched one is hidden and
    // VisibleVisual would no longer find it.
    engine::GameObject* first = VisibleVisual(section.LootParent->children()[0]);
    engine::GameObject* second = VisibleVisual(section.LootParent->children()[1]);
    Contact(first);
    const TypeMorphlet taken = Runner().CurrentTypeMorphlet();
    EXPECT_NE(taken, TypeMorphlet::Egg);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(Runner().IsChangingMorphlet());
    EXPECT_EQ(Runner().transform()->localScale(), engine::Vector3::zero());  // grows out of nothing
    // The second pad is touched only after the runner is back at full size, which shows that pads
    // stay without effect for longer than the growth itself.
    TickSeconds(0.55f);
    EXPECT_EQ(Runner().transform()->localScale(), engine::Vector3::one());
    Contact(second);
    EXPECT_EQ(Runner().CurrentTypeMorphlet(), taken);
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(RunControllerTest, APadOfTheSameFormOnlyHidesAndEndsTheEffects) {
    game::MapControll& section = EnterFirstSection();
    engine::GameObject* visual = VisibleVisual(section.LootParent->children()[0]);
    // A tag's place in TagMorphlet is the number of its form, so a tag found at index 3 means
    // TypeMorphlet(3). A tag that is not in the list would give 13, one past the last form.
    const int form = int(std::find(Level().gameConfig->TagMorphlet.begin(),
                                   Level().gameConfig->TagMorphlet.end(), visual->tag) -
                         Level().gameConfig->TagMorphlet.begin());
    Runner().SetHero(TypeMorphlet(form));
    TickSeconds(0.6f);
    Runner().WhenMoveDone();  // back to an Egg, and pads count again
    Runner().SetHero(TypeMorphlet(form));
    TickSeconds(0.6f);
    // Sword and speed-up are switched on beforehand, so that finding them off after the contact
    // shows that the pad ended them.
    Runner().SetSword();
    Runner().SetSpeedUp();
    // The changes of form above may have left triggers in the log, and the check for an empty log
    // is only about the contact.
    Runner().CurrentMorphlet()->Animator()->ClearTriggerLog();
    Contact(visual);
    EXPECT_EQ(Runner().CurrentTypeMorphlet(), TypeMorphlet(form));
    EXPECT_EQ(Runner().transform()->localScale(), engine::Vector3::one());  // no growth
    EXPECT_TRUE(Triggers(Runner()).empty());
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_FLOAT_EQ(Runner().SpeedBooster(), 1.f);
    EXPECT_FALSE(Runner().morphletLooter->FxSword->gameObject()->activeSelf());
    EXPECT_TRUE(Runner().IsChangingMorphlet());  // further pads are ignored
}

TEST_F(RunControllerTest, ADeathPausesOneAndAHalfSecondsBeforeTheEndOfTheGame) {
    Runner().Die();
    EXPECT_EQ(Level().result, game::LevelResult::Lose);
    EXPECT_TRUE(Level().isEndGame);
    EXPECT_FALSE(Runner().morphletMover->CanMove());
    EXPECT_EQ(Triggers(Runner()).back(), "Die");
    // The two waits bracket the pause: still in the game after 1.45 seconds, at the end of the
    // game after 1.55.
    TickSeconds(1.45f);
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::IN_GAME);
    TickSeconds(0.1f);
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::END_GAME);
    // The death counts; the level ends for the report once it is left (a revive would go on).
    ASSERT_EQ(game::LevelReport::Entries().size(), 1u);
    // Taken as a copy, because loading the level again changes this entry and adds another, and
    // the frame count is compared afterwards.
    const game::LevelReportEntry died = game::LevelReport::Entries().back();
    EXPECT_EQ(died.deaths, 1);
    EXPECT_FALSE(died.finished);
    EXPECT_EQ(died.build_index, 5);
    EXPECT_GT(died.frames, 0);
    Manager().LoadLevel();  // the retry
    Tick(3);
    // The retry gets an entry of its own, while the entry with the death is closed where it
    // stands: finished, without having reached the finish, and with its frame count unchanged.
    ASSERT_EQ(game::LevelReport::Entries().size(), 2u);
    EXPECT_EQ(game::LevelReport::FinishedLevels(), 1);
    EXPECT_TRUE(game::LevelReport::Entries().front().finished);
    EXPECT_FALSE(game::LevelReport::Entries().front().reached_finish);
    EXPECT_EQ(game::LevelReport::Entries().front().frames, died.frames);
}

TEST_F(RunControllerTest, EachWinRaisesTheSharedBaseSpeedByOne) {
    // Read before the win, which writes the raised speed back into the same gameConfig.
    const float speed = Level().gameConfig->BaseSpeed;
    // The argument is a delay in seconds: the cheer starts at once, but the result is open after
    // 0.95 seconds and decided after 1.05.
    Runner().Win(1.f);
    EXPECT_EQ(Triggers(Runner()).back(), "Cheer");
    TickSeconds(0.95f);
    EXPECT_EQ(Level().result, game::LevelResult::NotDecided);
    TickSeconds(0.1f);
    EXPECT_EQ(Level().result, game::LevelResult::Win);
    EXPECT_EQ(Manager().GameStateController()->CurrentGameState(), game::GameState::END_GAME);
    EXPECT_FLOAT_EQ(Level().gameConfig->BaseSpeed, speed + 1.f);
    EXPECT_FALSE(Manager().MainCamera()->IsFollow);
    EXPECT_EQ(Manager().DataLevel().DisplayLevel(), 2);
}

TEST_F(RunControllerTest, ACheckpointKeepsTheStartingLane) {
    const float startX = Runner().PositionRevive().x;
    engine::GameObject* checkpoint = engine::GameObject::Create("PositionRevice");
    game::content::TriggerBox(checkpoint, "PositionRevice", {1.f, 1.f, 1.f});
    // The checkpoint is deliberately off the starting lane. A revive position of (startX, 7, 30)
    // shows that height and distance are taken from it while x is not.
    checkpoint->transform()->SetPosition({5.f, 7.f, 30.f});
    Contact(checkpoint);
    EXPECT_EQ(Runner().PositionRevive(), (engine::Vector3{startX, 7.f, 30.f}));
}

TEST_F(RunControllerTest, AnEntryWithoutATrapTypeDoesNothingWhateverTheForm) {
    for (TypeMorphlet form : {TypeMorphlet::Egg, TypeMorphlet::Bird, TypeMorphlet::WereWolf}) {
        Runner().SetHero(form);
        Runner().ChangeFSMState(MorphletState::Run);
        // No CompareTrapTag came before, so no trap type is known. The two points differ from the
        // runner's place, so a move wrongly started would show up as an active tween.
        Runner().ChangeStateWhenEnterTrap({0.f, 5.f, 5.f}, {0.f, -9.f, 9.f}, nullptr);
        EXPECT_EQ(Runner().FSM().CurrentState(), MorphletState::Run);
        EXPECT_FALSE(Runner().MoveEnterTrapTween().IsActive());
        EXPECT_FALSE(Level().isEndGame);
    }
}

TEST_F(RunControllerTest, ABrokenWallNeitherStopsNorKills) {
    engine::GameObject* trap = engine::GameObject::Create("EnterTrap");
    trap->AddComponent<game::PieceWallControll>()->isBrooked = true;
    for (TypeMorphlet form : {TypeMorphlet::WereWolf, TypeMorphlet::Bird}) {
        Runner().SetHero(form);
        Runner().ChangeFSMState(MorphletState::Run);
        // The tag sets the trap type that the entry acts on, and the trap object is passed along
        // so that its isBrooked flag can be found. Without the flag a wall would stop an attacking
        // form.
        Runner().CompareTrapTag("TrapWall", trap);
        Runner().ChangeStateWhenEnterTrap({}, {}, trap);
        EXPECT_EQ(Runner().FSM().CurrentState(), MorphletState::Run);
        EXPECT_FALSE(Level().isEndGame);
    }
}

TEST_F(RunControllerTest, WhileTheLevelHasEndedTheRunStateStandsInIdle) {
    const float z = Runner().transform()->position().z;
    // Setting the flag by hand leaves the state machine in Run, so the test sees how that state
    // behaves by itself when the level is over.
    Level().isEndGame = true;
    Runner().CurrentMorphlet()->Animator()->ClearTriggerLog();
    Tick(3);
    EXPECT_FLOAT_EQ(Runner().transform()->position().z, z);
    EXPECT_EQ(Triggers(Runner()), (std::vector<std::string>{"Idle", "Idle", "Idle"}));
    Level().isEndGame = false;
    Runner().CurrentMorphlet()->Animator()->ClearTriggerLog();
    // Idle is sent anew in every halted frame, but Run only once when the runner sets off, so two
    // frames leave a single entry.
    Tick(2);
    EXPECT_GT(Runner().transform()->position().z, z);
    EXPECT_EQ(Triggers(Runner()), (std::vector<std::string>{"Run"}));
}

}  // namespace
}  // namespace game_test
