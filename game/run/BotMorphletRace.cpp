#include "game/run/BotMorphletRace.h"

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
