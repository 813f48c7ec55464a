/*
 * Drives the state machine through a journal: recording actions append one line per hook they
 * receive, and each test compares the whole list, so a missing, extra or misplaced call fails it.
 * Tests build states and actions through the fixture, start the machine, often clear the lines
 * left by the start, and then trigger one change or dispatch. Reactions placed inside hooks cover
 * the re-entrant cases, where a state changes or an action is added while a run is in progress. A
 * table test checks the logged configuration errors and the state they leave behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/fsm/FSM.h"

namespace {

using game::FSM;
using game::FSMAction;
using game::FSMState;

// Writes every hook it receives into a shared journal; an optional reaction runs inside the hook.
class RecordingAction : public FSMAction {
public:
    // Keeps a reference to the journal, not a copy, so the vector has to outlive the action.
    RecordingAction(FSMState* owner, std::string name, std::vector<std::string>& journal)
        : FSMAction(owner), name_(std::move(name)), journal_(journal) {}

    // An unset reaction is an empty std::function, which throws when called, hence the test before
    // each call below.
    std::function<void()> onEnter;
    std::function<void()> onUpdate;

    void OnEnter() override {
        // The line is written before the reaction runs, so whatever the reaction triggers is
        // journaled after the hook that caused it.
        journal_.push_back(name_ + ".enter");
        if (onEnter) onEnter();
    }
    void OnUpdate() override {
        journal_.push_back(name_ + ".update");
        if (onUpdate) onUpdate();
    }
    void OnPostUpdate() override { journal_.push_back(name_ + ".post"); }
    void OnPhysicsUpdate() override { journal_.push_back(name_ + ".physics"); }
    void OnExit() override { journal_.push_back(name_ + ".exit"); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class FsmTest : public ::testing::Test {
protected:
    // Captures log output for the whole test; the table test opens its own shorter captures inside
    // this one.
    void SetUp() override { engine::Debug::StartCapture(); }
    void TearDown() override { engine::Debug::StopCapture(); }

    // Creates an action owned by the fixture and hands the state a raw pointer to it. Actions run
    // in the order of these calls, and a reaction can be set on the returned reference.
    RecordingAction& Add(FSMState* state, const std::string& name) {
        actions_.push_back(std::make_unique<RecordingAction>(state, name, journal_));
        state->AddAction(actions_.back().get());
        return *actions_.back();
    }

    FSM fsm_{"Test FSM"};
    std::vector<std::string> journal_;
    // Held through unique_ptr so that growing the vector moves the pointers and not the actions;
    // states and returned references point at the actions themselves. Declared after the journal,
    // so the actions are destroyed before it.
    std::vector<std::unique_ptr<RecordingAction>> actions_;
};

TEST_F(FsmTest, ChangingStateExitsTheOldActionsThenEntersTheNewOnesInOrder) {
    FSMState* a = fsm_.AddState(0);
    FSMState* b = fsm_.AddState(1);
    Add(a, "a1");
    Add(a, "a2");
    Add(b, "b1");
    Add(b, "b2");

    fsm_.Start(0);
    fsm_.ChangeToState(b);
    fsm_.Update();
    fsm_.PostUpdate();
    fsm_.PhysicsUpdate();

    // Both exits of a come before the first enter of b, and each dispatch goes through every
    // action of b before the next dispatch begins.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a1.enter", "a2.enter", "a1.exit", "a2.exit", "b1.enter",
                                                  "b2.enter", "b1.update", "b2.update", "b1.post", "b2.post",
                                                  "b1.physics", "b2.physics"}));
    EXPECT_EQ(fsm_.GetCurrentState(), 1);
}

TEST_F(FsmTest, ChangingToTheCurrentStateRunsItsExitThenItsEnter) {
    FSMState* a = fsm_.AddState(0);
    Add(a, "a1");
    fsm_.Start(0);
    // Drops the a1.enter written by Start, leaving just the lines of the change under test.
    journal_.clear();

    fsm_.ChangeToState(a);

    EXPECT_EQ(journal_, (std::vector<std::string>{"a1.exit", "a1.enter"}));
}

TEST_F(FsmTest, AnEnterHookThatChangesStateEndsTheRunOfTheOldStatesHooks) {
    FSMState* a = fsm_.AddState(0);
    FSMState* b = fsm_.AddState(1);
    FSMState* c = fsm_.AddState(2);
    Add(a, "a1");
    // Set before b is entered, since the reaction has to be in place when the hook fires.
    Add(b, "b1").onEnter = [&] { fsm_.ChangeToState(c); };
    Add(b, "b2");
    Add(c, "c1");
    fsm_.Start(0);
    journal_.clear();

    // Nested change: b1.enter switches to c, which exits b as a whole. That is why b2.exit is
    // expected although b2 was never entered; on return, the outer run must not go on to b2.enter.
    fsm_.ChangeToState(b);

    // c's enter runs inside b1's hook; b2 never hears of b.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a1.exit", "b1.enter", "b1.exit", "b2.exit", "c1.enter"}));
    EXPECT_EQ(fsm_.GetCurrentState(), 2);
}

TEST_F(FsmTest, AnUpdateHookThatChangesStateSkipsTheRemainingUpdates) {
    FSMState* a = fsm_.AddState(0);
    FSMState* b = fsm_.AddState(1);
    // Neither a2.update nor b1.update may follow: the interrupted update stops, and the new state
    // waits for the next one.
    Add(a, "a1").onUpdate = [&] { fsm_.ChangeToState(b); };
    Add(a, "a2");
    Add(b, "b1");
    fsm_.Start(0);
    journal_.clear();

    fsm_.Update();

    EXPECT_EQ(journal_, (std::vector<std::string>{"a1.update", "a1.exit", "a2.exit", "b1.enter"}));
}

TEST_F(FsmTest, AnActionAddedDuringARunIsReachedInTheSameRun) {
    FSMState* a = fsm_.AddState(0);
    RecordingAction* late = nullptr;
    Add(a, "a1").onUpdate = [&] {
        // The guard adds the action once, however often a1 updates. Adding it here may reallocate
        // the fixture's vector while a1's hook is running, which a1 survives because it lives on
        // the heap. The late action gets an update but no enter, as its state was entered earlier.
        if (!late) late = &Add(a, "late");
    };
    fsm_.Start(0);
    journal_.clear();

    fsm_.Update();

    EXPECT_EQ(journal_, (std::vector<std::string>{"a1.update", "late.update"}));
}

TEST_F(FsmTest, WithoutACurrentStateTheDispatchOperationsDoNothing) {
    // A state exists but Start is not called, so there is no current state to dispatch to.
    Add(fsm_.AddState(0), "a1");
    fsm_.Update();
    fsm_.PostUpdate();
    fsm_.PhysicsUpdate();
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(fsm_.currentState, nullptr);
}

TEST_F(FsmTest, SendEventFollowsADeclaredTransition) {
    FSMState* a = fsm_.AddState(0);
    FSMState* b = fsm_.AddState(1);
    a->AddTransition(7, b);
    Add(b, "b1");
    fsm_.Start(0);

    // State a has no actions, so b1.enter is the whole journal if the transition is taken.
    a->SendEvent(7);

    EXPECT_EQ(fsm_.GetCurrentState(), 1);
    EXPECT_EQ(journal_, (std::vector<std::string>{"b1.enter"}));
}

TEST_F(FsmTest, ConfigurationErrorsAreLoggedAndChangeNothing) {
    FSMState* a = fsm_.AddState(1);
    FSMState* b = fsm_.AddState(2);
    FSMState* foreignOwner = fsm_.AddState(3);
    RecordingAction& action = Add(a, "a1");
    a->AddTransition(5, b);
    fsm_.Start(1);
    journal_.clear();

    struct Case {
        const char* what;
        std::function<void()> act;
        engine::LogType type;
        std::string message;
    };
    // Owned by state 3 but offered to state 1 below. It is a local of this test, and the removal
    // at the end takes it out of the state before it is destroyed.
    RecordingAction foreign(foreignOwner, "foreign", journal_);
    const std::vector<Case> cases = {
        {"duplicate state", [&] { EXPECT_EQ(fsm_.AddState(1), nullptr); }, engine::LogType::Warning,
         "The FSM already contains: 1"},
        {"start unknown", [&] { fsm_.Start(9); }, engine::LogType::Warning, "The FSM doesn't contain: 9"},
        {"event without transition", [&] { fsm_.SendEvent(6); }, engine::LogType::Warning,
         "The current state 1 of FSM Test FSM has no transition for event 6"},
        {"duplicate transition", [&] { a->AddTransition(5, foreignOwner); }, engine::LogType::Error,
         "state 1 already contains transition for 5"},
        {"duplicate action", [&] { a->AddAction(&action); }, engine::LogType::Warning,
         "This state already contains RecordingAction"},
        {"foreign action", [&] { a->AddAction(&foreign); }, engine::LogType::Warning,
         "This state doesn't own RecordingAction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per case, so that the single expected message belongs to this case
        // alone.
        engine::Debug::StartCapture();
        c.act();
        auto logged = engine::Debug::StopCapture();
        // Stops the test here on a wrong count, before the first entry of a possibly empty list is
        // read.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].type, c.type);
        EXPECT_EQ(logged[0].message, c.message);
    }

    EXPECT_EQ(fsm_.GetCurrentState(), 1);
    // The refused duplicate named state 3 as its target; event 5 must still lead to b.
    EXPECT_EQ(a->GetTransition(5), b);
    // The foreign action is kept despite the warning; the duplicate is not added twice.
    EXPECT_EQ(a->GetActions().size(), 2u);
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(a->RemoveAction(&foreign));
    // The second removal finds nothing and reports false.
    EXPECT_FALSE(a->RemoveAction(&foreign));
}

TEST_F(FsmTest, StartWithAnUnknownIdLeavesTheMachineWithoutAState) {
    fsm_.AddState(0);
    fsm_.Start(4);
    EXPECT_EQ(fsm_.currentState, nullptr);
}

}  // namespace
