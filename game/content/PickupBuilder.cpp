/*
 * Assembles the coins, items and hazards of a section. Each one is a node with a tag and a trigger
 * collider, and its visible parts hang below it as children. Coin layouts and placer items are
 * left inactive, so something else has to switch on the ones it wants. The placers get only a
 * range and a list of candidates here; no item is given a position of its own.
 */
#include "game/content/PickupBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ContentKit.h"
#include "game/run/BonusControll.h"
#include "game/run/PuddleControll.h"
#include "game/run/Tags.h"

namespace game::content {
namespace {

using engine::PrimitiveType;

engine::GameObject* Item(const std::string& name, const std::string& tag, engine::Transform* parent,
                         engine::Vector3 size) {
    engine::GameObject* go = Node(name, parent);
    // The box centre is raised by half the height so that its bottom lies on the ground: a height
    // of 1.6 puts the centre at 0.8.
    TriggerBox(go, tag, size, {0.f, size.y * 0.5f, 0.f});
    go->SetActive(false);
    return go;
}

}  // namespace

engine::GameObject* BuildCoin(engine::Transform* parent, float x, float z) {
    engine::GameObject* coin = Node(Tags::COIN, parent, {x, 1.f, z});
    coin->tag = Tags::COIN;
    coin->AddComponent<engine::SphereCollider>(0.7f)->SetIsTrigger(true);
    engine::GameObject* model =
        Part("Model", PrimitiveType::Cylinder, coin->transform(), {}, {0.9f, 0.08f, 0.9f}, Hex("#FFD23A"));
    // A cylinder's axis points up; the quarter turn about x lays it along z, so the flat disc
    // stands on edge.
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    // Has to come after the model, because the order of a coin's children is fixed by the header.
    Effect("PickUp", coin->transform(), {}, Hex("#FFE680"), 10);
    return coin;
}

// Needs at least one lane: the line indexes the middle lane and the zigzag takes a remainder by
// the number of lanes.
std::vector<engine::GameObject*> BuildCoinLayouts(engine::Transform* parent, const std::vector<float>& lanes,
                                                  float fromZ, float toZ) {
    std::vector<engine::GameObject*> layouts;
    const int rows = 6;
    // Six rows leave five gaps. From z 0 to 10 the step is 2, and coins stand at 0, 2, 4, 6, 8 and
    // 10, both ends included.
    const float step = (toZ - fromZ) / float(rows - 1);
    // Integer division gives index 1 of three lanes, and index 2 of four.
    const size_t middle = lanes.size() / 2;

    engine::GameObject* line = Node("Coins0", parent);  // a line down the middle lane
    for (int i = 0; i < rows; ++i)
        BuildCoin(line->transform(), lanes[middle], fromZ + step * float(i));
    layouts.push_back(line);

    engine::GameObject* zigzag = Node("Coins1", parent);  // lane to lane
    // The remainder starts over after the last lane: three lanes give 0, 1, 2, 0, 1, 2.
    for (int i = 0; i < rows; ++i)
        BuildCoin(zigzag->transform(), lanes[size_t(i) % lanes.size()], fromZ + step * float(i));
    layouts.push_back(zigzag);

    engine::GameObject* rowsOf = Node("Coins2", parent);  // short rows in every lane
    // Uses rows 2 and 3, the middle of the stretch: z 4 and 6 in a range from 0 to 10.
    for (float lane : lanes)
        for (int i = 0; i < 2; ++i)
            BuildCoin(rowsOf->transform(), lane, fromZ + step * float(2 + i));
    layouts.push_back(rowsOf);

    for (engine::GameObject* layout : layouts)
        layout->SetActive(false);
    return layouts;
}

BonusControll* BuildItemPlacer(engine::Transform* parent, float halfWidth, float fromZ, float toZ) {
    engine::GameObject* go = Node("BonusItem", parent);
    auto* placer = go->AddComponent<BonusControll>();
    // The range is symmetrical about x = 0, so a halfWidth of 3 gives -3 to 3.
    placer->MinX = -halfWidth;
    placer->MaxX = halfWidth;
    placer->MinZ = fromZ;
    placer->MaxZ = toZ;

    engine::GameObject* up = Item(Tags::SPEED_UP, Tags::SPEED_UP, go->transform(), {1.6f, 1.6f, 1.6f});
    Part("Arrow", PrimitiveType::Cube, up->transform(), {0.f, 0.8f, 0.f}, {1.f, 0.2f, 1.4f}, Hex("#35D06B"));
    engine::GameObject* down = Item(Tags::SPEED_DOWN, Tags::SPEED_DOWN, go->transform(), {1.6f, 1.6f, 1.6f});
    Part("Arrow", PrimitiveType::Cube, down->transform(), {0.f, 0.8f, 0.f}, {1.f, 0.2f, 1.4f},
         Hex("#E04848"));
    engine::GameObject* sword = Item(Tags::SWORD, Tags::SWORD, go->transform(), {1.6f, 2.f, 1.6f});
    Part("Blade", PrimitiveType::Cube, sword->transform(), {0.f, 1.1f, 0.f}, {0.15f, 1.4f, 0.3f},
         Hex("#D8E0F0"));
    Part("Guard", PrimitiveType::Cube, sword->transform(), {0.f, 0.45f, 0.f}, {0.7f, 0.12f, 0.3f},
         Hex("#8A5A2A"));
    // A new item must be added to this list as well as built, since being a child of the placer
    // does not put it in Bonus.
    for (engine::GameObject* item : {up, down, sword})
        placer->Bonus.push_back(item);
    return placer;
}

BonusControll* BuildHazardPlacer(engine::Transform* parent, float halfWidth, float fromZ, float toZ) {
    engine::GameObject* go = Node("BonusHazard", parent);
    auto* placer = go->AddComponent<BonusControll>();
    placer->MinX = -halfWidth;
    placer->MaxX = halfWidth;
    placer->MinZ = fromZ;
    placer->MaxZ = toZ;

    engine::GameObject* banana = Item(Tags::BANANA, Tags::BANANA, go->transform(), {1.2f, 1.f, 1.2f});
    engine::GameObject* peel = Part("Peel", PrimitiveType::Capsule, banana->transform(), {0.f, 0.2f, 0.f},
                                    {0.3f, 0.5f, 0.3f}, Hex("#F5D742"));
    // Tips the upright capsule by 70 degrees about z, so the peel lies almost flat.
    peel->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 70.f));

    engine::GameObject* puddle = Item(Tags::PUDDLE, Tags::PUDDLE, go->transform(), {2.4f, 1.f, 2.4f});
    Part("Water", PrimitiveType::Cylinder, puddle->transform(), {0.f, 0.02f, 0.f}, {2.4f, 0.02f, 2.4f},
         Hex("#4AA8E8"));
    auto* splash = puddle->AddComponent<PuddleControll>();
    // Water holds the splash effect, not the disc that is also named "Water".
    splash->Water = Effect("Splash", puddle->transform(), {}, Hex("#9AD4FF"), 16, false, true);

    // The trigger is 1.5 deep but the visible slab only 0.2, so contact begins 0.65 before the
    // picture is reached.
    engine::GameObject* wind = Item(Tags::WIND, Tags::WIND, go->transform(), {2.4f, 4.f, 1.5f});
    Part("Gust", PrimitiveType::Cube, wind->transform(), {0.f, 2.f, 0.f}, {2.4f, 4.f, 0.2f},
         engine::Color{0.9f, 0.95f, 1.f, 0.35f});
    for (engine::GameObject* hazard : {banana, puddle, wind})
        placer->Bonus.push_back(hazard);
    return placer;
}

}  // namespace game::content
