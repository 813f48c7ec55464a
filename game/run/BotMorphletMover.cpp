/*
 * Moves the bot forward each Run and slides it sideways between lanes. SetTarget picks a lane and
 * raises GoHorizontal; the next Run uses up that flag and starts a tween on x, while the forward
 * step changes z alone. Start has to come first, since it records startPos, from which lane
 * positions are measured.
 */
#include "game/run/BotMorphletMover.h"

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/FirstTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/run/MapControll.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

const std::vector<int> kLanes{0, 1, 2, 3};

}  // namespace

void BotMorphletMover::Start() {
    MorphletMover::Start();
    if (!dataGame) engine::Debug::LogWarning("BotMorphletMover: no level data; sliding at the default speed");
    // The starting x is lane 0 and the others lie to its right: a start at x = -6 gives lanes at
    // -6, -2, 2 and 6.
    startPos = transform()->position();
    listIdxTrap = Shufflet(kLanes);
}

// The bot never reacts to touches.
void BotMorphletMover::LateUpdate() {}

void BotMorphletMover::Run() {
    if (GoHorizontal) {
        // A slide still under way is ended first, so that two tweens never pull x towards
        // different lanes.
        Move_X.Kill();
        Move_X = engine::Tweens::MoveX(transform(), targetv3.x, SidewaysSpeed())
                     .SetSpeedBased()
                     .SetEase(engine::Ease::Linear);
        GoHorizontal = false;
    }
    LetMove({0.f, 0.f, engine::Time::deltaTime * Speed * SpeedBooster});
}

// The generator is seeded from the engine's, so a seeded game keeps its lane orders.
std::vector<int> BotMorphletMover::Shufflet(const std::vector<int>& oldList) const {
    std::mt19937 generator(uint32_t(engine::Random::Range(0, std::numeric_limits<int>::max())));
    std::uniform_int_distribution<int> draw(0, std::numeric_limits<int>::max());
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(oldList.size());
    for (int element : oldList)
        keyed.emplace_back(draw(generator), element);
    // Sorting by the random keys shuffles the elements; the stable sort leaves elements with equal
    // keys in their old order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> shuffled;
    shuffled.reserve(keyed.size());
    for (const auto& [key, element] : keyed)
        shuffled.push_back(element);
    return shuffled;
}

// Lanes are taken from the back of the shuffled list. With 2, 0, 3, 1 the tries in one section go
// 1, 3, 0, 2; the list is then empty and the next tries count on from 2, giving 3, 0, 1. A section
// with another idTrap gets a new shuffle. Without a current section nothing changes.
void BotMorphletMover::SetTarget() {
    const MorphletController* bot = morphletController.Get();
    const MapControll* section = bot ? bot->CurrentMapController() : nullptr;
    if (!section) return;
    if (currentMapId == section->idTrap) {
        if (listIdxTrap.empty()) {
            tryTrapx = tryTrapx + 1 > kLaneCount - 1 ? 0 : tryTrapx + 1;
        } else {
            tryTrapx = listIdxTrap.back();
            listIdxTrap.pop_back();
        }
    } else {
        listIdxTrap = Shufflet(kLanes);
        currentMapId = section->idTrap;
        tryTrapx = listIdxTrap.back();
        listIdxTrap.pop_back();
    }
    GoHorizontal = true;
    targetv3 = startPos + engine::Vector3::right() * (kLaneSpacing * float(tryTrapx));
}

void BotMorphletMover::StopSideways() {
    Move_X.Kill();
}

float BotMorphletMover::SidewaysSpeed() const {
    const float speed = dataGame ? dataGame->SpeedBotMoveHorizontal : DataGame{}.SpeedBotMoveHorizontal;
    // The slide is timed by its speed, so a speed of zero or less could not bring it to its lane;
    // the default from DataGame replaces it.
    if (speed > 0.f) return speed;
    if (engine::FirstTime([] {})) {
        engine::Debug::LogWarning(
            fmt::format("BotMorphletMover: SpeedBotMoveHorizontal is {}; sliding at {} instead", speed,
                        DataGame{}.SpeedBotMoveHorizontal));
    }
    return DataGame{}.SpeedBotMoveHorizontal;
}

}  // namespace game
