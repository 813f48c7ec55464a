/*
 * Works out who finished first and by how much. The order is read from the level's result and the
 * bot's own flag, so nothing is stored here, and ReportFinish raises the event with the margin.
 */
#include "game/run/BotMorphletRace.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/flow/GameEvents.h"
#include "game/run/BotMorphletController.h"
#include "game/run/GameController.h"

namespace game {

RaceFirst BotMorphletRace::FirstAcrossTheLine(const GameController& level) {
    if (level.numberPlayer != 2) return RaceFirst::None;
    // Only the player's own finish marks a race won; a bot arriving later leaves it so.
    if (level.result == LevelResult::Win) return RaceFirst::Player;
    const auto* bot = dynamic_cast<const BotMorphletController*>(level.bot.Get());
    if (bot && bot->FinishedFirst()) return RaceFirst::Bot;
    return RaceFirst::None;
}

// Measures the gap along z only. A lead of 20 units over a runner at speed 10 with booster 1 gives
// 2 s. The speed counts as at least 1, which avoids dividing by zero for a standing runner, and a
// negative gap counts as 0.
double BotMorphletRace::MarginSeconds(const MorphletController& first, const MorphletController& second) {
    const float gap = first.transform()->position().z - second.transform()->position().z;
    const float speed = std::max(second.Speed() * second.SpeedBooster(), 1.f);
    return std::max(double(gap), 0.0) / double(speed);
}

void BotMorphletRace::ReportFinish(const GameController& level, const MorphletController& first,
                                   bool runnerFirst) {
    // If the other runner is missing, the margin is reported as 0.
    const MorphletController* second = runnerFirst ? level.bot.Get() : level.Player();
    GameEvents::Raise(
        game_event::RaceFinished{&level, runnerFirst, second ? MarginSeconds(first, *second) : 0.0});
}

std::string BotMorphletRace::ResultText(RaceFirst first) {
    switch (first) {
        case RaceFirst::Player:
            return kPlayerFirst;
        case RaceFirst::Bot:
            return kBotFirst;
        case RaceFirst::None:
            break;
    }
    return {};
}

}  // namespace game
