/*
 * Runs the booted game at a two-player level and checks the bot's side of the race: how it picks
 * lanes, how it comes back after a death, and how the first arrival decides the result. Lane tests
 * drive the mover directly through SetTarget, with the bot's current section as input. The race
 * tests start the level, cause a death or an arrival, and step game time in slices that end just
 * before or just after a delay, so the length and order of the TickSeconds calls matter.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RunTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/content/TrackLayout.h"
#include "game/flow/GameState.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/BotMorphletController.h"
#include "game/run/BotMorphletMover.h"
#include "game/run/MapControll.h"
#include "game/ui/UiController.h"
#include "game/ui/UiLose.h"

namespace game_test {
namespace {

using game::MorphletState;
using game::TypeMorphlet;

// The booted game at a two-player level, with a bot racing the player's runner.
class BotRaceTest : public RunTest {
protected:
    static constexpr int kRaceLevel = 6;

    void SetUp() override {
        RunTest::SetUp();
        // The level has to be stored before the boot, which opens the stored one.
        StoreLevel(kRaceLevel);
        BootGame();
        ASSERT_NE(Manager().CurrentLevelManager(), nullptr);
        ASSERT_EQ(Level().numberPlayer, 2);
        bot_ = dynamic_cast<game::BotMorphletController*>(Level().bot.Get());
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use bot_ and
        // mover_ without checking them.
        ASSERT_NE(bot_, nullptr);
        EXPECT_TRUE(bot_->IsBot);
        mover_ = dynamic_cast<game::BotMorphletMover*>(bot_->morphletMover.Get());
        ASSERT_NE(mover_, nullptr);
        EXPECT_EQ(mover_->dataGame, Level().dataGame);
        EXPECT_FLOAT_EQ(mover_->startPos.x, game::content::TrackLayout::BotStartX());
    }

    // A bare section known by its trap identifier only.
    game::MapControll* Section(int idTrap) {
        auto* section = engine::GameObject::Create("Section")->AddComponent<game::MapControll>();
        section->hasTrap = false;
        section->idTrap = idTrap;
        return section;
    }

    // The lane of the next try, as the mover aims at it.
    int NextLane() {
        // SetTarget uses up one try of the current section, so each call here moves one step on in
        // the order.
        mover_->SetTarget();
        EXPECT_TRUE(mover_->GoHorizontal);
        // Lane 0 lies at startPos.x. Adding 0.5 before the cut rounds to the nearest lane: 8 units
        // to the right with a spacing of 4 gives 2.5, so lane 2.
        return int((mover_->targetv3.x - mover_->startPos.x) / game::BotMorphletMover::kLaneSpacing + 0.5f);
    }

    // Reads the animator of the form the racer has now, so a trigger has to be checked before a
    // change of form.
    static std::vector<std::string> Triggers(const game::MorphletController& racer) {
        std::vector<std::string> names;
        for (const auto& r : racer.CurrentMorphlet()->Animator()->triggerLog())
            names.push_back(r.name);
        return names;
    }
    static bool Played(const game::MorphletController& racer, const std::string& name) {
        const auto names = Triggers(racer);
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Also resets the rotation, so a yaw of 180 found later comes from the finish.
    static void Place(game::MorphletController& racer, engine::Vector3 at) {
        racer.GetComponent<engine::Rigidbody>()->Teleport(at, engine::Quaternion::identity());
    }
    static float Yaw(const game::MorphletController& racer) { return racer.transform()->eulerAngles().y; }
    static int GameState() { return Manager().GameStateController()->GetCurrentState(); }

    // Both racers running, a few units short of the duel spot.
    void RunToTheFinish() {
        Manager().StartCurrentLevel();
        Tick();
        const engine::Vector3 spot = Level().PositionWin->position();
        // Both stand at the same distance from the spot, so the winner is decided only by who
        // calls MoveToBoxing first.
        Place(Runner(), {2.f, 0.f, spot.z - 4.f});
        Place(*bot_, {-6.f, 0.f, spot.z - 4.f});
        Tick();
    }

    game::BotMorphletController* bot_ = nullptr;
    game::BotMorphletMover* mover_ = nullptr;
};

TEST_F(BotRaceTest, EachSectionGetsAFreshOrderOfTheFourLanesThenTheLanesInTurn) {
    bot_->currentMapController = Section(1);
    std::vector<int> tries;
    for (int i = 0; i < 7; ++i)
        tries.push_back(NextLane());
    std::vector<int> firstFour(tries.begin(), tries.begin() + 4);
    std::sort(firstFour.begin(), firstFour.end());
    EXPECT_EQ(firstFour, (std::vector<int>{0, 1, 2, 3}));
    // If the first four are 2, 0, 3, 1, the next are 2, 3, 0: each is one lane on from the last,
    // back to 0 after 3.
    for (int i = 4; i < 7; ++i)
        EXPECT_EQ(tries[size_t(i)], (tries[size_t(i) - 1] + 1) % 4) << "try " << i;
    EXPECT_FLOAT_EQ(mover_->LaneX(3) - mover_->LaneX(0), 12.f);

    // A new trap identifier draws a new order; orders differ between sections.
    std::set<std::vector<int>> orders;
    for (int id = 2; id <= 7; ++id) {
        bot_->currentMapController = Section(id);
        std::vector<int> order;
        for (int i = 0; i < 4; ++i)
            order.push_back(NextLane());
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3})) << "section " << id;
        orders.insert(order);
    }
    // There are 24 possible orders for six sections; with even draws all six would agree by chance
    // about once in 8 million runs (24 to the fifth power).
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(BotRaceTest, SectionsWithTheSameTrapShareOneOrderAndNoSectionMeansNoChoice) {
    bot_->currentMapController = Section(3);
    const int first = NextLane();
    bot_->currentMapController = Section(3);  // a second section of the same trap
    // One try comes from the first section and three from the second. Four different lanes mean
    // that the order belongs to the idTrap, not to the section object.
    std::set<int> lanes{first};
    for (int i = 0; i < 3; ++i)
        lanes.insert(NextLane());
    EXPECT_EQ(lanes.size(), 4u);

    bot_->currentMapController = nullptr;
    // NextLane left this true, so it is reset to show that SetTarget without a section does not
    // set it.
    mover_->GoHorizontal = false;
    const engine::Vector3 before = mover_->targetv3;
    mover_->SetTarget();
    EXPECT_FALSE(mover_->GoHorizontal);
    EXPECT_EQ(mover_->targetv3, before);
}

TEST_F(BotRaceTest, ShuffletKeepsTheElements) {
    // The repeated 1 shows that duplicates are kept; comparing sorted copies leaves the order
    // free.
    const std::vector<int> list{5, 1, 1, 9, 3};
    std::vector<int> shuffled = mover_->Shufflet(list);
    std::vector<int> a = list;
    std::sort(a.begin(), a.end());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, a);
    EXPECT_TRUE(mover_->Shufflet({}).empty());
}

// The bot dies alone: 1.5 s later it is back, hidden, on a random lane; 1 s later it shows; 0.2 s
// later it runs and slides to the lane of its next try.
TEST_F(BotRaceTest, ADeadBotRevivesItselfOnALaneAndSlidesToItsNextTry) {
    Manager().StartCurrentLevel();
    Tick();
    game::MapControll* section = Level().map.back().Get();
    ASSERT_NE(section, nullptr);
    // Without a section the mover picks no lane, and the slide checked below would not start.
    bot_->currentMapController = section;
    const engine::Vector3 checkpoint{-6.f, 1.3f, 40.f};
    bot_->SetPositionRevive(checkpoint);
    const float runnerZ = Runner().transform()->position().z;

    bot_->Die();
    EXPECT_EQ(bot_->FSM().CurrentState(), MorphletState::Idle);
    EXPECT_TRUE(Played(*bot_, "Die"));
    EXPECT_FALSE(Level().isEndGame);
    EXPECT_EQ(Level().result, game::LevelResult::NotDecided);
    const engine::Vector3 deathSpot = bot_->transform()->position();
    // This step and the 0.1 s one after it end on either side of the 1.5 s delay.
    TickSeconds(1.45f);
    EXPECT_EQ(bot_->transform()->position(), deathSpot);
    TickSeconds(0.1f);

    const engine::Vector3 back = bot_->transform()->position();
    // The height is the checkpoint's less 1.3, here 0. Only y and z follow the checkpoint; x comes
    // from a lane.
    EXPECT_FLOAT_EQ(back.y, checkpoint.y - 1.3f);
    EXPECT_FLOAT_EQ(back.z, checkpoint.z);
    std::set<float> laneXs;
    for (int lane = 0; lane < 4; ++lane)
        laneXs.insert(mover_->LaneX(lane));
    EXPECT_EQ(laneXs.count(back.x), 1u) << back.x;
    EXPECT_EQ(bot_->CurrentTypeMorphlet(), TypeMorphlet::Egg);
    EXPECT_FALSE(bot_->CurrentMorphlet()->gameObject()->activeSelf());
    EXPECT_TRUE(Played(*bot_, "Begin"));
    EXPECT_TRUE(bot_->IsHitTrapLoot());
    EXPECT_EQ(bot_->botMorphletMover.Get(), mover_);
    EXPECT_TRUE(mover_->GoHorizontal);
    const float target = mover_->targetv3.x;
    EXPECT_EQ(laneXs.count(target), 1u) << target;

    // Counted from the death, this step ends at 2.6 s: shown since 2.5, idle until 2.7. The next
    // ends at 2.8, with the bot running, and the one after at 3.25, which is 1.75 s after the
    // revive at 1.5.
    TickSeconds(1.05f);
    EXPECT_TRUE(bot_->CurrentMorphlet()->gameObject()->activeSelf());
    EXPECT_EQ(bot_->FSM().CurrentState(), MorphletState::Idle);
    TickSeconds(0.2f);
    EXPECT_EQ(bot_->FSM().CurrentState(), MorphletState::Run);
    TickSeconds(0.45f);  // 1.7 s of immunity since the revive
    EXPECT_FALSE(bot_->IsHitTrapLoot());
    TickSeconds(0.3f);
    EXPECT_FLOAT_EQ(bot_->transform()->position().x, target);
    EXPECT_GT(bot_->transform()->position().z, checkpoint.z);

    // The player ran on the whole time and no screen opened.
    EXPECT_GT(Runner().transform()->position().z, runnerZ + 20.f);
    EXPECT_FALSE(Manager().UiController()->UiLose->IsShow());
    EXPECT_EQ(Level().result, game::LevelResult::NotDecided);
}

TEST_F(BotRaceTest, ThePlayerFirstSendsTheBotToTheRunnerUpSpotAndWins) {
    RunToTheFinish();
    Runner().MoveToBoxing();
    EXPECT_EQ(Level().result, game::LevelResult::Win);
    EXPECT_TRUE(Level().isEndGame);
    TickSeconds(1.05f);

    const engine::Vector3 runnerUp = Level().vitriso2->position();
    EXPECT_EQ(bot_->transform()->position(), runnerUp);
    EXPECT_NEAR(Yaw(*bot_), 180.f, 0.01f);
    EXPECT_TRUE(Played(*bot_, "Sad"));
    EXPECT_EQ(bot_->CurrentTypeMorphlet(), TypeMorphlet::Egg);
    EXPECT_EQ(bot_->FSM().CurrentState(), MorphletState::Idle);
    EXPECT_EQ(Runner().transform()->position(), Level().PositionWin->position());
    EXPECT_TRUE(Played(Runner(), "Cheer"));

    // The bot's own arrival afterwards changes nothing.
    bot_->MoveToBoxing();
    EXPECT_EQ(Level().result, game::LevelResult::Win);
    // Longer than the 1 s after which a loser is moved, so a second decision would show by now.
    TickSeconds(1.2f);
    EXPECT_EQ(bot_->transform()->position(), runnerUp);
    EXPECT_FALSE(Played(Runner(), "Sad"));
    EXPECT_EQ(Level().result, game::LevelResult::Win);
    EXPECT_EQ(GameState(), int(game::GameState::END_GAME));
}

// A bot that died just before the player's finish does not come back from the runner-up spot.
TEST_F(BotRaceTest, ADeadBotStaysOnTheRunnerUpSpotOnceThePlayerHasWon) {
    RunToTheFinish();
    bot_->Die();
    // The bot dies 0.2 s before the finish, so its own revive would fall due 1.3 s after it: later
    // than the first check at 1.05 s, but well within the 3 s that follow.
    TickSeconds(0.2f);
    Runner().MoveToBoxing();
    TickSeconds(1.05f);
    const engine::Vector3 runnerUp = Level().vitriso2->position();
    ASSERT_EQ(bot_->transform()->position(), runnerUp);
    TickSeconds(3.f);
    EXPECT_EQ(bot_->transform()->position(), runnerUp);
    EXPECT_EQ(bot_->FSM().CurrentState(), MorphletState::Idle);
}

TEST_F(BotRaceTest, TheBotFirstSendsThePlayerToTheRunnerUpSpotAndTheLoseScreen) {
    RunToTheFinish();
    // A win ends in END_GAME, while a loss to the bot leaves the game state alone, so the value is
    // kept for the comparison at the end.
    const int stateBefore = GameState();
    bot_->MoveToBoxing();
    EXPECT_EQ(Level().result, game::LevelResult::Lose);
    EXPECT_TRUE(Level().isEndGame);
    EXPECT_TRUE(Played(*bot_, "Jump"));
    // 0.9 s and 1.05 s lie on either side of the 1 s mark, when the loser is moved and the lose
    // screen opens.
    TickSeconds(0.9f);
    EXPECT_FALSE(Manager().UiController()->UiLose->IsShow());  // still in the air
    TickSeconds(0.15f);

    const engine::Vector3 runnerUp = Level().vitriso2->position();
    EXPECT_EQ(Runner().transform()->position(), runnerUp);
    EXPECT_NEAR(Yaw(Runner()), 180.f, 0.01f);
    EXPECT_TRUE(Played(Runner(), "Sad"));
    game::UiLose& lose = *Manager().UiController()->UiLose;
    EXPECT_TRUE(lose.IsShow());
    // The label is read from the button's first child, so a change in the order of its children
    // breaks this check.
    EXPECT_EQ(lose.btnRetry->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
              "Try Again!");
    EXPECT_FALSE(lose.btnSkipLevel->gameObject()->activeSelf());
    EXPECT_EQ(bot_->transform()->position(), Level().PositionWin->position());
    TickSeconds(0.15f);
    EXPECT_NEAR(Yaw(*bot_), 180.f, 0.01f);
    EXPECT_TRUE(Played(*bot_, "Cheer"));

    // The player's later arrival jumps nowhere; the race stays lost and the game state as it was.
    Runner().MoveToBoxing();
    TickSeconds(1.2f);
    EXPECT_EQ(Runner().transform()->position(), runnerUp);
    EXPECT_EQ(Level().result, game::LevelResult::Lose);
    EXPECT_EQ(GameState(), stateBefore);
}

}  // namespace
}  // namespace game_test
