/*
 * Turns a request to play into a checked record, a switch to the game screen and, for puzzle
 * games, a start announcement. Puzzle joins go through JoinOrHome and StartPuzzle; room and event
 * joins wrap a puzzle in a record of their own, store it and switch without announcing. gameData
 * is the state they share: replay and the end-of-game methods cast it to the kind they serve and
 * do nothing when it is another. Screen switches are coroutines spread over several frames, so a
 * join returns before the game screen is shown.
 */
#include "gameplay/JoinGameManager.h"

#include "data/UserLevelDatas.h"

#include "data/FeatureSeams.h"
#include "data/UserBagDatas.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserProfileDatas.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/LevelLiveRules.h"
#include "gameplay/LoadingScenes.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "shell/HomeActionQueueSeam.h"
#include "shell/MessageBox.h"
#include "shell/TempSceneManager.h"

engine::Event<int, LevelType, int> JoinGameManager::onStartGame;
engine::Event<> JoinGameManager::onEndGame;
engine::Event<> JoinGameManager::onDoneLoadHome;

namespace {
void ShowScene(const char* name) {
    if (TempSceneManager* scenes = TempSceneManager::Instance()) scenes->ShowScene(name);
}
void UnLoadScene(const char* name) {
    if (TempSceneManager* scenes = TempSceneManager::Instance()) scenes->UnLoadScene(name);
}
// The profile handler only forwards to the saved profile, which this layer reaches directly.
void CountJoin(StatsMode mode) {
    if (UserProfileDatas* profile = UserProfileDatas::Instance()) profile->SetStatsWhenJoinGame(mode, 1);
}
}  // namespace

// Keeps the root of this object's hierarchy, not just the object, so whatever sits under the same
// root stays across scene loads too.
void JoinGameManager::Init() {
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

int JoinGameManager::GetSlotOpenExtra(LevelType levelType) {
    if (levelType != LevelType::NORMAL) return 0;
    const UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    return pass && pass->IsPurchasePro() ? 3 : 0;
}

bool JoinGameManager::StartPuzzle(std::unique_ptr<::JoinPuzzleGame> record, int openExtraSlot) {
    if (!record) return false;
    // Both values are read before the record moves into gameData, since the local pointer is empty
    // afterwards.
    const int level = record->level;
    // A join announces the mode the player is in: a normal level played on the daily boards is
    // still a normal game to the match log and the live events. A replay reports the board rules.
    const LevelType announced = record->TrueLevelType();
    // The record is stored and the paid-life flag cleared before the event goes out, so a listener
    // that asks for the current game already finds the new one.
    gameData = std::move(record);
    LevelLiveRules::OnAttemptStarted();
    onStartGame.Invoke(level, announced, openExtraSlot);
    return true;
}

namespace {
// The daily boards' set of normal levels is designer data the game may be shipped without: with
// the flag on and no set, every normal level would have no text and send the player home, so
// normal levels stay on their own boards and the log says why.
bool NormalLevelsOnDailyBoards() {
    if (!CRemoteConfigManager::JoinGameDailyForNormalMode()) return false;
    if (GameLevelConfigs::GetInstanceByFileName(JoinPuzzleGame_NormalButDailyType::CATALOGUE)) return true;
    engine::Log::Warning(std::string("join_daily_for_normal_mode is on but Games/") +
                         JoinPuzzleGame_NormalButDailyType::CATALOGUE +
                         " is not shipped; the level is played on its normal board");
    return false;
}
}  // namespace

void JoinGameManager::JoinGameNormal(int level) {
    if (NormalLevelsOnDailyBoards())
        JoinPuzzleGame_NormalButDailyMode(level);
    else
        JoinPuzzleGame(level);
}

// A level without text, or with one that does not read, would open a board that never ends:
// the player goes home instead.
void JoinGameManager::JoinOrHome(int level, std::unique_ptr<::JoinPuzzleGame> record, int openExtraSlot) {
    // Tested before StartPuzzle, so an unplayable level is never announced and the previous record
    // stays in gameData.
    if (!Playable(record.get())) {
        LeaveUnplayableLevel(level);
        return;
    }
    if (StartPuzzle(std::move(record), openExtraSlot)) JoinGame(nullptr);
}

// Covers both failures of Create: no record when the text was refused, and a record without a
// model when there was no text.
bool JoinGameManager::Playable(const ::JoinPuzzleGame* record) {
    return record && record->LevelConfig;
}

void JoinGameManager::LeaveUnplayableLevel(int level) {
    // A player who has never been home yet would find it without a word of why.
    if (LoadingScenes::isLoadToGameSceneDirectly())
        if (auto* box = engine::SceneManager::FindFirstObjectOfType<MessageBox>())
            box->ShowMessageBox("Sorry!", "Level " + std::to_string(level) + " could not be loaded.")
                .SetEvent([] {})
                .SetButtonOk("");
    // Going home does not wait for the message box to be answered.
    JoinHome();
}

void JoinGameManager::JoinPuzzleGame(int level) {
    JoinOrHome(level, ::JoinPuzzleGame::Create(level, LevelType::NORMAL),
               GetSlotOpenExtra(LevelType::NORMAL));
}

void JoinGameManager::JoinPuzzleGame_NormalButDailyMode(int level) {
    // No paid slots on this board: a pass owner gets 3 on the normal board and 0 here. A replay
    // agrees, because the record's board rules are RANKING and GetSlotOpenExtra gives 0 for them.
    JoinOrHome(level, JoinPuzzleGame_NormalButDailyType::Create(level), 0);
}

void JoinGameManager::JoinMonthlyPuzzleGame(engine::DateTime todayLocal, int stage) {
    // The day of the month is the level number: the 17th with stage 2 looks up level 17, stage 2.
    const int day = todayLocal.Day();
    JoinOrHome(day, JoinPuzzleMonthlyChallengeGame::Create(todayLocal, day, stage, LevelType::DAILY), 0);
}

void JoinGameManager::JoinDailyRankingGame(engine::DateTime todayLocal) {
    const int day = todayLocal.Day();
    JoinOrHome(day, JoinPuzzleDailyRankingGame::Create(todayLocal, day, LevelType::RANKING), 0);
}

::JoinPuzzleGame* JoinGameManager::SetPuzzleGameData(int levelNext) {
    std::unique_ptr<::JoinPuzzleGame> record;
    int extra = 0;
    if (NormalLevelsOnDailyBoards()) {
        record = JoinPuzzleGame_NormalButDailyType::Create(levelNext);
    } else {
        record = ::JoinPuzzleGame::Create(levelNext, LevelType::NORMAL);
        extra = GetSlotOpenExtra(LevelType::NORMAL);
    }
    // Only a refused text gives nullptr here. A level without any text is still stored and
    // announced, and comes back with LevelConfig none, so the caller has to look at the model as
    // well.
    if (!StartPuzzle(std::move(record), extra)) return nullptr;
    return GetJoinGameData<::JoinPuzzleGame>();
}

void JoinGameManager::JoinGameNormal(std::shared_ptr<PlayerJoinGameModel> opponent,
                                     std::shared_ptr<const RoomConfig> config) {
    // This record is not a JoinPuzzleGame but holds one, so GetJoinGameData<JoinPuzzleGame>()
    // gives none during a room game. ReplayGame and the life rules of normal levels pass over it
    // for that reason.
    auto record = std::make_unique<JoinGameDataNormal>(std::move(opponent), std::move(config));
    const int level = UserLevelDatas::ShownLevel();
    record->puzzle = JoinPuzzleGame::Create(level, LevelType::NORMAL);
    if (!Playable(record->puzzle.get())) {
        LeaveUnplayableLevel(level);
        return;
    }
    gameData = std::move(record);
    JoinGame(nullptr);
}

namespace {
// Holds a single handler, made on first use so that it can be installed before any manager exists.
// Setting another replaces it, and setting an empty one removes it.
JoinGameManager::RoomEndHandler& InstalledRoomEnd() {
    static engine::Fresh<JoinGameManager::RoomEndHandler> handler;
    return handler;
}
}  // namespace

void JoinGameManager::SetRoomEndHandler(RoomEndHandler handler) {
    InstalledRoomEnd() = std::move(handler);
}

bool JoinGameManager::HasRoomEndHandler() {
    return static_cast<bool>(InstalledRoomEnd());
}

// The handler gets a reference to a record that gameData owns. A join started from inside the
// handler replaces gameData and destroys that record, so the reference must not be used after it.
void JoinGameManager::EndGameNormal(bool isWin) {
    auto* record = GetJoinGameData<JoinGameDataNormal>();
    if (!record) return;
    if (InstalledRoomEnd()) InstalledRoomEnd()(*record, isWin);
}

void JoinGameManager::JoinStarEvent(UserEventData* data) {
    auto record = std::make_unique<JoinGameDataStarEvent>(data);
    CountJoin(StatsMode::USER_PROFILE_STAR_CHALLENGE);
    JoinGameEvent(std::move(record));
}

void JoinGameManager::JoinWinstreakEvent(UserEventData* data) {
    auto record = std::make_unique<JoinGameDataWinstreakEvent>(data);
    CountJoin(StatsMode::USER_PROFILE_WIN_STREAK);
    JoinGameEvent(std::move(record));
}

// Unlike the star and win-streak joins, this one adds nothing to the profile's join statistics.
void JoinGameManager::JoinBracketEvent(UserEventData* data) {
    JoinGameEvent(std::make_unique<JoinGameDataBracketEvent>(data));
}

void JoinGameManager::JoinGameEvent(std::unique_ptr<JoinGameDataEvent> record) {
    const int level = UserLevelDatas::ShownLevel();
    record->puzzle = JoinPuzzleGame::Create(level, LevelType::NORMAL);
    if (!Playable(record->puzzle.get())) {
        LeaveUnplayableLevel(level);
        return;
    }
    gameData = std::move(record);
    JoinGame(nullptr);
    // Reached only after a playable level was stored, so a player sent home gets no mission step.
    MissionRouter::DoMissionStep(MissionType::PLAY_EVENT, 1);
}

namespace {
JoinGameManager::EventEndHandler& InstalledEventEnd() {
    static engine::Fresh<JoinGameManager::EventEndHandler> handler;
    return handler;
}
}  // namespace

void JoinGameManager::SetEventEndHandler(EventEndHandler handler) {
    InstalledEventEnd() = std::move(handler);
}

bool JoinGameManager::HasEventEndHandler() {
    return static_cast<bool>(InstalledEventEnd());
}

void JoinGameManager::EndGameEventLevel(bool isWin) {
    // The cast to the base record lets one handler serve the star, win-streak and bracket events.
    auto* record = GetJoinGameData<JoinGameDataEvent>();
    if (!record) return;
    if (InstalledEventEnd()) InstalledEventEnd()(*record, isWin);
}

// Keeps the record and its parsed model. The slots are worked out afresh, so if a battle pass was
// bought since the join, a normal level goes from 0 to 3 extra slots.
void JoinGameManager::ReplayGame() {
    const auto* record = GetJoinGameData<::JoinPuzzleGame>();
    if (!record) return;
    LevelLiveRules::OnAttemptStarted();
    onStartGame.Invoke(record->level, record->levelType, GetSlotOpenExtra(record->levelType));
}

void JoinGameManager::OnEndGame() {
    onEndGame.Invoke();
}

// Only replaces the record; no screen is switched and no start is announced.
void JoinGameManager::JoinTutorial() {
    gameData = std::make_unique<JoinGameData>(GameType::Tutorial);
}

void JoinGameManager::FirstGameTutorial() {
    if (UserBagDatas* bags = UserBagDatas::Instance()) bags->ClaimBag(kFirstGameBag);
    // Queued before the home screen is preloaded, so the walk-throughs are waiting by the time it
    // opens.
    for (const char* walkThrough : {"DoTutorialAction", "DoOpenBag", "DoTutorialJoinRoom"})
        HomeActionQueueSeam::AddNamedAction(walkThrough);
    // The preload can outlast this object, so the callback holds a checked reference instead of a
    // bare this.
    engine::Ref<JoinGameManager> self(this);
    PreloadHomeScene([self] {
        if (self) self->JoinHome();
    });
}

void JoinGameManager::PreloadGameScene() {
    StartCoroutine(PreloadScene(kGameScene, nullptr));
}

void JoinGameManager::PreloadHomeScene(std::function<void()> callback) {
    StartCoroutine(PreloadScene(kHomeScene, std::move(callback)));
}

// The name and callback are taken by value because the coroutine outlives the call that started
// it; references could dangle after the first wait. Without a scene manager the callback runs
// straight away.
engine::Routine JoinGameManager::PreloadScene(std::string name, std::function<void()> callback) {
    if (TempSceneManager* scenes = TempSceneManager::Instance()) co_await scenes->PreLoadScene(name);
    if (callback) callback();
}

void JoinGameManager::JoinGame(std::function<void()> callback) {
    StartCoroutine(CheckLoadGameSceneDone(std::move(callback)));
}

void JoinGameManager::JoinHome(std::function<void()> callback) {
    StartCoroutine(CheckLoadHomeSceneDone(std::move(callback)));
}

// The old screen is unloaded a frame before the new one is shown, and the callback waits one more
// frame. Without a scene manager the waits and the callback still run.
engine::Routine JoinGameManager::CheckLoadGameSceneDone(std::function<void()> callback) {
    co_await engine::WaitForEndOfFrame();
    UnLoadScene(kHomeScene);
    co_await engine::WaitForEndOfFrame();
    ShowScene(kGameScene);
    co_await engine::WaitForEndOfFrame();
    if (callback) callback();
}

engine::Routine JoinGameManager::CheckLoadHomeSceneDone(std::function<void()> callback) {
    co_await engine::WaitForEndOfFrame();
    UnLoadScene(kGameScene);
    co_await engine::WaitForEndOfFrame();
    ShowScene(kHomeScene);
    co_await engine::WaitForEndOfFrame();
    if (callback) callback();
    // Raised after the callback, so listeners see whatever the callback has already set up.
    onDoneLoadHome.Invoke();
}
