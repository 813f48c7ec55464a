// What the player sees when the choice of pad must be made: each pad and the form on it stand large
// enough on a 540×960 screen to be told apart, 1.5 s before the runner reaches them.
#include <algorithm>

#include "RunScenario.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/CameraController.h"
#include "game/run/KeyPickup.h"
#include "game/run/MorphletMover.h"
#include "game/run/TrapAbility.h"

namespace run_scenario {
namespace {

constexpr float kReadable = 64.f;  // pixels on a 960-pixel-high screen
constexpr float kDecisionSeconds = 1.5f;

struct ScreenBox {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    float Size() const { return std::max(maxX - minX, maxY - minY); }
};

// The screen box of every mesh under `root`, in pixels of a 960-pixel-high screen.
ScreenBox BoxOf(const engine::GameObject& root, const engine::Camera& camera) {
    ScreenBox box;
    const float toPhone = 960.f / float(engine::Screen::height);
    for (const engine::MeshRenderer* mesh : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        const bool tall =
            mesh->mesh == engine::PrimitiveType::Cylinder || mesh->mesh == engine::PrimitiveType::Capsule;
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    const engine::Vector3 world =
                        mesh->transform()->TransformPoint({x, tall ? 2.f * y : y, z});
                    const engine::Vector3 p = camera.WorldToScreenPoint(world) * toPhone;
                    box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
                    box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
                }
    }
    return box;
}

class PadSightScenarioTest : public RunScenario, public ::testing::WithParamInterface<int> {};

TEST_P(PadSightScenarioTest, PadsAndTheirFormsReadWhenTheChoiceIsMade) {
    StoreLevel(GetParam());
    SpendTodaysSpins();
    BootGame();
    PressPlay();
    const engine::Camera* camera = Manager().MainCamera()->Camera();
    ASSERT_NE(camera, nullptr);
    for (game::MapControll* section : Sections()) {
        const float padZ = section->LootParent->transform()->position().z;
        const game::MorphletMover& mover = *Runner().morphletMover;
        ASSERT_TRUE(TickUntil(
            [&] { return RunnerPosition().z >= padZ - mover.Speed * mover.SpeedBooster * kDecisionSeconds; },
            40.f));
        ASSERT_FALSE(Level().isEndGame);
        for (const engine::GameObject* pad : section->LootParent->children())
            for (const engine::GameObject* visual : pad->children()) {
                if (!visual->activeSelf()) continue;
                SCOPED_TRACE(visual->name);
                const engine::Transform* icon = visual->transform()->Find("Icon");
                const engine::Transform* model = visual->transform()->Find("Icon/IconModel");
                ASSERT_NE(icon, nullptr);
                ASSERT_NE(model, nullptr);
                EXPECT_GE(BoxOf(*icon->gameObject(), *camera).Size(), kReadable);
                EXPECT_GE(BoxOf(*model->gameObject(), *camera).Size(), kReadable);
                // Beside the form, the pictures of the traps it passes.
                const int form = FormShown(*pad);
                size_t pictures = 0;
                for (int trap = 1; trap <= 5; ++trap)
                    pictures += Passes(form, trap) ? 1 : 0;
                EXPECT_EQ(icon->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>().size(),
                          pictures);
            }
        // Over the trap, the picture of what passes it.
        const engine::Transform* sign =
            section->transform()->Find(std::string("Trap/") + game::TrapAbility::kTrapSign + "/Picture");
        ASSERT_NE(sign, nullptr);
        EXPECT_TRUE(sign->gameObject()->activeInHierarchy());
        const auto* picture = sign->gameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->sprite, nullptr);
        EXPECT_EQ(picture->sprite->name, game::TrapAbility::IconName(game::TypeTrap(section->idTrap)));
        // Play on through the section on its first passing pad.
        const float x = PadX(*section, true);
        ASSERT_TRUE(TickUntil(
            [&] {
                SteerFrame(x);
                return RunnerPosition().z > padZ + 1.f;
            },
            10.f));
        LiftFinger();
        const float beyond = section->transform()->position().z + 90.f;
        ASSERT_TRUE(TickUntil([&] { return RunnerPosition().z > beyond || Level().isEndGame; }, 20.f));
        ASSERT_FALSE(Level().isEndGame);
    }
}

// The level's key, as the run starts: upright (taller than wide) and as large as a pad.
class KeySightScenarioTest : public RunScenario {};

TEST_F(KeySightScenarioTest, TheKeyStandsUprightAndReadsAsTheRunStarts) {
    StoreLevel(3);  // a level with a key
    SpendTodaysSpins();
    BootGame();
    PressPlay();
    const engine::Camera* camera = Manager().MainCamera()->Camera();
    ASSERT_NE(camera, nullptr);
    game::KeyPickup* key = game::KeyPickup::Active();
    ASSERT_NE(key, nullptr);
    const engine::Transform* model = key->transform()->Find("Model");
    ASSERT_NE(model, nullptr);
    const ScreenBox box = BoxOf(*model->gameObject(), *camera);
    EXPECT_GE(box.maxY - box.minY, kReadable);
    EXPECT_GT(box.maxY - box.minY, box.maxX - box.minX);
}

// The first level, and one far enough on for the runner to have sped up.
INSTANTIATE_TEST_SUITE_P(Levels, PadSightScenarioTest, ::testing::Values(1, 13));

}  // namespace
}  // namespace run_scenario
