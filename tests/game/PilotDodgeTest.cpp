// The pilot's way around hazards and slow-downs: beside the nearest one that blocks its lane just
// ahead, on the runner's side while the track allows, and straight on otherwise.
#include "GameTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "game/pilot/HazardDodge.h"
#include "game/run/MapControll.h"
#include "game/run/Tags.h"

namespace game_test {
namespace {

// Checks game::HazardDodgeX, which takes a section, the runner's position, the x it wants and a
// limit on x to either side, and returns the x to steer for. SetUp makes an empty section and Item
// hangs tagged trigger boxes under it, so the scene graph is the one input the tests share. The
// first test puts many runners through one fixed layout. The second keeps the runner still and
// changes the section between calls, so an answer remembered from an earlier call would show up as
// a wrong x.
class PilotDodgeTest : public GameTest {
protected:
    // The width serves for both x and z, and the height is fixed at 1. An item with active false
    // keeps its place and box but is switched off, which is how the tests stand for one already
    // taken.
    engine::GameObject* Item(const char* tag, engine::Vector3 at, float width, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(tag, section_->transform());
        go->tag = tag;
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>(engine::Vector3{width, 1.f, width})->SetIsTrigger(true);
        go->SetActive(active);
        return go;
    }

    void SetUp() override {
        GameTest::SetUp();
        section_ = engine::GameObject::Create("Section")->AddComponent<game::MapControll>();
    }

    game::MapControll* section_ = nullptr;
};

TEST_F(PilotDodgeTest, StepsBesideWhatBlocksItsLaneJustAhead) {
    Item(game::Tags::PUDDLE, {0.f, 0.f, 30.f}, 2.4f);          // blocks x within 1.2 + 0.95
    Item(game::Tags::SPEED_DOWN, {4.f, 0.f, 50.f}, 1.6f);      // farther on
    Item(game::Tags::BANANA, {-4.f, 0.f, 25.f}, 1.2f, false);  // taken: not there
    Item(game::Tags::SPEED_UP, {-5.f, 0.f, 20.f}, 1.6f);
    Item(game::Tags::WIND, {5.5f, 0.f, 60.f}, 2.4f);  // worth running over
    struct Row {
        const char* name;
        engine::Vector3 runner;
        float wanted;
        float limit;
        float expected;
    };
    // Comes to 2.15, half of a 2.4-wide box plus the two margins. The puddle and the wind item are
    // both that wide, so one value serves every row that expects a step aside.
    const float half = 1.2f + 0.6f + 0.35f;
    // In no_room_on_its_side the runner is right of the wind item at 5.5, but 5.5 + 2.15 = 7.65
    // passes the limit of 7, so the answer is 3.35 on the left. With a limit of 2 neither -2.15
    // nor 2.15 fits, and the wanted x comes back unchanged.
    for (const Row& r : {Row{"clear_lane", {4.f, 0.f, 20.f}, 4.f, 7.f, 4.f},
                         Row{"blocked_from_the_left", {-1.f, 0.f, 20.f}, 0.f, 7.f, -half},
                         Row{"blocked_from_the_right", {1.f, 0.f, 20.f}, 0.5f, 7.f, half},
                         Row{"no_room_on_its_side", {7.f, 0.f, 52.f}, 5.5f, 7.f, 5.5f - half},
                         Row{"already_past", {0.f, 0.f, 32.f}, 0.f, 7.f, 0.f},
                         Row{"too_far_to_matter", {4.f, 0.f, 10.f}, 4.f, 7.f, 4.f},
                         Row{"taken_item_ignored", {-4.f, 0.f, 20.f}, -4.f, 7.f, -4.f},
                         Row{"no_room_either_side", {-1.f, 0.f, 20.f}, 0.f, 2.f, 0.f},
                         Row{"speed_up_not_avoided", {-5.f, 0.f, 15.f}, -5.f, 7.f, -5.f}})
        EXPECT_NEAR(game::HazardDodgeX(*section_, r.runner, r.wanted, r.limit), r.expected, 1e-4f) << r.name;
}

// The pilot remembers a section's items between frames; what changes in between must show.
TEST_F(PilotDodgeTest, SeesItemsThatComeGoOrChangeBetweenTwoLooks) {
    const engine::Vector3 runner{0.f, 0.f, 20.f};
    const float wide = 2.f + 0.6f + 0.35f;  // a 4-wide puddle
    auto look = [&] { return game::HazardDodgeX(*section_, runner, 0.f, 7.f); };
    // Looking at the empty section first gives the pilot something to remember before the puddle
    // exists.
    EXPECT_EQ(look(), 0.f);

    engine::GameObject* group = engine::GameObject::Create("Group", section_->transform());
    engine::GameObject* puddle = Item(game::Tags::PUDDLE, {0.f, 0.f, 30.f}, 4.f);
    puddle->transform()->SetParent(group->transform());
    EXPECT_NEAR(look(), -wide, 1e-4f) << "made, one level down";

    // At x 6 the 2.95 reach ends at 3.05, clear of the wanted 0. The puddle is then put back, so
    // that the next check has something to dodge.
    puddle->transform()->SetPosition({6.f, 0.f, 30.f});
    EXPECT_EQ(look(), 0.f) << "moved aside";
    puddle->transform()->SetPosition({0.f, 0.f, 30.f});

    engine::Object::DestroyImmediate(puddle->GetComponent<engine::BoxCollider>());
    EXPECT_NEAR(look(), -(1.2f + 0.6f + 0.35f), 1e-4f) << "box gone: the default width";

    // The puddle's own active flag stays on, so this passes if the state of its parents counts
    // too. The group goes back on afterwards; otherwise the last check would give 0 even without
    // the puddle being destroyed.
    group->SetActive(false);
    EXPECT_EQ(look(), 0.f) << "its parent turned off";
    group->SetActive(true);

    game::MapControll* other = engine::GameObject::Create("Other")->AddComponent<game::MapControll>();
    EXPECT_EQ(game::HazardDodgeX(*other, runner, 0.f, 7.f), 0.f) << "another section";

    engine::Object::DestroyImmediate(puddle);
    EXPECT_EQ(look(), 0.f) << "destroyed";
}

}  // namespace
}  // namespace game_test
