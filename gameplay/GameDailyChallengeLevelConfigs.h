#pragma once
// The monthly daily-challenge catalogue ("Games/DailyChallengeLevelConfigs"): per day of the
// month, the stages of that day in play order, each a built-in level text.
//
//   {"dailyChallengeLevels": [{"level": 1, "levels": [{"level": 1, "lvJson": "Levels/..."}]}]}
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gameplay/GameLevelConfigs.h"

struct GameDailyChallengeLevelConfig {
    int level = 0;                        // day of the month
    std::vector<GameLevelConfig> levels;  // stages
};

class GameDailyChallengeLevelConfigs : public GameLevelConfigs {
public:
    static constexpr const char* PATH = "Games/DailyChallengeLevelConfigs";

    std::vector<GameDailyChallengeLevelConfig> dailyChallengeLevels;

    using GameLevelConfigs::GetLevelJson;

    virtual const GameDailyChallengeLevelConfig* GetDailyConfigByLevel(int lv) const;
    virtual bool TryGetDailyConfigByLevel(int lv, const GameDailyChallengeLevelConfig*& config) const;
    // The built-in text of one stage of a day; a stage outside the list is moved to its nearest
    // end. Empty (logged) for a day without stages.
    virtual std::string GetLevelJson(int lvID, int stage) const;
    // The same, with the file of the stage's text.
    LevelText FindStageText(int lvID, int stage) const;

    static engine::Result<GameDailyChallengeLevelConfigs> FromJson(const nlohmann::json& json);
};
