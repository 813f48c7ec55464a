/*
 * Sets up a level and builds its track. Start announces the level to the manager and then to event
 * listeners, initialises the runners and lays out the track last; OnStartGame later sets the
 * runners going. The track grows from the far end: each new section is placed at its template's
 * position after the earlier ones have been pushed onward. Two flags tell that push how much room
 * the newest section needs.
 */
#include "game/run/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/common/PrefabStorage.h"
#include "game/common/SoundManager.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

// Positions in the template lists, so reordering those lists must be matched here.
constexpr int kHighWallTemplate = 1;
constexpr int kEnemyTemplate = 4;

}  // namespace

MorphletController* GameController::Player() const {
    return morphleter.Get();
}

// Finds the section with the greatest z not beyond the position and takes its height as the
// ground, since high walls put sections at different heights. With ground at 0, y = -5 is still on
// the track and -5.1 is off.
bool GameController::IsOffTrack(engine::Vector3 position) const {
    constexpr float kFallDepth = 5.f;
    float groundY = transform()->position().y;  // the start ground, before the first section
    float sectionZ = -std::numeric_limits<float>::infinity();
    float endZ = -std::numeric_limits<float>::infinity();
    for (const auto& handle : map) {
        const MapControll* section = handle.Get();
        if (!section) continue;
        const engine::Vector3 at = section->transform()->position();
        endZ = std::max(endZ, at.z + section->length);
        if (at.z <= position.z && at.z > sectionZ) {
            sectionZ = at.z;
            groundY = at.y;
        }
    }
    // With no sections endZ stays infinite, and the end-of-track test is skipped.
    return position.y < groundY - kFallDepth || (std::isfinite(endZ) && position.z > endZ);
}

void GameController::Start() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSoundWhenStartNewLevel();
    hasHighWall = hasEnermy = isEndGame = false;
    if (GameManager* manager = services->manager.Get()) {
        manager->OnLevelFinishedLoading(this);
    } else {
        engine::Debug::LogError("GameController: no game manager to announce the level to");
    }
    GameEvents::Raise(game_event::LevelBegan{this});
    if (MorphletController* runner = Player()) runner->Init();
    if (numberPlayer == 2)
        if (MorphletController* racer = bot.Get()) racer->Init();
    RandomMap();
}

void GameController::OnStartGame() {
    // Any other player count leaves the level unstarted.
    if (numberPlayer != 1 && numberPlayer != 2) return;
    isStartGame = true;
    MorphletController* runner = Player();
    if (runner) {
        runner->ChangeFSMState(MorphletState::Run);
        runner->SetCanMoveHorizontal(true);
    }
    if (numberPlayer != 2) return;
    // Collisions between the racers are switched on for both sides, and only in a race.
    if (runner) runner->SetCanCollisionWithBot(true);
    if (MorphletController* racer = bot.Get()) {
        racer->ChangeFSMState(MorphletState::Run);
        racer->SetCanMoveHorizontal(true);
        racer->SetCanCollisionWithBot(true);
    }
}

// ---------------------------------------------------------------- track

const std::vector<DataSectionTemplate>* GameController::Templates() const {
    if (!dataGame) return nullptr;
    if (numberPlayer == 1) return &dataGame->ListMapTrap1;
    if (numberPlayer == 2) return &dataGame->ListMapTrap2;
    return nullptr;
}

// Draws templates without repetition, so the number of sections can't exceed the number of
// templates.
void GameController::RandomMap() {
    const std::vector<DataSectionTemplate>* templates = Templates();
    if (!templates) {
        engine::Debug::LogError(fmt::format(
            "GameController: no section templates for {} players; the track stays empty", numberPlayer));
        return;
    }
    engine::GameObject* parent = MapParent.Get();
    std::vector<int> candidates;
    for (int i = 0; i < int(templates->size()); ++i)
        candidates.push_back(i);
    std::vector<MapControll*> generated;
    int count = numberTrap;
    if (count > int(candidates.size())) {
        engine::Debug::LogWarning(fmt::format(
            "GameController: {} traps asked for, {} templates; using each once", count, candidates.size()));
        count = int(candidates.size());
    }
    for (int n = 0; n < count; ++n) {
        const int p = engine::Random::Range(0, int(candidates.size()));
        const int t = candidates[size_t(p)];
        // The flags describe the newest section alone; MoveSectionsAlong reads them, and they are
        // cleared right after so the next draw starts fresh.
        if (t == kHighWallTemplate) hasHighWall = true;
        if (t == kEnemyTemplate) hasEnermy = true;
        const DataSectionTemplate& source = (*templates)[size_t(t)];
        MapControll* section = nullptr;
        if (source.prefab) {
            engine::GameObject* copy = source.prefab->Instantiate(parent ? parent->transform() : nullptr);
            copy->transform()->SetLocalPosition(source.localPosition);
            section = copy->GetComponent<MapControll>();
            // The section reads its level for the tutorial flag and the displayed level when it
            // assigns its pads.
            if (section) section->level = this;
        }
        if (!section)
            engine::Debug::LogError(
                fmt::format("GameController: template \"{}\" made no section", source.name));
        // Must come before the new section joins the map, or it would be pushed too. For draws A,
        // B, C, A moves twice, B once and C stays at its template position.
        MoveSectionsAlong();
        hasHighWall = hasEnermy = false;
        candidates.erase(candidates.begin() + p);
        if (section) map.push_back(section);
        // Kept apart from map, which may already hold other sections, so tutorial marks fall on
        // generated ones. With three generated and two to teach, indices 2 and 1 are marked.
        if (section) generated.push_back(section);
    }
    // The last generated lie nearest the start.
    for (int n = 0; n < tutorialSections && n < int(generated.size()); ++n)
        generated[generated.size() - 1 - size_t(n)]->isTutorial = true;
    ColourSections();
}

// Every section so far moves on, so the newest one is nearest the start.
void GameController::MoveSectionsAlong() {
    engine::Vector3 step{0.f, 0.f, dataGame->SpaceBetween2Map};
    // Everything pushed lies beyond the new wall, so it is also raised to the wall's top.
    if (hasHighWall)
        step = {0.f, dataGame->SpaceHighWall, dataGame->SpaceBetween2Map};
    else if (hasEnermy)
        step = {0.f, 0.f, dataGame->SpaceEnermy};
    for (const auto& handle : map)
        if (MapControll* section = handle.Get()) {
            engine::Transform* t = section->transform();
            t->SetPosition(t->position() + step);
        }
}

void GameController::ColourSections() {
    std::shared_ptr<engine::Texture2D> texture;
    if (PrefabStorage* storage = PrefabStorage::Instance(); storage && storage->textures_map.size() >= 4) {
        const int displayLevel = services->DisplayLevel(1);
        // Levels 1 to 4 take textures 1, 2, 3 and 0; a negative remainder falls back to 3.
        const int r = displayLevel % 4;
        texture = storage->textures_map[size_t(r >= 0 && r <= 2 ? r : 3)];
    } else {
        engine::Debug::LogWarning("GameController: fewer than four ground textures; the track keeps its own");
    }
    // Only the hue is random; fixed saturation and brightness keep the tint pale, and one colour
    // serves the whole track.
    ColorGround = engine::Color::HSVToRGB(engine::Random::Range(0.f, 1.f), 0.25f, 0.87f);
    ColorGround.a = 1.f;
    for (const auto& handle : map) {
        MapControll* section = handle.Get();
        if (!section) continue;
        if (MaterialGruond* ground = section->materialGruond.Get()) ground->randomColor(ColorGround);
        if (MaterialGruond* trap = section->MaterialTrap.Get()) trap->randomColor(ColorGround);
        if (texture) section->SetTexture(texture);
    }
}

}  // namespace game
