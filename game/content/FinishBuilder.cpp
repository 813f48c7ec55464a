#include "game/content/FinishBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/ContentKit.h"
#include "game/content/TrackLayout.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"
#include "game/run/MaterialGruond.h"

namespace game {

using content::Hex;
using content::Node;
using content::Part;
using content::TrackLayout;
using engine::PrimitiveType;

MapControll* BuildFinish(engine::Transform* parent, GameController& level, int players) {
    const float width = TrackLayout::HalfWidth(players) * 2.f;
    engine::GameObject* root = Node("Finish", parent, {0.f, 0.f, TrackLayout::kFirstSectionZ});
    auto* section = root->AddComponent<MapControll>();
    section->hasTrap = false;
    section->numberPlayer = players;
    section->dataGame = level.gameConfig;

    auto* ground = Node("Ground", root->transform())->AddComponent<MaterialGruond>();
    section->materialGruond = ground;
    engine::GameObject* slab = Part("Slab", PrimitiveType::Cube, ground->transform(), {0.f, -0.5f, 30.f},
                                    {width, 1.f, 60.f}, Hex("#E8E2D0"));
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

    content::TriggerNode("Win", "Win", root->transform(), {0.f, 0.f, 8.f},
                         {width * 2.f, TrackLayout::kTriggerHeight, 1.f});
    Part("Ring", PrimitiveType::Cylinder, root->transform(), {0.f, 0.15f, 30.f}, {10.f, 0.15f, 10.f},
         Hex("#D84A4A"));
    level.PositionWin = Node("PositionWin", root->transform(), {0.f, 0.3f, 30.f})->transform();
    level.vitriso2 = Node("vitriso2", root->transform(), {8.f, 0.f, 22.f})->transform();
    return section;
}

}  // namespace game
