#include "game/content/FinishBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/ContentKit.h"
#include "game/content/DuelArenaBuilder.h"
#include "game/content/TrackLayout.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"
#include "game/run/MaterialGruond.h"
#include "game/run/Tags.h"

namespace game {

using content::Hex;
using content::Node;
using content::Part;
using content::TrackLayout;
using engine::PrimitiveType;

namespace {

constexpr float kWinZ = 8.f;  // the "Win" trigger from the start of the section
// Where the runway to the wall ends, from the "Win" trigger.
constexpr float kRunwayEndZ = DuelArenaLayout::kDuelSpotZ + 4.f + DuelArenaLayout::kWallFromBoss;

}  // namespace

MapControll* BuildFinish(engine::Transform* parent, GameController& level, int players) {
    const float width = TrackLayout::HalfWidth(players) * 2.f;
    engine::GameObject* root = Node("Finish", parent, {0.f, 0.f, TrackLayout::kFirstSectionZ});
    auto* section = root->AddComponent<MapControll>();
    section->hasTrap = false;
    section->length = kWinZ + DuelArenaLayout::kLength;
    section->numberPlayer = players;
    section->dataGame = level.gameConfig;
    section->level = &level;

    auto* ground = Node("Ground", root->transform())->AddComponent<MaterialGruond>();
    section->materialGruond = ground;
    // Up to the duel ring on one-player levels; under the podiums of a race.
    const float slabLength = kWinZ + DuelArenaLayout::kDuelSpotZ + (players == 2 ? 10.f : 0.f);
    engine::GameObject* slab = Part("Slab", PrimitiveType::Cube, ground->transform(),
                                    {0.f, -0.5f, slabLength / 2.f}, {width, 1.f, slabLength}, Hex("#E8E2D0"));
    ground->meshRenderer.push_back(content::RendererOf(slab));
    section->meshRenderersMapChange.push_back(content::RendererOf(slab));

    auto* decor = Node("Decor", root->transform())->AddComponent<MaterialGruond>();
    decor->isRandom = false;
    decor->mainColor = Hex("#FFB347");
    section->MaterialTrap = decor;
    for (float x : {-width * 0.5f, width * 0.5f}) {
        engine::GameObject* post = Part("Post", PrimitiveType::Cube, decor->transform(), {x, 3.f, 6.f},
                                        {0.6f, 6.f, 0.6f}, Hex("#FFB347"));
        decor->meshRenderer.push_back(content::RendererOf(post));
    }
    engine::GameObject* banner = Part("Banner", PrimitiveType::Cube, decor->transform(), {0.f, 6.f, 6.f},
                                      {width + 0.6f, 1.f, 0.4f}, Hex("#FFB347"), "finish_block");
    decor->meshRenderer.push_back(content::RendererOf(banner));

    // The finish's own checkpoint, before "Win": a runner revived after dying in the duel comes back
    // here and jumps into the duel again, instead of to the last section's trap, whose pad is used.
    content::TriggerNode(Tags::POSITION_REVIVE, Tags::POSITION_REVIVE, root->transform(),
                         {0.f, TrackLayout::kCheckpointY, TrackLayout::kCheckpointZ},
                         {width * 2.f, TrackLayout::kTriggerHeight, 1.f});
    engine::GameObject* win = content::TriggerNode(Tags::WIN, Tags::WIN, root->transform(), {0.f, 0.f, kWinZ},
                                                   {width * 2.f, TrackLayout::kTriggerHeight, 1.f});
    // The duel (or the podium of a race) stands beyond the trigger and moves on with the section.
    BuildDuelArena(root->transform(), win->transform()->position(), width, players, &level);
    if (players != 2) {
        // The ring and the runway bring their own floor; the wall stands on the last stretch.
        const float wallFrom = kWinZ + kRunwayEndZ;
        const float wallLength = kWinZ + DuelArenaLayout::kLength - wallFrom;
        Part("WallGround", PrimitiveType::Cube, ground->transform(),
             {0.f, -0.5f, wallFrom + wallLength / 2.f}, {width, 1.f, wallLength}, Hex("#E8E2D0"));
    }
    return section;
}

}  // namespace game
