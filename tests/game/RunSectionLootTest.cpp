/*
 * Checks which creature forms a track section puts on its loot pads, and that it can put the same
 * ones back later. A section is built from its template with a fixed random seed, given its level
 * and ticked once, which makes it draw its forms. The tests then read the visible child of each
 * pad, turn its tag into a form number and compare that with the trap groups in the level's
 * configuration. The number of passing pads depends on the player count, the level number and the
 * tutorial flag.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "ParamName.h"
#include "RunTestSupport.h"
#include "engine/core/Random.h"
#include "game/content/TrackSectionBuilder.h"
#include "game/run/MapControll.h"
#include "game/run/TypeTrap.h"

namespace game_test {
namespace {

using game::MapControll;

class RunSectionLootTest : public RunTest {
protected:
    void Boot(int level = 1) {
        // The record has to be stored before BootGame, which reads it. Level 1 needs no record, as
        // a new game starts there.
        if (level != 1) StoreLevel(level);
        BootGame();
        ASSERT_NE(Manager().CurrentLevelManager(), nullptr);
        config_ = Level().gameConfig;
    }

    // A section built from its template under the level's MapParent, told its level, and started.
    MapControll* Section(int trap, int players, uint64_t seed) {
        // Seeding comes before the section is created and started, so the same seed, trap and
        // player count give the same draw on each run.
        engine::Random::InitState(seed);
        game::PrefabRef prefab = game::SectionPrefab(std::string(game::TypeTrapName(game::TypeTrap(trap))) +
                                                     std::to_string(players));
        engine::GameObject* go = prefab->Instantiate(Level().MapParent->transform());
        MapControll* section = go->GetComponent<MapControll>();
        // Has to be set before the Tick: the section draws its forms when it starts, and the draw
        // depends on the level.
        section->level = &Level();  // as the level does when it lays a section out
        Tick();
        built_.push_back(go);
        return section;
    }
    void TearDown() override {
        // A test may already have destroyed its section, in which case the handle is empty and is
        // skipped. The rest go before the base class takes the engine down.
        for (auto& h : built_)
            if (engine::GameObject* go = h.Get()) engine::Object::DestroyImmediate(go);
        RunTest::TearDown();
    }

    // The form each pad shows (its tag read as the runner reads it); -1 for none.
    std::vector<int> Shown(const MapControll& section) const {
        std::vector<int> forms;
        for (const engine::GameObject* pad : section.LootParent->children()) {
            int form = -1;
            for (const engine::GameObject* visual : pad->children())
                if (visual->activeSelf()) {
                    const auto& tags = config_->TagMorphlet;
                    // The form is the tag's position in TagMorphlet. An unknown tag would give the
                    // size of that list, a number no form has.
                    form = int(std::find(tags.begin(), tags.end(), visual->tag) - tags.begin());
                }
            forms.push_back(form);
        }
        return forms;
    }
    bool InGroup(int form, int trap) const {
        // The trap number is used directly as an index into ListTrap, so it has to be a valid one.
        const auto& group = config_->ListTrap[size_t(trap)];
        return std::find(group.begin(), group.end(), form) != group.end();
    }
    // Counts pads, not different forms: two pads showing the same passing form count as two.
    int Passing(const MapControll& section) const {
        int n = 0;
        for (int form : Shown(section))
            n += InGroup(form, section.idTrap) ? 1 : 0;
        return n;
    }
    // Two forms share a trap group.
    bool ShareGroup(int a, int b) const {
        // Traps are numbered from 1, so group 0 is left out of the comparison.
        for (int g = 1; g < int(config_->ListTrap.size()); ++g)
            if (InGroup(a, g) && InGroup(b, g)) return true;
        return false;
    }

    std::shared_ptr<game::GameConfig> config_;
    std::vector<engine::Handle<engine::GameObject>> built_;
};

// Fixed seeds keep a failure repeatable. With five traps for each of the 18 seeds, a test that
// loops over both covers 90 sections.
constexpr uint64_t kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181};

TEST_F(RunSectionLootTest, OnePlayerSectionsShowExactlyOnePassingPad) {
    Boot();
    for (uint64_t seed : kSeeds)
        for (int trap = 1; trap <= 5; ++trap) {
            MapControll* s = Section(trap, 1, seed);
            const std::vector<int> forms = Shown(*s);
            ASSERT_EQ(forms.size(), 3u);
            EXPECT_EQ(Passing(*s), 1) << "seed " << seed << " trap " << trap;
            EXPECT_TRUE(InGroup(forms[size_t(s->TrapLootCorrect())], trap));
            const std::set<int> pads{s->TrapLootCorrect(), s->TrapLoot2Index(), s->TrapLoot3Index()};
            // Three different indices on three pads mean that the correct form and the two wrong
            // ones each have a pad of their own.
            EXPECT_EQ(pads.size(), 3u);
            EXPECT_GT(*std::min_element(forms.begin(), forms.end()), 0);  // every pad shows a creature
            // The second wrong form shares no trap with the first.
            EXPECT_FALSE(ShareGroup(s->IdTrap2(), s->IdTrap3())) << "seed " << seed << " trap " << trap;
        }
}

TEST_F(RunSectionLootTest, TwoPlayerSectionsBelowLevelFifteenShowTwoEqualPassingPads) {
    Boot(14);
    for (uint64_t seed : kSeeds)
        for (int trap = 1; trap <= 5; ++trap) {
            MapControll* s = Section(trap, 2, seed);
            const std::vector<int> forms = Shown(*s);
            ASSERT_EQ(forms.size(), 4u);
            EXPECT_EQ(Passing(*s), 2) << "seed " << seed << " trap " << trap;
            // Both passing pads show the same form, not merely two forms that pass the same trap.
            EXPECT_EQ(forms[size_t(s->TrapLootCorrect())], forms[size_t(s->TrapLootCorrect1())]);
            EXPECT_EQ(s->target.size(), 2u);
            EXPECT_EQ(s->wrongTarget.size(), 2u);
            for (const auto& wrong : s->wrongTarget)
                EXPECT_FALSE(InGroup(Shown(*s)[size_t(wrong->GetSiblingIndex())], trap));
        }
}

TEST_F(RunSectionLootTest, TwoPlayerSectionsFromLevelFifteenShowOnePassingPad) {
    Boot(15);
    for (uint64_t seed : kSeeds)
        for (int trap = 1; trap <= 5; ++trap) {
            MapControll* s = Section(trap, 2, seed);
            EXPECT_EQ(Passing(*s), 1) << "seed " << seed << " trap " << trap;
            // The same template with four pads now has one target and three wrong ones, where
            // level 14 splits them two and two.
            ASSERT_EQ(s->target.size(), 1u);
            EXPECT_EQ(s->target.front()->GetSiblingIndex(), s->TrapLootCorrect());
            EXPECT_EQ(s->wrongTarget.size(), 3u);
            const std::vector<int> forms = Shown(*s);
            EXPECT_GT(*std::min_element(forms.begin(), forms.end()), 0);
        }
}

// A form of no trap group is never taken out of the candidates, so two wrong pads may show it.
TEST_F(RunSectionLootTest, AFormOfNoGroupCanShowOnBothWrongPads) {
    Boot();
    bool twice = false;
    // The repeat depends on the draw, so seeds are tried until one shows it, up to 300.
    for (uint64_t seed = 1; seed <= 300 && !twice; ++seed) {
        MapControll* s = Section(1, 1, seed);
        twice = s->IdTrap2() == s->IdTrap3();
        if (twice) {
            for (int g = 1; g < int(config_->ListTrap.size()); ++g)
                EXPECT_FALSE(InGroup(s->IdTrap2(), g));
        }
        // Frees each section at once instead of letting up to 300 pile up; its entry in built_
        // becomes empty and TearDown passes over it.
        engine::Object::DestroyImmediate(s->gameObject());
    }
    EXPECT_TRUE(twice);
}

struct RestoreCase {
    int level;
    int players;
};
// Names a case in the test output, such as level14_players2.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << "level" << c.level << "_players" << c.players;
}

class RunSectionRestoreTest : public RunSectionLootTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RunSectionRestoreTest, DefaultLootRestoresTheFormsDrawnAtTheStart) {
    Boot(GetParam().level);
    for (int trap = 1; trap <= 5; ++trap) {
        MapControll* s = Section(trap, GetParam().players, 7);
        const std::vector<int> before = Shown(*s);
        // Copies, because the section's own lists are changed below.
        const std::vector<engine::Handle<engine::Transform>> targets = s->target, wrong = s->wrongTarget;
        for (engine::GameObject* pad : s->LootParent->children())
            for (engine::GameObject* visual : pad->children())
                visual->SetActive(false);
        // With the visuals hidden and the targets gone, the section can only restore them from
        // what it remembers of its draw. The wrong targets stay filled, so appending to them
        // instead of rebuilding them would fail the comparison.
        s->target.clear();
        s->SetDefaulLoot();
        EXPECT_EQ(Shown(*s), before);
        EXPECT_EQ(s->target, targets);
        EXPECT_EQ(s->wrongTarget, wrong);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RunSectionRestoreTest,
                         ::testing::Values(RestoreCase{1, 1}, RestoreCase{14, 2}, RestoreCase{15, 2}),
                         test_support::ReadableParamName());

TEST_F(RunSectionLootTest, ATutorialSectionShowsOnePassingFormOnEveryPadAndAgainAfterARevive) {
    Boot();
    // Set before any section is made, since the forms are drawn when a section starts.
    Level().isTutorial = true;
    for (uint64_t seed : kSeeds) {
        // Spreads the seeds over traps 1 to 5: seed 5 gives trap 1 and seed 13 gives trap 4.
        MapControll* s = Section(int(seed % 5) + 1, 1, seed);
        const std::vector<int> forms = Shown(*s);
        EXPECT_EQ(std::set<int>(forms.begin(), forms.end()).size(), 1u);
        EXPECT_EQ(Passing(*s), 3);
        // A pad's visuals begin with form 1, so form 3 is child 2. Hiding the one on the middle
        // pad gives SetDefaulLoot something to bring back.
        s->LootParent->children()[1]->children()[size_t(forms[1] - 1)]->SetActive(false);
        s->SetDefaulLoot();
        EXPECT_EQ(Shown(*s), forms);
    }
}

TEST_F(RunSectionLootTest, TheRandomChoicesLeaveOutWhatTheyAreTold) {
    Boot();
    MapControll* s = Section(1, 1, 1);
    for (uint64_t seed : kSeeds) {
        engine::Random::InitState(seed);
        EXPECT_NE(s->RandomIgnore1Number(3, 1), 1);
        const int v = s->RandomIgnoreListNumber(4, {0, 2, 3});
        // Of the values 0 to 3 only 1 is not excluded, so the result is certain whatever the seed.
        EXPECT_EQ(v, 1);
        // Each ignored value removes one entry: from 5, 5, 7 the first 5 and the 7 go, and the
        // other 5 is left to be chosen.
        EXPECT_EQ(s->RandomListWithIgnoreList({5, 5, 7}, {5, 7}), 5);  // only the first 5 goes
        const int e = s->RandomListWithIgnoreElement({4, 6, 8}, 6);
        EXPECT_TRUE(e == 4 || e == 8);
    }
    // Capturing starts before the call so that its message is caught.
    engine::Debug::StartCapture();
    EXPECT_EQ(s->RandomIgnoreListNumber(2, {0, 1}), 0);  // nothing left: logged, 0
    EXPECT_TRUE(engine::Debug::CapturedContains("no value below 2"));
}

}  // namespace
}  // namespace game_test
