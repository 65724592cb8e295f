#pragma once
// Starts a game in each mode and switches between the home screen and the game screen. Each join
// builds the game's record (its level text looked up and parsed at once), announces a puzzle
// start to the match log through onStartGame and shows the game screen over the next frames; the
// game screen then reads GetJoinGameData<JoinPuzzleGame>() and starts the level. It also carries
// the end of a match to its listeners, replays a level and takes the player home.
//
// One application-wide instance, kept across scene loads. The screens are TempSceneManager's.
#include <functional>
#include <memory>
#include <string>

#include "gameplay/JoinGameData.h"
#include "gameplay/LevelType.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class JoinGameManager : public MonoSingleton<JoinGameManager> {
    ENGINE_TYPE_NAME("JoinGameManager")

public:
    static constexpr const char* kGameScene = "GameScene";
    static constexpr const char* kHomeScene = "PuzzleHomeScene";
    // The bag the first trip home brings.
    static constexpr int32_t kFirstGameBag = 1;

    // The record of the game being played or last played; replaced by each join.
    std::unique_ptr<JoinGameData> gameData;

    // level, board rules, paid parking slots opened from the start
    static engine::Event<int, LevelType, int> onStartGame;
    static engine::Event<> onEndGame;
    static engine::Event<> onDoneLoadHome;

    // The current record when it is a T (or derives from it), else none.
    template <class T>
    T* GetJoinGameData() const {
        return dynamic_cast<T*>(gameData.get());
    }

    // Puzzle joins. A level without any text (logged "CAN NOT FIND JSON LEVEL: {0}"), or whose
    // text does not parse or cannot be laid out, announces nothing and goes home instead of
    // opening an empty board.
    void JoinGameNormal(int level);
    void JoinPuzzleGame(int level);
    void JoinPuzzleGame_NormalButDailyMode(int level);
    // The next level on the game screen already shown: record and announcement, no switch.
    // None when the text does not parse.
    ::JoinPuzzleGame* SetPuzzleGameData(int levelNext);
    void JoinMonthlyPuzzleGame(engine::DateTime todayLocal, int stage);
    void JoinDailyRankingGame(engine::DateTime todayLocal);

    // Room and event games: record and switch, no announcement.
    void JoinGameNormal(std::shared_ptr<PlayerJoinGameModel> opponent,
                        std::shared_ptr<const RoomConfig> config);
    // The end of a room game: handed to the room result, which the rooms install.
    void EndGameNormal(bool isWin);
    using RoomEndHandler = std::function<void(JoinGameDataNormal& record, bool isWin)>;
    static void SetRoomEndHandler(RoomEndHandler handler);
    static bool HasRoomEndHandler();
    // Event games play the player's current level; its end goes to the handler the events
    // install (nothing happens at the end without one).
    void JoinStarEvent(UserEventData* data);
    void JoinWinstreakEvent(UserEventData* data);
    void JoinBracketEvent(UserEventData* data);
    void EndGameEvent(int eventID, bool isWin, int result) { (void)eventID, (void)isWin, (void)result; }
    // The end of an event game's level, handed to the installed event handler.
    void EndGameEventLevel(bool isWin);
    using EventEndHandler = std::function<void(JoinGameDataEvent& record, bool isWin)>;
    static void SetEventEndHandler(EventEndHandler handler);
    static bool HasEventEndHandler();

    // 3 for a normal level of a paid battle-pass owner, else 0.
    static int GetSlotOpenExtra(LevelType levelType);
    // Announces the current puzzle record again; the core flow restarts the board itself.
    void ReplayGame();
    void OnEndGame();

    void PreloadGameScene();
    void PreloadHomeScene(std::function<void()> callback);
    void JoinGame(std::function<void()> callback = nullptr);
    void JoinHome(std::function<void()> callback = nullptr);
    void JoinTutorial();
    // The hand-over from the levels played straight from the start to the home tutorial: the
    // tutorial's bag, the walk-throughs of the home screen, the bag and the first room, then home
    // once the home screen is built.
    void FirstGameTutorial();
    // The way out of a level that cannot be played: home, with a message box first for a player
    // who has not been home yet (the game takes him straight into his levels).
    void LeaveUnplayableLevel(int level);

    void Init() override;

private:
    // Stores a puzzle record and announces it; false (nothing stored) for none.
    bool StartPuzzle(std::unique_ptr<::JoinPuzzleGame> record, int openExtraSlot);
    void JoinOrHome(int level, std::unique_ptr<::JoinPuzzleGame> record, int openExtraSlot);
    static bool Playable(const ::JoinPuzzleGame* record);
    void JoinGameEvent(std::unique_ptr<JoinGameDataEvent> record);
    engine::Routine CheckLoadGameSceneDone(std::function<void()> callback);
    engine::Routine CheckLoadHomeSceneDone(std::function<void()> callback);
    engine::Routine PreloadScene(std::string name, std::function<void()> callback);
};
