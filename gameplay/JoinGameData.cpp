#include "gameplay/JoinGameData.h"

#include "data/UserInfoDatas.h"
#include "gameplay/GameDailyChallengeLevelConfigs.h"
#include "gameplay/GameLevelConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

JoinGameData::JoinGameData(GameType type) : gameType(type), player(PlayerJoinGameModel::CreateMainPlayer()) {}

bool JoinPuzzleGame::SetText(std::string text) {
    jsonLevel = std::move(text);
    LevelConfig.reset();
    if (jsonLevel.empty()) {
        engine::Log::Error("CAN NOT FIND JSON LEVEL: " + std::to_string(level));
        return true;
    }
    auto parsed = GameplayLevelConfigs::DesearializeLevelFromJson(jsonLevel);
    if (!parsed) {
        engine::Log::Error("Level " + std::to_string(level) + " cannot be played: " + parsed.error());
        return false;
    }
    LevelConfig = std::move(parsed).value();
    return true;
}

std::string JoinPuzzleGame::GetJsonLevel(int level, LevelType levelType) {
    const auto catalogue = GameLevelConfigs::GetInstanceByGameType(levelType);
    return catalogue ? catalogue->GetLevelJson(level) : std::string();
}

std::unique_ptr<JoinPuzzleGame> JoinPuzzleGame::Create(int level, LevelType levelType) {
    auto record = std::make_unique<JoinPuzzleGame>(level, levelType);
    if (!record->SetText(GetJsonLevel(level, levelType))) return nullptr;
    return record;
}

std::unique_ptr<JoinPuzzleGame_NormalButDailyType> JoinPuzzleGame_NormalButDailyType::Create(int level) {
    auto record = std::make_unique<JoinPuzzleGame_NormalButDailyType>(level, LevelType::RANKING);
    const auto catalogue = GameLevelConfigs::GetInstanceByFileName(CATALOGUE);
    if (!record->SetText(catalogue ? catalogue->GetLevelJson(level) : std::string())) return nullptr;
    return record;
}

std::unique_ptr<JoinPuzzleMonthlyChallengeGame> JoinPuzzleMonthlyChallengeGame::Create(engine::DateTime date,
                                                                                       int level, int stage,
                                                                                       LevelType levelType) {
    auto record = std::make_unique<JoinPuzzleMonthlyChallengeGame>(level, levelType);
    record->dateJoinGame = date;
    record->stage = stage;
    const auto daily = std::dynamic_pointer_cast<const GameDailyChallengeLevelConfigs>(
        GameLevelConfigs::GetInstanceByGameType(levelType));
    if (!record->SetText(daily ? daily->GetLevelJson(level, stage) : std::string())) return nullptr;
    return record;
}

std::unique_ptr<JoinPuzzleDailyRankingGame> JoinPuzzleDailyRankingGame::Create(engine::DateTime date,
                                                                               int level,
                                                                               LevelType levelType) {
    auto record = std::make_unique<JoinPuzzleDailyRankingGame>(level, levelType);
    record->dateJoinGame = date;
    if (!record->SetText(GetJsonLevel(level, levelType))) return nullptr;
    const auto catalogue = GameLevelConfigs::GetInstanceByGameType(levelType);
    if (!record->SetText(catalogue ? catalogue->GetLevelJsonLocal(level) : std::string())) return nullptr;
    return record;
}

JoinGameDataNormal::JoinGameDataNormal(std::shared_ptr<PlayerJoinGameModel> opponent,
                                       std::shared_ptr<const RoomConfig> config)
    : JoinGameData(GameType::Normal), opponent(std::move(opponent)), roomConfig(std::move(config)) {}
