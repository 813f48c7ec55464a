#pragma once

#include <string>

namespace game {

class GameController;
class MorphletController;

enum class RaceFirst { None, Player, Bot };

// Who crossed the finish first on a two-player level, and how the end of the race says it.
class BotMorphletRace {
public:
    static constexpr const char* kPlayerFirst = "YOU CAME FIRST!";
    static constexpr const char* kBotFirst = "THE BOT CAME FIRST!";

    // None while the race runs, and on one-player levels.
    static RaceFirst FirstAcrossTheLine(const GameController& level);
    static std::string ResultText(RaceFirst first);
    // Seconds the second runner needs, at its present speed, to reach where the first crossed.
    static double MarginSeconds(const MorphletController& first, const MorphletController& second);
    // Tells the level report who crossed first, as `first` reaches the finish.
    static void ReportFinish(const GameController& level, const MorphletController& first, bool runnerFirst);
};

}  // namespace game
