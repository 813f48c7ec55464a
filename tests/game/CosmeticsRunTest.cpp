// The runner's pet and skin in a booted game: the pet follows, the skin dresses the forms through
// property blocks, and every skin and pet has a picture of its own.
#include <set>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureLibrary.h"
#include "engine/store/PlayerPrefs.h"
#include "game/common/PrefabStorage.h"
#include "game/content/CosmeticIcons.h"
#include "game/content/FormModelBuilder.h"
#include "game/content/PetModelBuilder.h"
#include "game/data/DataShopSkin.h"
#include "game/data/DataTexture.h"
#include "game/data/DataTextureSkin.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/PetController.h"
#include "game/run/SkinCharacterController.h"
#include "game/ui/RewardIcon.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::TypeEquipment;

// The helpers look everything up through Manager() on each call, so tests use them after
// BootGame().
class CosmeticsRunTest : public GameTest {
protected:
    static game::PlayerDataManager& Store() { return *Manager().PlayerDataManager(); }
    static game::MorphletController& Runner() { return *Manager().CurrentLevelManager()->Player(); }
    static const engine::Texture2D* TextureOn(const engine::Renderer& r) { return r.ResolvedTexture(); }
    // Plain pointers in the order of the skin controller's own list, so two lists taken from the
    // same runner can be compared by index.
    static std::vector<engine::Renderer*> SkinRenderers() {
        std::vector<engine::Renderer*> out;
        for (const auto& handle : Runner().skinInGame->Renderer())
            out.push_back(handle.Get());
        return out;
    }
};

TEST_F(CosmeticsRunTest, WithNoPetEquippedTheRunnerHasNone) {
    BootGame();
    EXPECT_EQ(Runner().petController.Get(), nullptr);
}

TEST_F(CosmeticsRunTest, AStandingRunnersPetDriftsBetweenSpotsOnTheHalfCircleBehindIt) {
    // Stored before the boot, so the pet must come from the saved choice alone; nothing equips it
    // afterwards.
    engine::PlayerPrefs::SetInt("DataEquipSkinPET", 3);
    BootGame();
    game::PetController* pet = Runner().petController.Get();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Id(), 3);
    EXPECT_EQ(pet->Owner(), &Runner());
    const Vector3 runner = Runner().transform()->position();
    const Vector3 behind = -Runner().transform()->forward();
    // Exact float pairs work as keys here because the offset keeps its value until a new spot is
    // picked, so the set's size counts the spots.
    std::set<std::pair<float, float>> spots;
    int moving = 0, running = 0;
    float widestTurn = 0.f;
    for (int frame = 0; frame < 300; ++frame) {  // five seconds
        const Vector3 before = pet->transform()->position();
        const engine::Quaternion turnedFrom = pet->transform()->rotation();
        Tick();
        const Vector3 offset = pet->OffsetLastPosition();
        spots.insert({offset.x, offset.z});
        EXPECT_NEAR(offset.magnitude(), 3.f, 1e-4f);
        // For unit vectors the dot product is the cosine of the angle between them: 0 is 90° from
        // straight behind, and -0.02 allows about one degree more for rounding.
        EXPECT_GE(Vector3::Dot(offset.normalized(), behind), -0.02f) << "more than 90° from behind";
        // Measured from where the runner stood at the start, which holds because it does not move
        // in this test. The spots lie 3 units out, so the pet may never be farther than that.
        EXPECT_LE((pet->transform()->position() - runner).magnitude(), 3.01f);
        widestTurn =
            std::max(widestTurn, engine::Quaternion::Angle(turnedFrom, pet->transform()->rotation()));
        // A squared length, so the threshold of 1e-10 means a step longer than 0.00001 units.
        const bool moved = (pet->transform()->position() - before).sqrMagnitude() > 1e-10f;
        moving += moved ? 1 : 0;
        // Counts frames that both moved and had the flag set. Being equal to the moving count
        // later on proves that no moving frame lacked the run animation; standing frames are not
        // checked.
        running += moved && pet->Animator()->GetBool("Run") ? 1 : 0;
    }
    // A new spot about every second: the offset is read twice a frame.
    EXPECT_GE(spots.size(), 5u);
    EXPECT_LE(spots.size(), 6u);
    EXPECT_GT(moving, 200);
    EXPECT_EQ(running, moving);
    // The widest turn within a single frame: the pet swings round by at most 10° a tick instead of
    // snapping to its new heading.
    EXPECT_LE(widestTurn, 10.01f);
}

TEST_F(CosmeticsRunTest, TheFirstStartStoresSkinZeroAndTheRunnerWearsIt) {
    // The fallback of -1 comes back only if nothing is stored, which shows that the 0 read after
    // the boot was written by the boot.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DataEquipSkinSKIN", -1), -1);
    BootGame();
    EXPECT_EQ(Store().GetIdEquipSkin(TypeEquipment::SKIN), 0);
    EXPECT_EQ(Runner().skinInGame->ShownSkin(), 0);
    const auto skin0 = Manager().dataTextureSkin->dictTextureSkin.at(0);
    // Compares texture pointers, so a look-alike copy would fail.
    for (engine::Renderer* r : SkinRenderers())
        EXPECT_EQ(TextureOn(*r), skin0.get());
}

TEST_F(CosmeticsRunTest, ASkinDressesEveryFormsBodyAndLeavesTheSharedMaterialsShared) {
    BootGame();
    game::SkinCharacterController& skin = *Runner().skinInGame.Get();
    std::vector<engine::Renderer*> bodies = SkinRenderers();
    ASSERT_GE(bodies.size(), size_t(game::kTypeMorphletCount));  // at least one body per form
    // Remembered before the change of skin, to prove afterwards that each renderer still holds the
    // very same material object.
    std::vector<engine::MaterialPtr> materials;
    for (engine::Renderer* r : bodies)
        materials.push_back(r->sharedMaterial);

    skin.ChangeSkin(TypeEquipment::SKIN, 5);
    const auto skin5 = Manager().dataTextureSkin->dictTextureSkin.at(5);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_EQ(TextureOn(*bodies[i]), skin5.get());
        EXPECT_EQ(bodies[i]->sharedMaterial, materials[i]) << "a material copy was made";
        // With no texture on the shared material, the skin seen above can only come from the
        // renderer's own override. A texture written here would show on whatever else uses the
        // material.
        EXPECT_EQ(bodies[i]->sharedMaterial->mainTexture, nullptr);  // the shared one is untouched
    }
    // Other kinds change nothing.
    skin.ChangeSkin(TypeEquipment::PET, 3);
    // The ids of other kinds overlap with skin ids, so the kind has to be checked before the id is
    // used; skin 5 must stay on.
    skin.ChangeSkin(TypeEquipment::HAT, 1);
    EXPECT_EQ(skin.ShownSkin(), 5);
    for (engine::Renderer* r : bodies)
        EXPECT_EQ(TextureOn(*r), skin5.get());
}

TEST_F(CosmeticsRunTest, EverySkinTheShopSellsHasATextureAndEveryItemAPictureOfItsOwn) {
    BootGame();
    auto catalogue = engine::DataAssets::Get<game::DataShopSkin>("DataShopSkin");
    const game::DataTexture& icons = *Store().DataTexture;
    // Skins first, then pets, in one list, so that the comparison below also sets skins against
    // pets.
    std::vector<engine::SpritePtr> pictures;
    for (const game::DataShop& item : catalogue->listDataShopSkins) {
        EXPECT_TRUE(Manager().dataTextureSkin->dictTextureSkin.count(item.idSkin)) << item.idSkin;
        pictures.push_back(icons.GetIconSkin(item.idSkin));
        EXPECT_EQ(game::ItemIcon(TypeEquipment::SKIN, item.idSkin), pictures.back());
    }
    // Compares the number of prefabs with the number of pets on sale; it does not match them up by
    // id.
    ASSERT_EQ(game::PrefabStorage::Instance()->Pets.size(), catalogue->listDataShopPets.size());
    for (const game::DataShop& item : catalogue->listDataShopPets) {
        pictures.push_back(icons.GetIconPet(item.idSkin));
        EXPECT_EQ(game::ItemIcon(TypeEquipment::PET, item.idSkin), pictures.back());
    }
    for (size_t a = 0; a < pictures.size(); ++a) {
        // These are ASSERTs because the lines after them dereference the sprite and its texture.
        ASSERT_NE(pictures[a], nullptr);
        ASSERT_NE(pictures[a], engine::SpriteLibrary::Missing());
        ASSERT_EQ(pictures[a]->texture->width(), game::kCosmeticIconSize);
        // Stopping below a visits each pair once and never sets a picture against itself.
        for (size_t b = 0; b < a; ++b) {
            // Told apart at a glance: a good share of their pixels differ clearly.
            const auto& pa = pictures[a]->texture->pixels();
            const auto& pb = pictures[b]->texture->pixels();
            // Pixels are four values each. One counts as different when its four channel
            // differences add up to more than 96: a shift of 40 in three channels gives 120 and
            // counts, a shift of 30 gives 90 and does not.
            int differing = 0;
            for (size_t i = 0; i + 3 < pa.size(); i += 4)
                differing += std::abs(pa[i] - pb[i]) + std::abs(pa[i + 1] - pb[i + 1]) +
                                         std::abs(pa[i + 2] - pb[i + 2]) + std::abs(pa[i + 3] - pb[i + 3]) >
                                     96
                                 ? 1
                                 : 0;
            EXPECT_GT(differing, 600) << pictures[a]->name << " looks like " << pictures[b]->name;
        }
    }
}

// A hat won or bought is worn on the runner's head in every level and after the shop closes.
TEST_F(CosmeticsRunTest, TheEquippedHatSitsOnTheRunnersHeadAndChangesWithIt) {
    BootGame();
    EXPECT_EQ(Runner().hat.Get(), nullptr);  // none equipped
    // Id 0 sits among the others on purpose for the check: it is a real hat, while no hat is
    // stored as -1. Each round also replaces the hat of the round before.
    for (int id : {2, 0, 3}) {
        SCOPED_TRACE(id);
        Store().SetIdEquipSkin(TypeEquipment::HAT, id);
        // Storing the choice comes first; this call then makes the runner wear what is stored.
        Runner().SetCharacterInLobby();
        Tick();
        engine::GameObject* hat = Runner().hat.Get();
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(hat->name, "Hat" + std::to_string(id));
        EXPECT_EQ(hat->transform()->parent(), Runner().transform());
        EXPECT_GT(hat->transform()->localPosition().y, 1.5f);
        EXPECT_FALSE(hat->transform()->childCount() == 0);
        int hats = 0;  // the one taken off is gone
        // rfind with a start of 0 can match only at the beginning of the name, so this counts the
        // direct children whose names begin with Hat.
        for (int i = 0; i < Runner().transform()->childCount(); ++i)
            hats += Runner().transform()->GetChild(i)->gameObject()->name.rfind("Hat", 0) == 0 ? 1 : 0;
        EXPECT_EQ(hats, 1);
    }
    Store().SetIdEquipSkin(TypeEquipment::HAT, -1);
    Runner().SetCharacterInLobby();
    EXPECT_EQ(Runner().hat.Get(), nullptr);
}

}  // namespace
}  // namespace game_test
