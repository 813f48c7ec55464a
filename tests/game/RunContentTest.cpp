/*
 * Checks the content the run is played on: the form and trap tables, the runner's models, the
 * ladder of levels and the track section templates. The first tests work on a lone runner and on
 * the levels asset, while the section test boots the game and instantiates a template for each
 * trap and player count under the level's map parent. Helpers reduce a model to something
 * comparable: whether its class carries a trap's move, its colour as hue, saturation and
 * brightness, and the mesh of its largest part. Index 0 means no trap in ListTrap and the Egg in
 * morphletDict, so the loops over traps and over pairs of forms begin at 1.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "RunTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/ContentKit.h"
#include "game/content/FormModelBuilder.h"
#include "game/content/TrackLayout.h"
#include "game/content/TrackSectionBuilder.h"
#include "game/data/DataLevels.h"
#include "game/duel/PieceWall.h"
#include "game/duel/PieceWallControll.h"
#include "game/run/AttackMorphlet.h"
#include "game/run/BaseMorphlet.h"
#include "game/run/BonusControll.h"
#include "game/run/ClimbMorphlet.h"
#include "game/run/EnemyManager.h"
#include "game/run/EnermyControll.h"
#include "game/run/FlyMorphlet.h"
#include "game/run/MapControll.h"
#include "game/run/RadomEnermy.h"
#include "game/run/SwimMorphlet.h"
#include "game/run/TypeTrap.h"

namespace game_test {
namespace {

using game::TypeTrap;

// What the level content must hold for the rules of the run to work out.
class RunContentTest : public RunTest {};

// Judges by the model's class, not by its form number: the cast gives null for a model of another
// class, and null turns into false. Wall and Enermy share a case because the same attack move
// answers both. None leaves the switch and gives false, so no form counts as an answer to it.
bool CarriesMove(const game::BaseMorphlet* model, TypeTrap trap) {
    switch (trap) {
        case TypeTrap::Water:
            return dynamic_cast<const game::SwimMorphlet*>(model);
        case TypeTrap::HighWall:
            return dynamic_cast<const game::ClimbMorphlet*>(model);
        case TypeTrap::Abyss:
            return dynamic_cast<const game::FlyMorphlet*>(model);
        case TypeTrap::Wall:
        case TypeTrap::Enermy:
            return dynamic_cast<const game::AttackMorphlet*>(model);
        case TypeTrap::None:
            break;
    }
    return false;
}

TEST_F(RunContentTest, TheFormTableGivesEveryTrapTwoOrThreeFormsThatCarryItsMove) {
    const auto config = Config();
    EXPECT_EQ(config->TagMorphlet.size(), 13u);
    EXPECT_EQ(config->TagTrap.size(), 6u);
    EXPECT_EQ(config->HumanAmount, 13);
    EXPECT_GT(config->ControlLimit, 0.f);
    // A tag used twice would shrink the set below 13, and a pad's tag could then no longer be
    // traced back to one form.
    EXPECT_EQ(std::set<std::string>(config->TagMorphlet.begin(), config->TagMorphlet.end()).size(), 13u);
    game::MorphletController* runner = LoneRunner();
    // Fatal on a wrong size, because the loop below indexes the list up to 5.
    ASSERT_EQ(config->ListTrap.size(), 6u);
    EXPECT_TRUE(config->ListTrap[0].empty());
    for (int trap = 1; trap <= 5; ++trap) {
        const auto& forms = config->ListTrap[size_t(trap)];
        EXPECT_GE(forms.size(), 2u) << "trap " << trap;
        EXPECT_LE(forms.size(), 3u) << "trap " << trap;
        for (int form : forms) {
            // The Egg, form 0, may not be listed as an answer to a trap. Both bounds are fatal
            // checks because form is used as an index right after them.
            ASSERT_GT(form, 0);
            ASSERT_LT(form, int(runner->morphletDict.size()));
            EXPECT_TRUE(CarriesMove(runner->morphletDict[size_t(form)].morphletVisual.Get(), TypeTrap(trap)))
                << "form " << form << " at trap " << trap;
        }
    }
}

TEST_F(RunContentTest, TheRunnerHasThirteenModelsWithOnlyTheEggShowing) {
    game::MorphletController* runner = LoneRunner();
    ASSERT_EQ(runner->morphletDict.size(), 13u);
    // A look is the pair of child count and main colour. Equal pairs collapse in the set, so 13
    // entries at the end mean that no two models agree in both, though two may share one of them.
    std::set<std::pair<size_t, std::string>> looks;
    for (size_t i = 0; i < runner->morphletDict.size(); ++i) {
        const game::BaseMorphlet* model = runner->morphletDict[i].morphletVisual.Get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject()->activeSelf(), i == 0);
        EXPECT_NE(model->Animator(), nullptr);
        EXPECT_FALSE(model->effectAction.empty());
        // The colour is compared as text with two decimals, so channels of 0.501 and 0.504 both
        // read 0.50 and count as the same.
        const game::FormLook& look = game::LookOf(game::TypeMorphlet(i));
        looks.insert({model->gameObject()->children().size(),
                      fmt::format("{:.2f}{:.2f}{:.2f}", look.main.r, look.main.g, look.main.b)});
    }
    EXPECT_EQ(looks.size(), 13u);  // shape and colour tell every form apart
    EXPECT_EQ(runner->attackCollider->gameObject()->tag, "RightHand");
    EXPECT_FALSE(runner->attackCollider->gameObject()->activeSelf());
    EXPECT_NE(runner->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(runner->GetComponent<engine::Rigidbody>()->isKinematic());
    for (auto* fx : {runner->effectTransfigure.Get(), runner->effectHit.Get(), runner->effectRevial.Get()}) {
        ASSERT_NE(fx, nullptr);
        EXPECT_FALSE(fx->activeSelf());
    }
}

// For colour channels from 0 to 1 the hue lies from 0 up to but not including 360, and s and v lie
// from 0 to 1.
struct Hsv {
    float h, s, v;  // hue in degrees
};

Hsv ToHsv(engine::Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    float h = 0.f;
    if (d > 0.f) {
        // Adding 6 before the fmod keeps the hue positive when blue exceeds green: a quotient of
        // -0.5 becomes 5.5 and gives 330 degrees instead of -30.
        if (mx == c.r)
            h = 60.f * std::fmod((c.g - c.b) / d + 6.f, 6.f);
        else if (mx == c.g)
            h = 60.f * ((c.b - c.r) / d + 2.f);
        else
            h = 60.f * ((c.r - c.g) / d + 4.f);
    }
    return {h, mx > 0.f ? d / mx : 0.f, mx};
}

// Two forms a glance could take for each other: close in hue, brightness and saturation.
bool LookAlike(engine::Color a, engine::Color b) {
    const Hsv x = ToHsv(a), y = ToHsv(b);
    // Hue is a circle, so the shorter way round counts: 350 and 10 degrees are 340 apart one way
    // but 20 the other.
    const float hue = std::min(std::fabs(x.h - y.h), 360.f - std::fabs(x.h - y.h));
    // All three limits must hold together. For #E0782B and #E89A6B the hues differ by about 3
    // degrees, the brightness by 0.03 and the saturation by 0.27, so a strong and a pale orange
    // still count as alike; a saturation limit of 0.25 would already miss them.
    return hue < 18.f && std::fabs(x.v - y.v) < 0.25f && std::fabs(x.s - y.s) < 0.35f;
}

// The body (the model's largest part) gives the silhouette its outline.
engine::PrimitiveType BodyOf(const game::BaseMorphlet& model) {
    // Since largest starts at -1, even a first part of zero volume replaces the Cube, which is
    // thus the answer for a model without mesh renderers.
    engine::PrimitiveType body = engine::PrimitiveType::Cube;
    float largest = -1.f;
    // All models but the Egg are inactive when the test runs, hence the true, which takes inactive
    // objects in.
    for (const engine::MeshRenderer* part :
         model.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Vector3 s = part->transform()->localScale();
        // Size is the product of the part's own local scale, without the scale of its parents or
        // the extent of its mesh. On a tie the earlier part stays the body.
        if (s.x * s.y * s.z > largest) largest = s.x * s.y * s.z, body = part->mesh;
    }
    return body;
}

TEST_F(RunContentTest, NoTwoFormsShareAColourAndASilhouette) {
    game::MorphletController* runner = LoneRunner();
    const auto& forms = runner->morphletDict;
    // Leaves out the Egg and pairs each form only with later ones, so the 12 other forms give 66
    // pairs, each seen once.
    for (size_t a = 1; a < forms.size(); ++a)
        for (size_t b = a + 1; b < forms.size(); ++b) {
            const engine::Color ca = game::LookOf(game::TypeMorphlet(a)).main;
            const engine::Color cb = game::LookOf(game::TypeMorphlet(b)).main;
            // Forms with clearly different colours may share a shape; only a pair that looks alike
            // in colour has to differ in the mesh of its body.
            if (!LookAlike(ca, cb)) continue;
            EXPECT_NE(BodyOf(*forms[a].morphletVisual), BodyOf(*forms[b].morphletVisual))
                << game::TypeMorphletName(game::TypeMorphlet(a)) << " and "
                << game::TypeMorphletName(game::TypeMorphlet(b)) << " look alike";
        }
    // The measure catches the pair players mixed up: two orange balls.
    EXPECT_TRUE(LookAlike(game::content::Hex("#E0782B"), game::content::Hex("#E89A6B")));
}

// The ladder of normal levels: a saw-tooth of one to five trap sections (one per template) with an
// easier level at least every five, at most one race in any four levels, and a first level with a
// tutorial section, played alone.
TEST_F(RunContentTest, TheLevelLadderRisesInASawToothWithBreathersAndFewRaces) {
    const auto levels = engine::DataAssets::Get<game::DataLevels>("levels");
    // Holds pointers into levels->scenes, so that list must not change while they are in use.
    std::vector<const game::DataLevelScene*> normal;
    int tutorials = 0;
    for (const game::DataLevelScene& scene : levels->scenes) {
        tutorials += scene.tutorial ? 1 : 0;
        EXPECT_LE(scene.traps, 5) << "build index " << scene.buildIndex;
        EXPECT_GE(scene.traps, 1) << "build index " << scene.buildIndex;
        // Only normal scenes with a level number from 1 up enter the ladder, whereas the trap
        // limits and the tutorial count above cover every scene.
        if (scene.kind == "normal" && scene.level >= 1) normal.push_back(&scene);
    }
    ASSERT_GE(normal.size(), 62u);  // 60 levels before the last two alternate
    for (size_t i = 0; i < normal.size(); ++i) {
        SCOPED_TRACE(normal[i]->level);
        // The scenes must be stored in ascending order without gaps, since the windows below take
        // neighbours in the vector for neighbouring levels.
        EXPECT_EQ(normal[i]->level, int(i) + 1);
        // Five steps are examined, each comparing a level with the one before. At i = 5 these are
        // entries 1 to 5 against 0 to 4; at i = 4 the first k would be 0 and k - 1 would wrap
        // around to a huge index.
        if (i >= 5) {
            bool breather = false;
            for (size_t k = i - 4; k <= i; ++k)
                breather = breather || normal[k]->traps < normal[k - 1]->traps;
            EXPECT_TRUE(breather) << "five levels without an easier one";
        }
        // The window covers four levels, the first being levels 1 to 4 at i = 3. A level counts as
        // a race when it has two players.
        if (i >= 3) {
            int races = 0;
            for (size_t k = i - 3; k <= i; ++k)
                races += normal[k]->players == 2 ? 1 : 0;
            EXPECT_LE(races, 1) << "more than one race in four levels";
        }
    }
    EXPECT_EQ(normal[0]->players, 1);
    EXPECT_EQ(normal[0]->tutorialSections, 1);
    EXPECT_LT(normal[0]->traps, 5);
    // With exactly one tutorial scene in the asset, the next check pins it to the scene that
    // Find(3) returns.
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE(levels->Find(3)->tutorial);
}

// The parameter is the number of a trap in TypeTrap, so each trap runs as a test of its own.
class RunSectionContentTest : public RunTest, public ::testing::WithParamInterface<int> {};

// Every section template, one-player and two-player: pads in the lanes with one visual per form,
// the trap's tagged object before its entry trigger, the markers, coins and pickups.
TEST_P(RunSectionContentTest, SectionTemplatesHoldWhatTheRunnerReactsTo) {
    BootGame();
    const auto config = Level().gameConfig;
    const int trap = GetParam();
    for (int players = 1; players <= 2; ++players) {
        SCOPED_TRACE(players);
        // A template's name is the trap's name followed by the number of players, so both variants
        // of each trap must exist under such a name.
        engine::GameObject* root = game::SectionPrefab(std::string(game::TypeTrapName(game::TypeTrap(trap))) +
                                                       std::to_string(players))
                                       ->Instantiate(Level().MapParent->transform());
        Tick();
        auto* section = root->GetComponent<game::MapControll>();
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->idTrap, trap);
        EXPECT_EQ(root->tag, "SetMap");
        EXPECT_NE(root->GetComponent<engine::Collider>(), nullptr);

        const auto lanes = game::content::TrackLayout::Lanes(players);
        ASSERT_EQ(section->LootParent->children().size(), lanes.size());
        for (size_t i = 0; i < lanes.size(); ++i) {
            engine::GameObject* pad = section->LootParent->children()[i];
            EXPECT_EQ(section->ListLoot[i].Get(), pad);
            // Pads lie at whole multiples of 4 units to either side of StartX: an offset of -8
            // leaves 0 after fabs and fmod, while 6 would leave 2 and fail.
            const float offLane =
                pad->transform()->position().x - game::content::TrackLayout::StartX(players);
            EXPECT_FLOAT_EQ(std::fmod(std::fabs(offLane), 4.f), 0.f);
            ASSERT_EQ(pad->children().size(), 12u);
            for (size_t k = 0; k < 12; ++k) {
                // Child k shows form k + 1, because the Egg at tag 0 has no visual on a pad. That
                // is why a pad has 12 children for 13 forms.
                EXPECT_EQ(pad->children()[k]->tag, config->TagMorphlet[k + 1]);
                EXPECT_TRUE(pad->children()[k]->GetComponent<engine::Collider>()->isTrigger());
            }
        }

        engine::Transform* mark = root->transform()->Find("Trap/TrapMark");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->gameObject()->tag, config->TagTrap[size_t(trap)]);
        engine::Transform* enter = root->transform()->Find("Trap/EnterTrap");
        engine::Transform* exit = root->transform()->Find("Trap/ExitTrap");
        ASSERT_NE(enter, nullptr);
        ASSERT_NE(exit, nullptr);
        // The runner runs towards greater z and must meet the mark first: the mark's tag names the
        // trap, and entering a trap whose type is not yet known does nothing.
        EXPECT_LT(mark->position().z, enter->position().z);
        EXPECT_EQ(enter->childCount(), 2);
        EXPECT_GE(exit->childCount(), 1);
        EXPECT_GT(exit->GetChild(0)->position().z, enter->position().z);
        engine::Transform* checkpoint = root->transform()->Find("PositionRevice");
        ASSERT_NE(checkpoint, nullptr);
        EXPECT_EQ(checkpoint->gameObject()->tag, "PositionRevice");

        ASSERT_GE(section->ListCoin.size(), 2u);
        // A section brings at least two coin layouts but shows exactly one. The coins of the
        // hidden ones are checked as well.
        int shownLayouts = 0;
        for (const auto& layout : section->ListCoin) {
            shownLayouts += layout->activeSelf() ? 1 : 0;
            for (const engine::GameObject* coin : layout->children()) {
                EXPECT_EQ(coin->tag, "Coin");
                ASSERT_EQ(coin->children().size(), 2u);  // model, then pick-up effect
                EXPECT_FALSE(coin->children()[1]->activeSelf());
            }
        }
        EXPECT_EQ(shownLayouts, 1);
        EXPECT_EQ(root->GetComponentsInChildren<game::BonusControll>(true).size(), 2u);

        if (trap == int(TypeTrap::Wall)) {
            auto* control = enter->gameObject()->GetComponent<game::PieceWallControll>();
            ASSERT_NE(control, nullptr);
            ASSERT_NE(control->myPieceWall.Get(), nullptr);
            EXPECT_GE(control->myPieceWall->listPieceWall.size(), 8u);
            for (const auto& piece : control->myPieceWall->listPieceWall)
                EXPECT_TRUE(piece->isKinematic());
        }
        if (trap == int(TypeTrap::Enermy)) {
            EXPECT_NE(enter->gameObject()->GetComponent<game::EnermyControll>(), nullptr);
            const auto slots = root->GetComponentsInChildren<game::EnemyManager>(true);
            EXPECT_EQ(slots.size(), lanes.size());
            // Each slot has three enemies to choose from and one current enemy. The names of the
            // current ones go into a set, so a lane that chose differently would show up as a
            // second entry.
            std::set<std::string> kinds;
            for (const game::EnemyManager* slot : slots) {
                ASSERT_EQ(slot->_listRandom.size(), 3u);
                ASSERT_NE(slot->currentEnemy.Get(), nullptr);
                kinds.insert(slot->currentEnemy->name());
                for (const auto& kind : slot->_listRandom)
                    EXPECT_NE(kind->animator.Get(), nullptr);
            }
            EXPECT_EQ(kinds.size(), 1u);  // one kind for the whole section
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Traps, RunSectionContentTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name once, so the names of the five traps have to meet
                             // that.
                             return std::string(game::TypeTrapName(game::TypeTrap(info.param)));
                         });

}  // namespace
}  // namespace game_test
