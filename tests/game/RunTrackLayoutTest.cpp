/*
 * Checks the track that a level lays out when the game boots: which trap sections it picks, how
 * far apart and how high they stand, and how the ground is coloured. The level record and the
 * random seed are set before booting, because the layout is drawn during the boot. Sections are
 * made one after another, and each new one pushes those already there further on, so the first one
 * made ends up next to the finish. The tests compare neighbours in that order with the spacing
 * values of the level's data.
 */
#include <algorithm>
#include <set>

#include "ParamName.h"
#include "RunTestSupport.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/PrefabStorage.h"
#include "game/data/DataGame.h"
#include "game/run/MapControll.h"
#include "game/run/MaterialGruond.h"

namespace game_test {
namespace {

using game::MapControll;

class RunTrackLayoutTest : public RunTest {
protected:
    void Boot(int level, uint64_t seed) {
        StoreLevel(level);
        engine::Random::InitState(seed);
        BootGame();
        ASSERT_NE(Manager().CurrentLevelManager(), nullptr);
    }
    // The generated sections in the order RandomMap made them.
    static std::vector<MapControll*> Generated() {
        std::vector<MapControll*> out;
        for (engine::GameObject* child : Level().MapParent->children())
            out.push_back(child->GetComponent<MapControll>());
        return out;
    }
    // How far making this section moves the ones already there. The type of the new section
    // decides it, not the type of those that move.
    static engine::Vector3 Step(const MapControll& made, const game::DataGame& data) {
        if (made.idTrap == int(game::TypeTrap::HighWall))
            return {0.f, data.SpaceHighWall, data.SpaceBetween2Map};
        if (made.idTrap == int(game::TypeTrap::Enermy)) return {0.f, 0.f, data.SpaceEnermy};
        return {0.f, 0.f, data.SpaceBetween2Map};
    }
};

class RunRandomMapTest : public RunTrackLayoutTest, public ::testing::WithParamInterface<uint64_t> {};

// Each section made moves every earlier one on: by SpaceHighWall up (and the usual spacing on)
// when it is the high wall, by SpaceEnermy when it is the enemy section.
TEST_P(RunRandomMapTest, EveryTemplateOnceWithTheSpacingAndRiseOfTheSectionsAfterIt) {
    // This level lays out five sections, one for each trap type.
    Boot(13, GetParam());
    const game::DataGame& data = *Level().dataGame;
    const std::vector<MapControll*> made = Generated();
    ASSERT_EQ(made.size(), 5u);
    std::set<int> traps;
    for (const MapControll* m : made)
        traps.insert(m->idTrap);
    EXPECT_EQ(traps, (std::set<int>{1, 2, 3, 4, 5}));
    // Nothing was made after the last section, so it still stands at the position given by its
    // template.
    EXPECT_EQ(made.back()->transform()->localPosition(), data.ListMapTrap1.front().localPosition);
    for (size_t i = 0; i + 1 < made.size(); ++i) {
        // Sections made later move both neighbours by the same amount, so this cancels out and the
        // gap is the step of made[i + 1] alone. If that one is the high wall, made[i] stands
        // SpaceHighWall higher and SpaceBetween2Map further on.
        const engine::Vector3 gap = made[i]->transform()->position() - made[i + 1]->transform()->position();
        const engine::Vector3 expected = Step(*made[i + 1], data);
        EXPECT_NEAR(gap.x, expected.x, 1e-3f);
        EXPECT_NEAR(gap.y, expected.y, 1e-3f) << "after trap " << made[i + 1]->idTrap;
        EXPECT_NEAR(gap.z, expected.z, 1e-3f) << "after trap " << made[i + 1]->idTrap;
    }
    // The finish came with the scene and was moved by every section made.
    const MapControll* finish = Level().map.front().Get();
    ASSERT_FALSE(finish->hasTrap);
    const engine::Vector3 last = finish->transform()->position() - made.front()->transform()->position();
    EXPECT_NEAR(last.y, Step(*made.front(), data).y, 1e-3f);
    EXPECT_NEAR(last.z, Step(*made.front(), data).z, 1e-3f);
    EXPECT_EQ(Level().map.size(), 6u);
}

TEST_P(RunRandomMapTest, ALevelOfThreeTrapsUsesThreeDifferentTemplates) {
    Boot(3, GetParam());
    std::set<int> traps;
    for (const MapControll* m : Generated())
        traps.insert(m->idTrap);
    // A set drops repeats, so three entries mean that no template was used twice.
    EXPECT_EQ(traps.size(), 3u);
}

// Runs both tests with twelve different draws, named seed1 to seed12.
INSTANTIATE_TEST_SUITE_P(Seeds, RunRandomMapTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

struct GroundCase {
    int displayLevel;
    // Index into textures_map. The cases follow the display level modulo 4: level 4 gives 0, level
    // 7 gives 3 and level 9 gives 1 again.
    size_t texture;
};
void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << "level" << c.displayLevel;
}

class RunGroundTest : public RunTrackLayoutTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(RunGroundTest, TheGroundTextureFollowsTheDisplayLevelAndTheColourIsPale) {
    Boot(GetParam().displayLevel, 3);
    const auto& textures = game::PrefabStorage::Instance()->textures_map;
    const engine::Color ground = Level().GroundColor();
    const float hi = std::max({ground.r, ground.g, ground.b}), lo = std::min({ground.r, ground.g, ground.b});
    EXPECT_NEAR(hi, 0.87f, 1e-3f);              // value
    // Saturation is the spread between the largest and smallest channel divided by the largest. At
    // a value of 0.87 the smallest channel is therefore about 0.65, whatever the hue drawn.
    EXPECT_NEAR((hi - lo) / hi, 0.25f, 1e-3f);  // saturation
    for (const auto& handle : Level().map) {
        const MapControll* m = handle.Get();
        for (const auto& r : m->meshRenderersMapChange)
            EXPECT_EQ(r->propertyBlock().PeekTexture(engine::StringToHash("_MainTex")),
                      textures[GetParam().texture].get());
        for (const auto& r : m->materialGruond->meshRenderer)
            EXPECT_EQ(r->sharedMaterial->color, ground);
        const game::MaterialGruond* trap = m->MaterialTrap.Get();
        for (const auto& r : trap->meshRenderer)
            EXPECT_EQ(r->sharedMaterial->color, trap->isRandom ? ground : trap->mainColor);
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayLevels, RunGroundTest,
                         ::testing::Values(GroundCase{4, 0}, GroundCase{5, 1}, GroundCase{6, 2},
                                           GroundCase{7, 3}, GroundCase{9, 1}),
                         test_support::ReadableParamName());

}  // namespace
}  // namespace game_test
