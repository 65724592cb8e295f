/*
 * Turns the match log's closing event into a star reward. OnEnable ties OnGameComplete to that
 * event, which lets through won normal levels and takes the attempt count from the log's record of
 * the level, not from the match. The same star count is then claimed as a reward and handed to the
 * login-gated queue.
 */
#include "gameplay/LevelRankingHandler.h"

#include <algorithm>

#include "data/RewardConfig.h"
#include "data/UserGameMatchLogDatas.h"
#include "gameplay/LoginGatedQueueSeam.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

int LevelRankingHandler::StarsForAttempts(int attempts) {
    // A count of 0 gives 4, which the clamp cuts to 3; 5 attempts give -1, raised to 1.
    return std::clamp(4 - attempts, 1, 3);
}

void LevelRankingHandler::Init() {
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

void LevelRankingHandler::OnEnable() {
    // Removed first, so that enabling again does not subscribe twice and reward one win twice.
    UserGameMatchLogDatas::_onGameLogComplete.Remove(this);
    UserGameMatchLogDatas::_onGameLogComplete.Add(
        this, [this](LogMatchData& match, const std::string& snapshot) { OnGameComplete(match, snapshot); });
}

void LevelRankingHandler::OnGameComplete(LogMatchData& matchData, const std::string&) {
    engine::Log::Info("gameType: " + std::string(engine::EnumName(matchData._levelType)));
    if (matchData._levelType != LevelType::NORMAL ||
        matchData._finalResult != std::optional<std::string>("Win"))
        return;
    UserGameMatchLogDatas* log = UserGameMatchLogDatas::Instance();
    if (!log) return;
    auto [found, level] = log->GetLogLevel(matchData._level, LevelType::NORMAL);
    if (!found || !level) return;
    int stars = StarsForAttempts(level->_attemp);
    RewardConfig(RewardType::Ranking_Point, 1, stars, 0).ClaimReward(kPlacement);
    LoginGatedQueueSeam::Current().SendCompleteLevel(matchData._level, stars);
}
