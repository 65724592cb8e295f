/*
 * Looks up a day's entry by its number and returns the text of one of its stages. Stage texts go
 * through the base class's loader for built-in texts, so the A/B and server level files are not
 * consulted for them.
 */
#include "gameplay/GameDailyChallengeLevelConfigs.h"

#include <algorithm>

#include "platform/core/Log.h"

// A key missing from the JSON leaves the field at its default: level 0 or no stages.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameDailyChallengeLevelConfig, level, levels)

const GameDailyChallengeLevelConfig* GameDailyChallengeLevelConfigs::GetDailyConfigByLevel(int lv) const {
    for (const GameDailyChallengeLevelConfig& day : dailyChallengeLevels) {
        if (day.level == lv) return &day;
    }
    return nullptr;
}

bool GameDailyChallengeLevelConfigs::TryGetDailyConfigByLevel(
    int lv, const GameDailyChallengeLevelConfig*& config) const {
    config = GetDailyConfigByLevel(lv);
    return config != nullptr;
}

std::string GameDailyChallengeLevelConfigs::GetLevelJson(int lvID, int stage) const {
    return FindStageText(lvID, stage).text;
}

LevelText GameDailyChallengeLevelConfigs::FindStageText(int lvID, int stage) const {
    const GameDailyChallengeLevelConfig* day = GetDailyConfigByLevel(lvID);
    if (!day || day->levels.empty()) {
        engine::Log::Error("NULL LEVEL " + std::to_string(lvID));
        return {};
    }
    // Stages count from 0. With three stages, 5 becomes 2 and -1 becomes 0. The check for an empty
    // list must come first, because std::clamp is undefined when the upper bound is below the
    // lower.
    const int last = static_cast<int>(day->levels.size()) - 1;
    return LoadLevelTextLocal(&day->levels[std::clamp(stage, 0, last)]);
}

engine::Result<GameDailyChallengeLevelConfigs> GameDailyChallengeLevelConfigs::FromJson(
    const nlohmann::json& json) {
    try {
        GameDailyChallengeLevelConfigs configs;
        // Fills the inherited list, which the base class's lookups by level number search; the
        // days are read separately below.
        ReadLevels(json, configs);
        configs.dailyChallengeLevels = json.value("dailyChallengeLevels", nlohmann::json::array())
                                           .get<std::vector<GameDailyChallengeLevelConfig>>();
        return engine::Result<GameDailyChallengeLevelConfigs>::Ok(std::move(configs));
    } catch (const nlohmann::json::exception& e) {
        return engine::Result<GameDailyChallengeLevelConfigs>::Fail(e.what());
    }
}
