#pragma once
// The records of the game the launcher started: for a puzzle game its level, board rules, level
// text and parsed model, and the mode the player is in; for a room game the opponent and the
// room; for an event game the event. JoinGameManager owns the current one; readers ask it with
// GetJoinGameData<T>().
//
// A puzzle record looks its text up and parses it while it is built; a text that does not parse
// makes no record at all (Create gives none), so the launcher never announces a level it cannot
// play. A level without any text still makes a record, without a model.
#include <memory>
#include <optional>
#include <string>

#include "data/PlayerModel.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/LevelType.h"
#include "platform/core/DateTime.h"

class RoomConfig;
class UserEventData;

enum class GameType { Tutorial = 0, Normal = 1 };

class JoinGameData {
public:
    GameType gameType = GameType::Tutorial;
    std::shared_ptr<PlayerJoinGameModel> player;  // none in puzzle and event records

    JoinGameData() = default;
    explicit JoinGameData(GameType type);
    virtual ~JoinGameData() = default;
};

class JoinPuzzleGame : public JoinGameData {
public:
    int level = 0;
    LevelType levelType = LevelType::NORMAL;  // board rules
    std::string jsonLevel;
    std::optional<GameplayLevelConfigs> LevelConfig;  // none when there is no text

    // The record, or none when its text does not parse.
    static std::unique_ptr<JoinPuzzleGame> Create(int level, LevelType levelType);
    // The full lookup of the catalogue of that type; empty when the type has none.
    static std::string GetJsonLevel(int level, LevelType levelType);

    // The mode: dialogs, menus, logs, parking layout.
    virtual LevelType TrueLevelType() const { return LevelType::NORMAL; }

    // A bare record; Create looks its text up.
    JoinPuzzleGame(int level, LevelType levelType) : level(level), levelType(levelType) {}

protected:
    // Stores the text and its model; false (logged with the text's file and the reason) when the
    // text does not parse or names what the board cannot lay out. An empty text logs the
    // launcher's error and leaves the model none.
    bool SetText(LevelText text);
};

// A normal level played on the multi-queue board.
class JoinPuzzleGame_NormalButDailyType : public JoinPuzzleGame {
public:
    static constexpr const char* CATALOGUE = "GameNormalBLevelConfigs";
    static std::unique_ptr<JoinPuzzleGame_NormalButDailyType> Create(int level);

    using JoinPuzzleGame::JoinPuzzleGame;
};

class JoinPuzzleMonthlyChallengeGame : public JoinPuzzleGame {
public:
    engine::DateTime dateJoinGame;
    int stage = 0;

    static std::unique_ptr<JoinPuzzleMonthlyChallengeGame> Create(engine::DateTime date, int level, int stage,
                                                                  LevelType levelType);
    const engine::DateTime& DateJoinGame() const { return dateJoinGame; }
    LevelType TrueLevelType() const override { return LevelType::DAILY; }

    using JoinPuzzleGame::JoinPuzzleGame;
};

class JoinPuzzleDailyRankingGame : public JoinPuzzleGame {
public:
    engine::DateTime dateJoinGame;

    // The full lookup runs first (its logs and its parse), then the built-in text replaces it.
    static std::unique_ptr<JoinPuzzleDailyRankingGame> Create(engine::DateTime date, int level,
                                                              LevelType levelType);
    const engine::DateTime& DateJoinGame() const { return dateJoinGame; }
    LevelType TrueLevelType() const override { return LevelType::RANKING; }

    using JoinPuzzleGame::JoinPuzzleGame;
};

// A room game against an opponent.
class JoinGameDataNormal : public JoinGameData {
public:
    std::shared_ptr<PlayerJoinGameModel> opponent;
    std::shared_ptr<const RoomConfig> roomConfig;
    // The level the room game plays: the player's current level, with its text. The game screen
    // plays it; the record stays a room record, so the end goes to the room result.
    std::unique_ptr<JoinPuzzleGame> puzzle;

    JoinGameDataNormal(std::shared_ptr<PlayerJoinGameModel> opponent,
                       std::shared_ptr<const RoomConfig> config);
};

// Event games: the event's saved data, owned by the events part, and the level the game plays
// (the player's current level, with its text). The game screen plays it; the record stays an
// event record, so the end goes to the event kind, never to the level track.
class JoinGameDataEvent : public JoinGameData {
public:
    UserEventData* eventData = nullptr;
    std::unique_ptr<JoinPuzzleGame> puzzle;
    explicit JoinGameDataEvent(UserEventData* data) : eventData(data) {}
};

class JoinGameDataStarEvent : public JoinGameDataEvent {
public:
    int continueTimes = 0;
    using JoinGameDataEvent::JoinGameDataEvent;
    void OnUserContinue() { ++continueTimes; }
};

class JoinGameDataWinstreakEvent : public JoinGameDataEvent {
public:
    int continueTimes = 0;
    using JoinGameDataEvent::JoinGameDataEvent;
};

class JoinGameDataBracketEvent : public JoinGameDataEvent {
public:
    using JoinGameDataEvent::JoinGameDataEvent;
};
