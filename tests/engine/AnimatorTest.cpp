/*
 * Drives an Animator through a small controller and checks its state changes, triggers, behaviour
 * callbacks and trigger log. The fixture builds the controller and one animated object; tests then
 * set triggers and move time on by ticking the engine in fixed steps of 1/60 s. A trigger waits
 * for a tick to be acted on, while Play has switched the state by the time it returns. Behaviours
 * write to a journal owned by the fixture, so the order of callbacks can be compared as plain
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Core.h"

using namespace engine;

namespace {

constexpr float kDt = 1.f / 60.f;

// Writes "enter:State", "exit:State" into a shared journal.
class Journal : public StateMachineBehaviour {
public:
    Journal(std::string tag, std::vector<std::string>* out) : tag_(std::move(tag)), out_(out) {}
    void OnStateEnter(Animator*, const AnimatorStateInfo& s) override { Write("enter", s); }
    void OnStateExit(Animator*, const AnimatorStateInfo& s) override { Write("exit", s); }
    void OnStateMachineExit(Animator*) override { out_->push_back(tag_ + ":machine-exit"); }

private:
    void Write(const char* what, const AnimatorStateInfo& s) {
        // The name is found by trying the known ones against the state info. A state missing from
        // this list is entered and left without a trace in the journal, so a new state in the
        // fixture needs its name here too.
        for (const char* n : {"Idle", "Run", "Attack", "Die"})
            if (s.IsName(n)) out_->push_back(tag_ + ":" + what + ":" + n);
    }
    std::string tag_;
    std::vector<std::string>* out_;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_shared<AnimatorController>("Runner");
        controller->AddState("Idle", 1.f, true);
        controller->AddTriggeredState("Run", 0.8f, true);
        // Lasts 0.5 s without looping and names Idle as the state to go to when it is over.
        controller->AddTriggeredState("Attack", 0.5f, false, "Idle");
        controller->AddTriggeredState("Die", 1.f, false);  // stays down
        controller->AddAnyStateTransition("Idle", "Idle");
        GameObject* go = GameObject::Create("Model");
        animator = go->AddComponent<Animator>(controller);
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so a quotient just under 6 is not cut to 5:
        // 0.45 s makes 27 ticks and 0.1 s makes 6.
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i)
            engine.Tick(kDt);
    }

    // Declared first so it outlives the engine, whose shutdown still writes to it.
    std::vector<std::string> journal;
    Engine engine;
    // Shared with the animator, so behaviours a test adds here after SetUp still reach it.
    AnimatorControllerPtr controller;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, TriggerEntersItsStateAndIsConsumed) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "default before the first step";
    engine.Tick(kDt);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // Set by hash and queried by name: both address the same trigger. Setting it only marks it;
    // the switch comes with the next tick.
    animator->SetTrigger(StringToHash("Run"));
    EXPECT_TRUE(animator->IsTriggerSet("Run"));
    engine.Tick(kDt);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, StringToHash("Run"));
    EXPECT_FLOAT_EQ(info.length, 0.8f);
    EXPECT_FALSE(animator->IsTriggerSet("Run")) << "consumed by the transition";

    Run(0.4f);
    // 0.4 s of a 0.8 s state is half its length. One tick is worth about 0.021 here, so the
    // tolerance allows for being one tick off.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.03f);
    EXPECT_NEAR(animator->timeInState(), 0.4f, 0.02f);

    // A trigger that no transition takes waits; ResetTrigger drops it.
    animator->SetTrigger("Fly");
    Run(0.1f);
    EXPECT_TRUE(animator->IsTriggerSet("Fly"));
    animator->ResetTrigger("Fly");
    EXPECT_FALSE(animator->IsTriggerSet("Fly"));
    EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST_F(AnimatorTest, BehavioursSeeEnterAndExitInOrder) {
    controller->AddBehaviour("Run", std::make_shared<Journal>("shared", &journal));
    animator->AddBehaviour("Run", std::make_shared<Journal>("own", &journal));
    animator->AddBehaviour("Attack", std::make_shared<Journal>("own", &journal));
    // This tick enters Idle, which has no behaviour attached, so the journal begins with Run.
    engine.Tick(kDt);
    animator->SetTrigger("Run");
    engine.Tick(kDt);
    animator->SetTrigger("Run");  // same state again: exit, then enter
    engine.Tick(kDt);
    animator->SetTrigger("Attack");
    engine.Tick(kDt);
    // The controller's behaviours come before the animator's own, on exit as well as on entry.
    // Attack has only an own one, so nothing shared is written for it.
    const std::vector<std::string> expected = {
        "shared:enter:Run", "own:enter:Run",   "shared:exit:Run", "own:exit:Run",     "shared:enter:Run",
        "own:enter:Run",    "shared:exit:Run", "own:exit:Run",    "own:enter:Attack",
    };
    EXPECT_EQ(journal, expected);

    journal.clear();
    // Deactivation takes effect without a tick. Only the behaviour on the current state, Attack,
    // hears of it, and it gets a machine exit in place of a state exit.
    animator->gameObject()->SetActive(false);
    EXPECT_EQ(journal, std::vector<std::string>{"own:machine-exit"});
    // The state is forgotten, not paused: after reactivation the next tick starts from Idle
    // instead of resuming Attack.
    EXPECT_EQ(animator->currentStateName(), "");
    animator->gameObject()->SetActive(true);
    engine.Tick(kDt);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "back to the default state";
}

TEST_F(AnimatorTest, NonLoopingStateLeavesThroughItsExitAfterItsLength) {
    engine.Tick(kDt);
    animator->SetTrigger("Attack");
    engine.Tick(kDt);
    ASSERT_EQ(animator->currentStateName(), "Attack");
    int entries = animator->stateEntries();
    // 27 ticks are 0.45 s, just short of Attack's 0.5 s; the 6 ticks after that bring it to 0.55
    // s, past the end.
    Run(0.45f);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    Run(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Exactly one more entry shows that Attack went straight to Idle and was not restarted on the
    // way.
    EXPECT_EQ(animator->stateEntries(), entries + 1);

    // Without an exit a finished state stays, its time running past one length.
    animator->SetTrigger("Die");
    Run(2.f);
    EXPECT_EQ(animator->currentStateName(), "Die");
    // Two seconds in a one-second state come to nearly 2; the limit of 1.5 leaves room for the
    // tick that takes the trigger.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceEvenFromInsideABehaviour) {
    // Entering Attack bounces straight to Run: the nested switch waits for the first to finish.
    struct Bounce : StateMachineBehaviour {
        void OnStateEnter(Animator* a, const AnimatorStateInfo&) override { a->Play("Run"); }
    };
    // Bounce is added ahead of the journal, so it asks for Run before enter:Attack has been
    // written. A switch made on the spot would put Run's entry first; the expected list shows
    // Attack being entered and left in full before it.
    controller->AddBehaviour("Attack", std::make_shared<Bounce>());
    controller->AddBehaviour("Attack", std::make_shared<Journal>("j", &journal));
    controller->AddBehaviour("Run", std::make_shared<Journal>("j", &journal));
    animator->Play("Attack");
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_EQ(journal, (std::vector<std::string>{"j:enter:Attack", "j:exit:Attack", "j:enter:Run"}));

    // An unknown state is logged and leaves the current one alone. The capture must still be
    // running when its text is searched.
    Debug::StartCapture();
    animator->Play("Nowhere");
    EXPECT_TRUE(Debug::CapturedContains("no state 'Nowhere'"));
    Debug::StopCapture();
    EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST_F(AnimatorTest, TriggerLogRecordsNamesFramesAndTimes) {
    engine.Tick(kDt);
    animator->SetTrigger("Run");  // by name
    engine.Tick(kDt);
    // The log finds the name for a hash it already knows, so this entry reads the same as one set
    // by name.
    animator->SetTrigger(StringToHash("TakeDamage"));  // by hash: a name the game's controllers use
    animator->SetTrigger(StringToHash("NeverNamed"));  // by hash only: name unknown
    const auto& log = animator->triggerLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].name, "Run");
    EXPECT_EQ(log[0].hash, StringToHash("Run"));
    // Frames count finished ticks: one had passed before Run was set and two before the others,
    // which puts their time at 2/60 s.
    EXPECT_EQ(log[0].frame, 1);
    EXPECT_EQ(log[1].name, "TakeDamage");
    EXPECT_EQ(log[1].frame, 2);
    EXPECT_NEAR(log[1].time, 2 * kDt, 1e-5f);
    // With no known name the text is empty, but the entry is still logged and keeps its hash.
    EXPECT_EQ(log[2].name, "");
    EXPECT_EQ(animator->lastTrigger()->hash, StringToHash("NeverNamed"));

    // Animator::StringToHash teaches the log a name, as the game's parameter table does.
    EXPECT_EQ(Animator::StringToHash("NeverNamed"), StringToHash("NeverNamed"));
    animator->SetTrigger(StringToHash("NeverNamed"));
    EXPECT_EQ(animator->triggerLog().back().name, "NeverNamed");

    animator->ClearTriggerLog();
    // Clearing empties the list but not the last trigger, so lastTrigger can't be used to tell
    // whether the log has entries.
    EXPECT_TRUE(animator->triggerLog().empty());
    ASSERT_NE(animator->lastTrigger(), nullptr) << "kept for the window's motion";
    EXPECT_EQ(animator->lastTrigger()->name, "NeverNamed");
}

TEST_F(AnimatorTest, AnimatorWithoutControllerStillKeepsParameters) {
    auto* bare = GameObject::Create("Pet")->AddComponent<Animator>();
    bare->SetBool("Run", true);
    bare->SetInteger("Variant", 3);
    bare->SetFloat("Blend", 0.25f);
    bare->SetTrigger("Action");
    // Without a controller there is no transition to consume the trigger, so it is still set after
    // these six ticks.
    Run(0.1f);
    EXPECT_TRUE(bare->GetBool(StringToHash("Run")));
    EXPECT_FALSE(bare->GetBool("Missing"));
    EXPECT_EQ(bare->GetInteger("Variant"), 3);
    EXPECT_FLOAT_EQ(bare->GetFloat("Blend"), 0.25f);
    EXPECT_TRUE(bare->IsTriggerSet("Action"));
    // Only the trigger is logged; setting the bool, integer and float adds no entries.
    ASSERT_EQ(bare->triggerLog().size(), 1u);
    EXPECT_EQ(bare->triggerLog()[0].name, "Action");
    EXPECT_EQ(bare->currentStateName(), "");
    // A hash of 0 together with an empty name stands for being in no state.
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).nameHash, 0);

    // Giving it a controller later starts the default state and takes the waiting trigger.
    auto pet = std::make_shared<AnimatorController>("Pet");
    pet->AddState("Idle");
    pet->AddTriggeredState("Action", 1.f, false, "Idle");
    bare->runtimeAnimatorController = pet;
    // Two ticks leave one for entering the default state and one for the transition. Action lasts
    // 1 s, so it is still current at the check.
    engine.Tick(kDt);
    engine.Tick(kDt);
    EXPECT_EQ(bare->currentStateName(), "Action");
}
