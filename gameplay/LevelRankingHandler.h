#pragma once
// Each normal level won earns 1 to 3 stars by the number of matches it took: the stars are granted
// as points of the star-level ranking and reported to the game server through the login gate.
// Listens to the match log's closed matches; one application-wide instance.
#include <string>

#include "shell/MonoSingleton.h"

class LogMatchData;

class LevelRankingHandler : public MonoSingleton<LevelRankingHandler> {
    ENGINE_TYPE_NAME("LevelRankingHandler")

public:
    static constexpr const char* kPlacement = "Play_Game_Normal";
    // 1 match: 3 stars, 2: 2, 3 or more: 1.
    static int StarsForAttempts(int attempts);
    void OnGameComplete(LogMatchData& matchData, const std::string& jsonGameSnapshot);
    void Init() override;

protected:
    // Stays subscribed when disabled, as the match log outlives the screens.
    void OnEnable() override;
};
