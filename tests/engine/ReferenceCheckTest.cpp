/*
 * Tests the check that finds references a scene builder forgot to set. A component names what it
 * needs through ReferenceCheck, and either loading a scene or calling CheckReferences on a root
 * turns each empty one into an error line. The fixture captures the log around each test, and
 * Errors() picks the error lines out of that capture so the tests can compare exact text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/ReferenceCheck.h"

using namespace engine;

namespace {

// A component whose builder must give it a target.
class Follower : public Component {
public:
    Handle<GameObject> target;
    bool awokeWithTarget = false;

    // Keeps what Awake saw, so a test can tell afterwards whether the target was set before or
    // after it ran.
    void Awake() override { awokeWithTarget = bool(target); }
    void CheckReferences(ReferenceCheck& check) const override { check.Require(target, "Follower.target"); }
};

std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const LogEntry& e : Debug::Captured())
        if (e.type == LogType::Error) lines.push_back(e.message);
    return lines;
}

class ReferenceCheckTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::StartCapture(); }
    void TearDown() override { Debug::StopCapture(); }
    Engine engine;
};

TEST_F(ReferenceCheckTest, AnEmptyReferenceIsOneLineNamingTheObjectAndTheField) {
    // Two followers, one wired and one not; the unwired one sits inactive under a parent, which the
    // check still reaches.
    SceneManager::RegisterScene(0, "Level", [](Scene&) {
        GameObject* anchor = GameObject::Create("Anchor");
        GameObject::Create("Wired")->AddComponent<Follower>()->target = anchor;
        GameObject* lost = GameObject::Create("Lost", anchor->transform());
        lost->SetActive(false);
        lost->AddComponent<Follower>();
    });
    SceneManager::LoadScene(0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"wiring: \"Anchor/Lost\" has no Follower.target"});
}

TEST_F(ReferenceCheckTest, TheCheckRunsAfterTheBuilderAndBeforeAwake) {
    // The builder writes this through its reference capture while LoadScene runs, so null
    // afterwards means the builder was not called.
    Follower* follower = nullptr;
    SceneManager::RegisterScene(0, "Level", [&](Scene&) {
        follower = GameObject::Create("Runner")->AddComponent<Follower>();
        follower->target = GameObject::Create("Goal");  // set after AddComponent, as builders do
    });
    SceneManager::LoadScene(0);
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->awokeWithTarget);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ReferenceCheckTest, CountsWhatIsMissingUnderARoot) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Follower>();
    GameObject::Create("Child", root->transform())->AddComponent<Follower>()->target = root;
    // No scene is loaded here, so the check is started by hand. Child points back at Root, which
    // leaves only Root's own follower empty: the count is 1, with one line to match.
    EXPECT_EQ(CheckReferences(*root), 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{"wiring: \"Root\" has no Follower.target"});
}

}  // namespace
