// The in-app review flow of the rating popup and of the review controller on the local store
// review service: a granted request opens the service's review sheet, what the player answers
// lands in reviews.jsonl, and a flow that cannot be prepared runs the caller's error action.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScreenLoopSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/ui/PopupRateGame.h"
#include "game/ui/ReviewInAppController.h"
#include "platform/sdk/LocalStoreReviewSdk.h"
#include "platform/sdk/ReviewDialog.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game_test {
namespace {

using Starter = std::function<void(std::function<void()>)>;

// Runs the booted game against a real local review service that keeps its records in the test's
// own folder.
class InAppReviewTest : public ScreenLoopTest {
protected:
    void SetUp() override {
        ScreenLoopTest::SetUp();
        review_ = std::make_unique<platform::LocalStoreReviewSdk>(
            platform::LocalReviewOptions{dir_.Path().string()});
        // The service is registered before the game boots, so the game starts with it in place.
        game::PlatformSdks::SetReview(review_.get());
        Boot();
        controller_ = engine::GameObject::Create("ReviewInApp")->AddComponent<game::ReviewInAppController>();
    }
    void TearDown() override {
        // The registry holds a plain pointer to an object this fixture owns. It is cleared first,
        // and the service is destroyed only after the base fixture has been torn down.
        game::PlatformSdks::SetReview(nullptr);
        ScreenLoopTest::TearDown();
        review_.reset();
    }
    // Both classes start the same flow.
    std::vector<std::pair<const char*, Starter>> Starters() {
        // The popup is looked up when its starter runs, not when the list is built.
        return {{"rating popup", [](auto error) { game::PopupRateGame::Instance()->ShowReview(error); }},
                {"review controller", [this](auto error) { controller_->ShowReview(error); }}};
    }
    std::vector<nlohmann::json> Answers() const {
        // The file is read afresh on each call, one JSON value to a line. A file that cannot be
        // opened gives an empty list, and a line that is not JSON throws.
        std::vector<nlohmann::json> lines;
        std::ifstream in(review_->recordsPath());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::unique_ptr<platform::LocalStoreReviewSdk> review_;
    game::ReviewInAppController* controller_ = nullptr;
};

TEST_F(InAppReviewTest, AGrantedRequestOpensTheReviewSheetAndItsAnswerIsKept) {
    // Both starters share one service, so each pass must leave the sheet closed for the next, and
    // the records add up to two lines.
    for (const auto& [name, start] : Starters()) {
        SCOPED_TRACE(name);
        bool failed = false;
        start([&] { failed = true; });
        Tick();
        EXPECT_EQ(review_->dialog(), nullptr);  // the request takes a moment to answer
        // Half a second is 30 frames of 1/60 s.
        TickSeconds(0.5f);
        platform::ReviewDialog* sheet = review_->dialog();
        ASSERT_NE(sheet, nullptr);
        EXPECT_FALSE(sheet->submitButton()->interactable);  // no star chosen yet
        Press(sheet->starButton(4));
        Press(sheet->submitButton());
        EXPECT_EQ(review_->dialog(), nullptr);
        EXPECT_FALSE(failed);
    }
    const std::vector<nlohmann::json> answers = Answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["stars"], 4);
    EXPECT_FALSE(answers[1]["time"].get<std::string>().empty());

    // A null error action is accepted when the flow succeeds. Declining is an answer too: it adds
    // a third line whose stars are null.
    controller_->ShowReview(nullptr);
    TickSeconds(0.5f);
    ASSERT_NE(review_->dialog(), nullptr);
    Press(review_->dialog()->notNowButton());
    EXPECT_TRUE(Answers().back()["stars"].is_null());
}

// Each row makes a different step fail, and the number at the end of the logged text tells them
// apart: 1 when no service is registered, 2 when the sheet is already taken.
TEST_F(InAppReviewTest, AFlowThatCannotBePreparedRunsTheErrorActionAndLogsItsCode) {
    struct Row {
        const char* name;
        bool service;
        bool sheetUp;  // another flow's sheet is showing
        std::string logged;
    };
    const std::vector<Row> rows = {
        {"no review service", false, false, "Erro Review Inapp 1"},
        {"a review sheet already up", true, true, "Erro Review Inapp 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row only unregisters the service; the object itself lives on, so its dialog
        // can still be queried below.
        game::PlatformSdks::SetReview(row.service ? review_.get() : nullptr);
        game::ReviewInAppController* other =
            engine::GameObject::Create("Other")->AddComponent<game::ReviewInAppController>();
        // A second controller opens the sheet first, so the flow under test finds it occupied.
        if (row.sheetUp) {
            other->ShowReview(nullptr);
            TickSeconds(0.5f);
            ASSERT_NE(review_->dialog(), nullptr);
        }
        // A counter rather than a flag, so an error action run twice fails the test as well.
        int failed = 0;
        // Capture starts after the other controller's flow, which keeps that flow's messages out
        // of the search.
        engine::Debug::StartCapture();
        controller_->ShowReview([&] { ++failed; });
        TickSeconds(0.5f);
        const auto log = engine::Debug::StopCapture();
        EXPECT_EQ(failed, 1);
        bool said = false;
        for (const auto& e : log)
            said = said || e.message == row.logged;
        EXPECT_TRUE(said) << row.logged;
        // The other flow's sheet is closed before its controller is destroyed, so nothing stays
        // open after the row.
        if (platform::ReviewDialog* sheet = review_->dialog()) Press(sheet->notNowButton());
        engine::Object::Destroy(other->gameObject());
    }
}

}  // namespace
}  // namespace game_test
