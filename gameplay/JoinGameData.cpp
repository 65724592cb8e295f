/*
 * Builds the puzzle records: each Create makes a bare record, fills in its date or stage where it
 * has one, looks a text up in a catalogue and passes it to SetText, which stores, parses and
 * checks it. A text that fails the check makes Create give nullptr, while a missing catalogue
 * counts as a missing text and still yields a record, only without a model. Callers therefore have
 * to test both the pointer and LevelConfig before playing.
 */
#include "gameplay/JoinGameData.h"

#include "data/UserInfoDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/GameDailyChallengeLevelConfigs.h"
#include "gameplay/GameLevelConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

JoinGameData::JoinGameData(GameType type) : gameType(type), player(PlayerJoinGameModel::CreateMainPlayer()) {}

// The result says whether the record may exist, not whether it can be played: an empty text
// returns true with LevelConfig none. The old model is dropped first, so a second call fully
// replaces the first.
bool JoinPuzzleGame::SetText(LevelText text) {
    jsonLevel = std::move(text.text);
    LevelConfig.reset();
    if (jsonLevel.empty()) {
        engine::Log::Error("CAN NOT FIND JSON LEVEL: " + std::to_string(level));
        return true;
    }
    // A text that reads but names what the board lacks would stop on an empty board: it is
    // refused here as a text that does not read.
    auto parsed = GameplayLevelConfigs::DesearializeLevelFromJson(jsonLevel);
    // Both kinds of failure end up in one string, and an empty string means the level can be laid
    // out.
    std::string problem = parsed ? CoreGameManager::LayoutProblem(*parsed.value()) : parsed.error();
    if (!problem.empty()) {
        // Only text.text was moved out above, so text.file can still name the source here.
        engine::Log::Error("Level " + std::to_string(level) + " cannot be played: " + text.file + ": " +
                           problem);
        return false;
    }
    LevelConfig = std::move(parsed).value();
    return true;
}

namespace {
LevelText LevelTextOf(int level, LevelType levelType) {
    const auto catalogue = GameLevelConfigs::GetInstanceByGameType(levelType);
    return catalogue ? catalogue->FindLevelText(level) : LevelText{};
}
}  // namespace

std::string JoinPuzzleGame::GetJsonLevel(int level, LevelType levelType) {
    return LevelTextOf(level, levelType).text;
}

std::unique_ptr<JoinPuzzleGame> JoinPuzzleGame::Create(int level, LevelType levelType) {
    auto record = std::make_unique<JoinPuzzleGame>(level, levelType);
    if (!record->SetText(LevelTextOf(level, levelType))) return nullptr;
    return record;
}

std::unique_ptr<JoinPuzzleGame_NormalButDailyType> JoinPuzzleGame_NormalButDailyType::Create(int level) {
    auto record = std::make_unique<JoinPuzzleGame_NormalButDailyType>(level, LevelType::RANKING);
    const auto catalogue = GameLevelConfigs::GetInstanceByFileName(CATALOGUE);
    if (!record->SetText(catalogue ? catalogue->FindLevelText(level) : LevelText{})) return nullptr;
    return record;
}

std::unique_ptr<JoinPuzzleMonthlyChallengeGame> JoinPuzzleMonthlyChallengeGame::Create(engine::DateTime date,
                                                                                       int level, int stage,
                                                                                       LevelType levelType) {
    auto record = std::make_unique<JoinPuzzleMonthlyChallengeGame>(level, levelType);
    record->dateJoinGame = date;
    record->stage = stage;
    // Stage texts come from the daily catalogue only; a catalogue of another kind casts to null
    // and ends as an empty text.
    const auto daily = std::dynamic_pointer_cast<const GameDailyChallengeLevelConfigs>(
        GameLevelConfigs::GetInstanceByGameType(levelType));
    if (!record->SetText(daily ? daily->FindStageText(level, stage) : LevelText{})) return nullptr;
    return record;
}

std::unique_ptr<JoinPuzzleDailyRankingGame> JoinPuzzleDailyRankingGame::Create(engine::DateTime date,
                                                                               int level,
                                                                               LevelType levelType) {
    auto record = std::make_unique<JoinPuzzleDailyRankingGame>(level, levelType);
    record->dateJoinGame = date;
    if (!record->SetText(LevelTextOf(level, levelType))) return nullptr;
    const auto catalogue = GameLevelConfigs::GetInstanceByGameType(levelType);
    // This second call decides what is played: when the local text is empty, the record has no
    // model even if the first lookup gave one.
    if (!record->SetText(catalogue ? catalogue->FindLevelTextLocal(level) : LevelText{})) return nullptr;
    return record;
}

JoinGameDataNormal::JoinGameDataNormal(std::shared_ptr<PlayerJoinGameModel> opponent,
                                       std::shared_ptr<const RoomConfig> config)
    : JoinGameData(GameType::Normal), opponent(std::move(opponent)), roomConfig(std::move(config)) {}
