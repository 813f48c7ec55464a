/*
 * Turns a section name into a prefab that builds a stretch of track with its loot pads, coins and
 * one trap. SectionPrefab matches the name against trap and player count and caches a prefab whose
 * callback runs a short-lived SectionBuilder on the new root. Build first finds the tuning record
 * and creates the MapControll and the two material holders, since the later steps write into them.
 * Each trap branch then lays its own ground and places its entry and exit triggers.
 * ResolveSectionTemplates fills the prefabs into the game data by name.
 */
#include "game/content/TrackSectionBuilder.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/AbilityIcons.h"
#include "game/content/ContentKit.h"
#include "game/content/FormModelBuilder.h"
#include "game/content/PickupBuilder.h"
#include "game/content/TrackLayout.h"
#include "game/data/DataGame.h"
#include "game/data/GameConfig.h"
#include "game/duel/PieceWall.h"
#include "game/duel/PieceWallControll.h"
#include "game/run/BaseEnemy.h"
#include "game/run/EnemyManager.h"
#include "game/run/EnermyControll.h"
#include "game/run/GameController.h"
#include "game/run/MapControll.h"
#include "game/run/MaterialGruond.h"
#include "game/run/PadIcons.h"
#include "game/run/RadomEnermy.h"
#include "game/run/Tags.h"
#include "game/run/TrapAbility.h"
#include "game/run/TypeTrap.h"

namespace game {
namespace {

using content::Hex;
using content::Node;
using content::Part;
using content::TrackLayout;
using engine::PrimitiveType;
using engine::Vector3;

const engine::Color kGround = Hex("#E8E2D0");
const engine::Color kTrapStone = Hex("#A09A90");

// Everything one section's builder needs to know.
struct SectionKind {
    TypeTrap trap;
    // One or two; it decides the lanes, the track width and how many columns a breakable wall has.
    int players;
    float length;
};

// Good for one Build call on one root. The objects it makes belong to the root's tree; the builder
// only keeps plain pointers to them while it works.
class SectionBuilder {
public:
    // The full track width comes to 14 for one player and 18 for two.
    SectionBuilder(engine::GameObject& root, SectionKind kind)
        : root_(root), kind_(kind), width_(TrackLayout::HalfWidth(kind.players) * 2.f) {}

    void Build() {
        // Has to run first: the pads read the form count from the record, and the pads and the
        // trap mark read their tags from it.
        FindConfig();
        // The pictures are painted before the pads and the trap sign look them up by name.
        PaintAbilityIcons();
        if (engine::Engine::HasCurrent())
            if (auto* world = engine::Engine::Current().Module<engine::RenderWorld>())
                PrepareAbilityIcons(*world);
        section_ = root_.AddComponent<MapControll>();
        section_->idTrap = int(kind_.trap);
        section_->numberPlayer = kind_.players;
        section_->length = kind_.length;
        section_->dataGame = config_;
        // Twice the track's width, so a runner at the very edge still passes through it. The
        // revive, mark and entry triggers use the same width.
        content::TriggerBox(&root_, Tags::SET_MAP, {width_ * 2.f, TrackLayout::kTriggerHeight, 1.f},
                            {0.f, 0.f, TrackLayout::kSetMapZ});

        // Both holders sit at the section's origin, so positions given to their children can be
        // read as section coordinates.
        ground_ = Node("Ground", root_.transform())->AddComponent<MaterialGruond>();
        section_->materialGruond = ground_;
        trap_ = Node("Trap", root_.transform())->AddComponent<MaterialGruond>();
        section_->MaterialTrap = trap_;

        content::TriggerNode(Tags::POSITION_REVIVE, Tags::POSITION_REVIVE, root_.transform(),
                             {0.f, TrackLayout::kCheckpointY, TrackLayout::kCheckpointZ},
                             {width_ * 2.f, TrackLayout::kTriggerHeight, 1.f});
        BuildLoot();
        BuildCoinsAndPickups();
        BuildTrap();
    }

private:
    // The level's tuning record: its controller sits above the MapParent the section is built under.
    void FindConfig() {
        // Falls back to the shared asset both when no controller is found above the root and when
        // the one found has no record.
        if (const GameController* level = root_.GetComponentInParent<GameController>())
            config_ = level->gameConfig;
        if (!config_) config_ = engine::DataAssets::Get<GameConfig>("GameConfig");
    }

    std::string Tag(const std::vector<std::string>& tags, int index, const char* what) const {
        // A bad index does not stop the build: it is logged, and the object is made with an empty
        // tag.
        if (index >= 0 && index < int(tags.size())) return tags[size_t(index)];
        engine::Debug::LogError(fmt::format("section: the tuning record has no {} tag {}", what, index));
        return {};
    }

    // Ground from `fromZ` to `toZ` at `topY`, textured with the level's ground.
    engine::GameObject* Ground(float fromZ, float toZ, float topY = 0.f, float depth = 1.f) {
        // A cube is placed by its centre, so it is lowered by half its depth to bring its top to
        // `topY`. Ground(80, 100) gives a slab centred at z = 90 and y = -0.5, 20 long.
        engine::GameObject* slab =
            Part("Slab", PrimitiveType::Cube, ground_->transform(),
                 {0.f, topY - depth * 0.5f, (fromZ + toZ) * 0.5f}, {width_, depth, toZ - fromZ}, kGround);
        AddGroundRenderer(slab);
        return slab;
    }

    void AddGroundRenderer(engine::GameObject* go) {
        engine::MeshRenderer* renderer = content::RendererOf(go);
        // The renderer goes into two lists, the ground's own and the section's list for map
        // changes. A ground piece added without this call would be missing from both.
        ground_->meshRenderer.push_back(renderer);
        section_->meshRenderersMapChange.push_back(renderer);
    }

    engine::GameObject* TrapPart(const std::string& name, PrimitiveType type, Vector3 at, Vector3 scale,
                                 engine::Color color, const std::string& texture = {},
                                 bool coloured = false) {
        engine::GameObject* go = Part(name, type, trap_->transform(), at, scale, color, texture);
        // Only parts marked as coloured join the trap's material list; the others, such as the
        // water surface, stay out of it.
        if (coloured) trap_->meshRenderer.push_back(content::RendererOf(go));
        return go;
    }

    void BuildLoot() {
        engine::GameObject* parent = Node("LootParent", root_.transform(), {0.f, 0.f, TrackLayout::kPadZ});
        section_->LootParent = parent;
        padIcons_ = parent->AddComponent<PadIcons>();
        // Form 0 gets no visual, so the pads hold one less than the record's amount: 6 would give
        // forms 1 to 5.
        const int forms = config_->HumanAmount - 1;
        int index = 0;
        for (float lane : TrackLayout::Lanes(kind_.players)) {
            // The parent already stands at the pads' distance, so a pad needs only its lane
            // offset.
            engine::GameObject* pad =
                Node(fmt::format("Pad{}", index++), parent->transform(), {lane, 0.f, 0.f});
            section_->ListLoot.push_back(pad);
            // A pad holds a visual for every one of these forms, and all of them start inactive;
            // which one shows is not decided here. The child order must follow the form numbers.
            for (int k = 0; k < forms; ++k)
                BuildPadVisual(pad->transform(), k + 1);
        }
    }

    // Child k of a pad shows form k + 1 and carries that form's loot tag.
    void BuildPadVisual(engine::Transform* pad, int form) {
        const TypeMorphlet type = TypeMorphlet(form);
        engine::GameObject* visual = Node(TypeMorphletName(type), pad);
        content::TriggerBox(visual, Tag(config_->TagMorphlet, form, "form"),
                            {2.4f, TrackLayout::kTriggerHeight, 1.2f});
        // Tile, form and badges hang under this node while the trigger sits on its parent, so the
        // picture can be handled apart from the trigger.
        engine::GameObject* icon = Node("Icon", visual->transform());
        Part("Tile", PrimitiveType::Cube, icon->transform(), {0.f, 0.05f, 0.f}, {3.4f, 0.1f, 3.4f},
             LookOf(type).main);
        BuildFormIcon(type, icon->transform(), 1.f);
        BuildAbilityBadges(type, icon->transform());
        padIcons_->icons.push_back(icon);
        visual->SetActive(false);
    }

    // Beside the form, at the top of its disc, the pictures of the traps it passes.
    void BuildAbilityBadges(TypeMorphlet form, engine::Transform* icon) {
        constexpr float kSize = 1.5f;
        float y = 3.6f;
        for (TypeTrap trap : TrapAbility::Of(*config_, form)) {
            AbilitySprite("Ability", trap, icon, {1.75f, y, 0.4f}, kSize);
            // Badges run downwards in steps of 1.425, slightly less than their size, so neighbours
            // overlap a little: 3.6, 2.175, 0.75.
            y -= kSize * 0.95f;
        }
    }

    static engine::GameObject* AbilitySprite(const std::string& name, TypeTrap trap,
                                             engine::Transform* parent, Vector3 at, float size) {
        engine::GameObject* go = Node(name, parent, at);
        auto* sprite =
            go->AddComponent<engine::SpriteRenderer>(engine::SpriteLibrary::Get(TrapAbility::IconName(trap)));
        sprite->size = {size, size};
        return go;
    }

    // Over the trap, the picture of what passes it, hidden once the runner is by.
    void BuildTrapSign() {
        // Water and the abyss keep this position; the other traps move the sign clear of their own
        // shapes.
        Vector3 at{0.f, 4.5f, TrackLayout::kEnterTrapZ + 2.f};
        switch (kind_.trap) {
            case TypeTrap::HighWall:
                // The wall's face is at 2 past the entry, so the sign hangs 0.4 in front of it.
                at = {0.f, 4.5f, TrackLayout::kEnterTrapZ + 1.6f};  // on the wall's face
                break;
            case TypeTrap::Wall:
                // The top row of blocks ends at about 4.8.
                at = {0.f, 6.4f, TrackLayout::kEnterTrapZ + 2.f};  // above the blocks
                break;
            case TypeTrap::Enermy:
                at = {0.f, 5.5f, TrackLayout::kEnterTrapZ + 3.f};  // above the guards
                break;
            default:
                break;
        }
        engine::GameObject* sign = Node(TrapAbility::kTrapSign, trap_->transform(), at);
        // The sign has a PadIcons of its own, separate from the one the loot pads share.
        sign->AddComponent<PadIcons>()->icons.push_back(
            AbilitySprite("Picture", kind_.trap, sign->transform(), {}, TrapAbility::kTrapSignSize));
    }

    void BuildCoinsAndPickups() {
        engine::GameObject* coins = Node("Coins", root_.transform());
        for (engine::GameObject* layout :
             content::BuildCoinLayouts(coins->transform(), TrackLayout::Lanes(kind_.players),
                                       TrackLayout::kCoinsFromZ, TrackLayout::kCoinsToZ))
            section_->ListCoin.push_back(layout);
        // The half width less the margin: 5.5 for one player, 7.5 for two.
        const float reach = TrackLayout::Limit(kind_.players);
        content::BuildItemPlacer(root_.transform(), reach, 12.f, 20.f);
        content::BuildHazardPlacer(root_.transform(), reach, 24.f, 32.f);
    }

    // The trap: its tagged marker, then the entry trigger (landing point, death point), the trap
    // itself and the exit trigger (the point beyond).
    void BuildTrap() {
        // Stands 3 units before the entry trigger, so a runner meets the trap's tag before
        // entering the trap.
        content::TriggerNode("TrapMark", Tag(config_->TagTrap, int(kind_.trap), "trap"), trap_->transform(),
                             {0.f, 0.f, TrackLayout::kTrapMarkZ},
                             {width_ * 2.f, TrackLayout::kTriggerHeight, 1.f});
        // Ground is laid inside the branches because water and the abyss need a gap in it, while
        // the high wall replaces its far part.
        switch (kind_.trap) {
            case TypeTrap::Water:
                BuildWater();
                break;
            case TypeTrap::HighWall:
                BuildHighWall();
                break;
            case TypeTrap::Wall:
                BuildWall();
                break;
            case TypeTrap::Abyss:
                BuildAbyss();
                break;
            case TypeTrap::Enermy:
                BuildEnemy();
                break;
            case TypeTrap::None:
                Ground(0.f, kind_.length);
                // Returns before the sign, as there is nothing to pass.
                return;
        }
        BuildTrapSign();
    }

    engine::GameObject* EnterTrap(Vector3 landing, Vector3 death) {
        engine::GameObject* enter = content::TriggerNode(
            Tags::ENTER_TRAP, Tags::ENTER_TRAP, trap_->transform(), {0.f, 0.f, TrackLayout::kEnterTrapZ},
            {width_ * 2.f, TrackLayout::kTriggerHeight, 1.f});
        // Callers give both points in section coordinates. They become children of the trigger, so
        // its own z is taken off: the water landing at z = 63 is stored as 3.
        Node("Landing", enter->transform(), landing - Vector3{0.f, 0.f, TrackLayout::kEnterTrapZ});
        Node("Death", enter->transform(), death - Vector3{0.f, 0.f, TrackLayout::kEnterTrapZ});
        return enter;
    }

    engine::GameObject* ExitTrap(Vector3 at, Vector3 size, Vector3 beyond) {
        engine::GameObject* exit =
            content::TriggerNode(Tags::EXIT_TRAP, Tags::EXIT_TRAP, trap_->transform(), at, size);
        // Made relative in the same way, but by the full position, since the high wall's exit is
        // raised.
        Node("Out", exit->transform(), beyond - at);
        return exit;
    }

    Vector3 FullTrigger() const { return {width_ * 2.f, TrackLayout::kTriggerHeight, 1.f}; }

    void PitWalls(float bottom) {
        // `bottom` must be below zero. With -8 the walls are 8 high and centred at -4, so they
        // reach from ground level to the floor.
        const float h = -bottom;
        // Half of the wall's thickness outside the track, which makes its inner face flush with
        // the ground's edge.
        const float x = width_ * 0.5f + 0.25f;
        const float z = (TrackLayout::kEnterTrapZ + TrackLayout::kTrapEndZ) * 0.5f;
        const float length = TrackLayout::kTrapEndZ - TrackLayout::kEnterTrapZ;
        TrapPart("WallL", PrimitiveType::Cube, {-x, bottom * 0.5f, z}, {0.5f, h, length}, kTrapStone, {},
                 true);
        TrapPart("WallR", PrimitiveType::Cube, {x, bottom * 0.5f, z}, {0.5f, h, length}, kTrapStone, {},
                 true);
    }

    void BuildWater() {
        const float z0 = TrackLayout::kEnterTrapZ, z1 = TrackLayout::kTrapEndZ;
        Ground(0.f, z0);
        Ground(z1, kind_.length);
        PitWalls(-8.f);
        // Its top is at -8, where the pit walls end.
        TrapPart("Bottom", PrimitiveType::Cube, {0.f, -8.5f, (z0 + z1) * 0.5f}, {width_, 1.f, z1 - z0},
                 kTrapStone);
        // The surface tops out at -0.7, a little below the ground on both sides.
        TrapPart(std::string(TypeTrapName(TypeTrap::Water)), PrimitiveType::Cube,
                 {0.f, -0.8f, (z0 + z1) * 0.5f}, {width_, 0.2f, z1 - z0},
                 engine::Color{0.25f, 0.6f, 0.9f, 0.8f}, "water");
        // The landing point is under the surface, and the death point is one unit above the floor.
        EnterTrap({0.f, -1.5f, z0 + 3.f}, {0.f, -7.f, z0 + 6.f});
        ExitTrap({0.f, 0.f, z1}, FullTrigger(), {0.f, 0.f, z1 + 2.f});
    }

    void BuildHighWall() {
        const float face = TrackLayout::kEnterTrapZ + 2.f;
        const float h = TrackLayout::kHighWallHeight;
        Ground(0.f, face);
        // This one block is both the wall and the ground behind it. It reaches from -1 up to the
        // wall height of 8 and runs to the section's end, so the runner goes on along its top.
        engine::GameObject* wall =
            Part(std::string(TypeTrapName(TypeTrap::HighWall)), PrimitiveType::Cube, ground_->transform(),
                 {0.f, (h - 1.f) * 0.5f, (face + kind_.length) * 0.5f},
                 {width_, h + 1.f, kind_.length - face}, Hex("#8C8C9A"), "high_wall");
        // It hangs under the ground node but is listed with the trap's renderers, and it is not in
        // the section's map-change list.
        trap_->meshRenderer.push_back(content::RendererOf(wall));
        // The climb line is 0.8 in front of the face, and the landing and exit share it so that
        // the runner goes straight up.
        const float climbZ = face - 0.8f;
        EnterTrap({0.f, 0.f, climbZ}, {0.f, 0.f, TrackLayout::kEnterTrapZ});
        // The exit covers heights 8.5 to 10.5 only. A full-height trigger at the same place would
        // reach down to 4.5 and be met partway up the climb. The point beyond is on top of the
        // wall, 2 past its face.
        ExitTrap({0.f, h + 1.5f, climbZ}, {width_ * 2.f, 2.f, 2.f}, {0.f, h, face + 2.f});
    }

    void BuildWall() {
        // The ground is unbroken here, as the obstacle stands on it.
        Ground(0.f, kind_.length);
        engine::GameObject* enter =
            EnterTrap({0.f, 0.f, TrackLayout::kEnterTrapZ}, {0.f, 0.f, TrackLayout::kEnterTrapZ});
        // The controller lives on the entry trigger, and the block made below is given a pointer
        // to it.
        auto* control = enter->AddComponent<PieceWallControll>();

        const float z = TrackLayout::kEnterTrapZ + 3.f;
        engine::GameObject* block = Node("PieceWall", trap_->transform(), {0.f, 0.f, z});
        auto* wall = block->AddComponent<PieceWall>();
        wall->PieceWallControll = control;
        // The block's own trigger stands just before its fragments, where a punch reaches it.
        content::TriggerBox(block, "Untagged", {width_, 5.f, 0.8f}, {0.f, 2.5f, -1.25f});
        const int columns = kind_.players == 2 ? 6 : 4;
        const int rows = 3;
        // Columns share the full width: 14 / 4 = 3.5 for one player, 18 / 6 = 3 for two.
        const float w = width_ / float(columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // The centre of column c; with four columns these are -5.25, -1.75, 1.75 and 5.25.
                const float x = -width_ * 0.5f + w * (float(c) + 0.5f);
                engine::GameObject* piece =
                    Part(fmt::format("Piece{}_{}", r, c), PrimitiveType::Cube, block->transform(),
                         {x, 0.8f + 1.6f * float(r), 0.f}, {w - 0.05f, 1.55f, 1.5f}, Hex("#B86A4B"), "wall");
                piece->AddComponent<engine::BoxCollider>();
                auto* body = piece->AddComponent<engine::Rigidbody>();
                // Kinematic bodies ignore gravity and pushes, so the stack stands until something
                // switches this off. The wall's list is what gives access to the pieces for that.
                body->SetIsKinematic(true);
                wall->listPieceWall.push_back(body);
            }
        // The exit is 7 units past the block, beyond where the pieces stand.
        ExitTrap({0.f, 0.f, TrackLayout::kEnterTrapZ + 10.f}, FullTrigger(),
                 {0.f, 0.f, TrackLayout::kEnterTrapZ + 12.f});
    }

    void BuildAbyss() {
        const float z0 = TrackLayout::kEnterTrapZ, z1 = TrackLayout::kTrapEndZ;
        Ground(0.f, z0);
        Ground(z1, kind_.length);
        PitWalls(-20.f);
        // The floor's top is at -20, level with the lower end of the pit walls.
        TrapPart("Depth", PrimitiveType::Cube, {0.f, -20.5f, (z0 + z1) * 0.5f}, {width_, 1.f, z1 - z0},
                 Hex("#10101A"), "abyss");
        // The landing point is one unit past the edge at ground height, and the death point is 8
        // above the floor.
        EnterTrap({0.f, 0.f, z0 + 1.f}, {0.f, -12.f, z0 + 6.f});
        ExitTrap({0.f, 0.f, z1}, FullTrigger(), {0.f, 0.f, z1 + 2.f});
    }

    void BuildEnemy() {
        Ground(0.f, kind_.length);
        engine::GameObject* enter =
            EnterTrap({0.f, 0.f, TrackLayout::kEnterTrapZ}, {0.f, 0.f, TrackLayout::kEnterTrapZ});
        auto* control = enter->AddComponent<EnermyControll>();
        // The chooser sits on the trap node and gets one manager per lane, while the controller on
        // the entry trigger is shared by all the managers.
        auto* chooser = trap_->gameObject()->AddComponent<RadomEnermy>();
        int index = 0;
        for (float lane : TrackLayout::Lanes(kind_.players)) {
            engine::GameObject* slot = Node(fmt::format("Enemy{}", index++), trap_->transform(),
                                            {lane, 0.f, TrackLayout::kEnterTrapZ + 3.5f});
            // At 3.6 wide in lanes 4 apart, the triggers of neighbouring slots leave a gap of 0.4.
            // The offset raises the box so that it stands on the ground.
            content::TriggerBox(slot, "Enemy", {3.6f, 4.f, 2.f}, {0.f, 2.f, 0.f});
            auto* manager = slot->AddComponent<EnemyManager>();
            manager->EnermyControll = control;
            // A slot is given all three kinds, and they start inactive until one is picked.
            for (int kind = 0; kind < 3; ++kind)
                manager->_listRandom.push_back(BuildEnemy(slot->transform(), kind));
            chooser->_listEnermyRandom.push_back(manager);
        }
        ExitTrap({0.f, 0.f, TrackLayout::kEnterTrapZ + 12.f}, FullTrigger(),
                 {0.f, 0.f, TrackLayout::kEnterTrapZ + 14.f});
    }

    // Three kinds of enemy: a squat green brute, a grey stone block and a red horned imp.
    BaseEnemy* BuildEnemy(engine::Transform* slot, int kind) {
        // The array has three entries, so `kind` must be 0, 1 or 2; the switch sends 2 to its
        // default.
        static const char* kNames[] = {"Brute", "Golem", "Imp"};
        engine::GameObject* go = Node(kNames[kind], slot);
        // The runner moves along +z, so the enemy is turned to face back at it. The parts below
        // are placed before this turn: eyes at +0.72 end up on the runner's side.
        go->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 180.f, 0.f));
        switch (kind) {
            case 0:
                Part("Body", PrimitiveType::Capsule, go->transform(), {0.f, 1.1f, 0.f}, {1.4f, 0.8f, 1.2f},
                     Hex("#5E9E3A"));
                Part("Club", PrimitiveType::Cylinder, go->transform(), {0.9f, 1.4f, 0.f}, {0.3f, 0.8f, 0.3f},
                     Hex("#6B4A2A"));
                break;
            case 1:
                Part("Body", PrimitiveType::Cube, go->transform(), {0.f, 1.2f, 0.f}, {1.8f, 2.4f, 1.4f},
                     Hex("#7D7D86"));
                Part("Eyes", PrimitiveType::Cube, go->transform(), {0.f, 1.9f, 0.72f}, {1.f, 0.2f, 0.05f},
                     Hex("#F2E05A"));
                break;
            default:
                Part("Body", PrimitiveType::Sphere, go->transform(), {0.f, 1.f, 0.f}, {1.3f, 1.3f, 1.3f},
                     Hex("#C8322A"));
                Part("HornL", PrimitiveType::Cube, go->transform(), {-0.4f, 1.8f, 0.f}, {0.15f, 0.5f, 0.15f},
                     Hex("#2B2B2B"));
                Part("HornR", PrimitiveType::Cube, go->transform(), {0.4f, 1.8f, 0.f}, {0.15f, 0.5f, 0.15f},
                     Hex("#2B2B2B"));
                break;
        }
        auto* enemy = go->AddComponent<BaseEnemy>();
        // The animator uses the shared form controller, so enemies have no controller of their
        // own.
        enemy->animator = go->AddComponent<engine::Animator>(SharedFormController());
        go->SetActive(false);
        return enemy;
    }

    engine::GameObject& root_;
    SectionKind kind_;
    float width_;
    // Filled by FindConfig; the pointers below stay null until Build creates their components.
    std::shared_ptr<GameConfig> config_;
    MapControll* section_ = nullptr;
    MaterialGruond* ground_ = nullptr;
    MaterialGruond* trap_ = nullptr;
    PadIcons* padIcons_ = nullptr;
};

}  // namespace

PrefabRef SectionPrefab(const std::string& name) {
    // Lives as long as the process, so asking for the same name again returns the same prefab.
    // Unknown names are not stored and are searched anew at each call.
    static std::map<std::string, PrefabRef> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // Starts at 1, so value 0 of the trap type has no prefab.
    for (int type = 1; type < kTypeTrapCount; ++type) {
        const TypeTrap trap = TypeTrap(type);
        for (int players = 1; players <= 2; ++players) {
            // The name is the trap's name followed directly by the player count, 1 or 2, and must
            // match exactly.
            if (name != fmt::format("{}{}", TypeTrapName(trap), players)) continue;
            const float length =
                trap == TypeTrap::Enermy ? TrackLayout::kEnemySectionLength : TrackLayout::kSectionLength;
            const SectionKind kind{trap, players, length};
            // The kind is captured by value because the prefab stays in the cache long after this
            // loop has ended.
            auto prefab = std::make_shared<const Prefab>(
                "Section" + name, [kind](engine::GameObject& root) { SectionBuilder(root, kind).Build(); });
            return cache[name] = prefab;
        }
    }
    return nullptr;
}

void ResolveSectionTemplates(DataGame& dataGame) {
    for (auto* list : {&dataGame.ListMapTrap1, &dataGame.ListMapTrap2})
        for (DataSectionTemplate& t : *list) {
            // A prefab that is already set is kept, so calling this again only tries the ones
            // still missing.
            if (t.prefab) continue;
            t.prefab = SectionPrefab(t.name);
            // An unknown name is logged and its prefab stays null; the rest of the list is still
            // resolved.
            if (!t.prefab)
                engine::Debug::LogError(fmt::format("DataGame: no section template \"{}\"", t.name));
        }
}

}  // namespace game
