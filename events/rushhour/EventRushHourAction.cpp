/*
 * Runs the rush-hour race as a small state machine whose state lives in the record's value store.
 * CheckBeginNewSession opens a period or a session, JoinGameEvent makes it ongoing and hooks the
 * level events, and LeaveGameEvent closes it. While hooked, a win updates the remaining
 * competitors and a loss is only noted; the final end of the level then decides whether the race
 * is over. CoreGameManager's end event must therefore come before JoinGameManager's for the same
 * level, since the second reads what the first recorded.
 */
#include "events/rushhour/EventRushHourAction.h"

#include "data/LevelConfigs.h"
#include "data/UserLevelDatas.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Log.h"
#include "shell/GameUtils.h"

engine::Event<> EventRushHourAction::onBeginLevelRace;
engine::Event<bool> EventRushHourAction::onEndLevelRace;
engine::Event<> EventRushHourAction::onPlayerEndNormal;

namespace {
constexpr int kRushHourEventId = 3;

// Stored times count units of 100 nanoseconds, so 36,000,000,000 of them are 3600 seconds. A time
// in the future gives a negative result, which BeginNewSession relies on.
double SecondsSince(int64_t fileTime) {
    return static_cast<double>(GameUtils::GetLocalLongTime() - fileTime) / 1e7;
}

// Widened to double before multiplying, because a float keeps only about seven digits and the
// product for an hour already has eleven.
int64_t AddSeconds(int64_t fileTime, float seconds) {
    return fileTime + static_cast<int64_t>(static_cast<double>(seconds) * 1e7);
}
}  // namespace

// The events are static and their handlers capture this object, so a handler left behind would run
// on a destroyed one. The revive handler needs its own call, as UnregisterCallbacks doesn't remove
// it.
EventRushHourAction::~EventRushHourAction() {
    UnregisterCallbacks();
    UnregisterRevive();
}

std::shared_ptr<EventRushHourConfigs> EventRushHourAction::Configs() {
    return EventRushHourConfigs::Instance();
}

// ---------------------------------------------------------------- the value store

int32_t EventRushHourAction::IntValue(const char* key, int32_t absent) const {
    EventValueData* entry = data ? data->GetValueByKey(key) : nullptr;
    return entry ? entry->GetIntValue() : absent;
}

// On a miss the output is left unchanged, so callers must test the result before using it.
bool EventRushHourAction::LongValue(const char* key, int64_t& value) const {
    EventValueData* entry = data ? data->GetValueByKey(key) : nullptr;
    if (!entry) return false;
    value = entry->GetLongValue();
    return true;
}

// The write is dropped when there is no record. A key written here must be read with GetIntValue
// and one written by SetLong with GetLongValue, so keep each key to one width.
void EventRushHourAction::SetInt(const char* key, int32_t value) {
    if (data) data->UpdateOrAddValueData(key, engine::AnyValue(value));
}

void EventRushHourAction::SetLong(const char* key, int64_t value) {
    if (data) data->UpdateOrAddValueData(key, engine::AnyValue(value));
}

EventRushHourState EventRushHourAction::SessionState() const {
    return static_cast<EventRushHourState>(
        IntValue(KEY_RUSH_HOUR_SESSION_FLAG, static_cast<int32_t>(EventRushHourState::UNDEFINED)));
}

int32_t EventRushHourAction::RemainCompetitors() const {
    return IntValue(KEY_RUSH_HOUR_SESSION_REMAIN_COMPETITORS, 0);
}

int32_t EventRushHourAction::FinalRemainCompetitors() const {
    return IntValue(KEY_RUSH_HOUR_FINAL_REMAIN_COMPETITORS, 1);
}

// A difference of level numbers, not a counter: joined at level 42 and now at 45 gives 3. Before
// any join the key is absent and the streak is 0.
int32_t EventRushHourAction::LevelWinStreak() const {
    EventValueData* entry = data ? data->GetValueByKey(KEY_RUSH_HOUR_SESSION_BEGIN_LEVEL) : nullptr;
    return entry ? CurrentLevel() - entry->GetIntValue() : 0;
}

int32_t EventRushHourAction::RequiredWinStreak() const {
    auto configs = Configs();
    return configs ? configs->levelsGoal : 0;
}

int32_t EventRushHourAction::TotalCompetitors() const {
    auto configs = Configs();
    return configs ? configs->totalCompetitors : 0;
}

int32_t EventRushHourAction::CurrentLevel() {
    return UserLevelDatas::ShownLevel();
}

// Without a launcher or a puzzle game record this is false, and the end-of-level listeners then
// ignore the level.
bool EventRushHourAction::IsNormalGame() {
    const JoinGameManager* launcher = JoinGameManager::Instance();
    const auto* record = launcher ? launcher->GetJoinGameData<JoinPuzzleGame>() : nullptr;
    return record && record->TrueLevelType() == LevelType::NORMAL;
}

bool EventRushHourAction::TryGetEventBeginTime(int64_t& time) const {
    if (LongValue(KEY_RUSH_HOUR_EVENT_BEGIN_TIME, time)) return true;
    time = -1;
    return false;
}

// ---------------------------------------------------------------- periods and sessions

bool EventRushHourAction::IsEventUnlocked() const {
    // The first player level whose unlocks hold (EVENT, rush hour); none unlocks it: always open.
    int32_t unlockIndex = -1;
    if (auto levels = LevelConfigs::Instance()) {
        // The inner break leaves only one level's list; the test on unlockIndex in the loop
        // condition is what stops the outer search at the first match.
        for (std::size_t i = 0; i < levels->levels.size() && unlockIndex < 0; ++i)
            for (const UnlockLevelConfig& entry : levels->levels[i].featureUnlocks)
                if (entry.type == LevelUnlockType::EVENT && entry.id == kRushHourEventId) {
                    unlockIndex = static_cast<int32_t>(i);
                    break;
                }
    }
    const UserLevelDatas* level = UserLevelDatas::Instance();
    // A match at index 12 opens the event from CurrentLevel 12 on. With no match the index stays
    // -1, which even the fallback level 0 passes.
    return (level ? level->CurrentLevel() : 0) >= unlockIndex;
}

// The period is tested first because BeginNewEvent clears the retakes and opens a session itself;
// the else keeps a second one from being opened in the same call.
void EventRushHourAction::CheckBeginNewSession() {
    if (IsNewEvent())
        BeginNewEvent();
    else if (IsNewSession())
        BeginNewSession();
}

bool EventRushHourAction::IsNewEvent() const {
    auto configs = Configs();
    if (!data || !configs || !IsEventUnlocked()) return false;
    int64_t begin = 0;
    if (!LongValue(KEY_RUSH_HOUR_EVENT_BEGIN_TIME, begin)) return true;
    return SecondsSince(begin) >= configs->eventDurationInSecs;
}

// The begin time must be stored before BeginNewSession, which derives the session's end time from
// it and returns without doing anything if it is absent.
void EventRushHourAction::BeginNewEvent() {
    SetLong(KEY_RUSH_HOUR_EVENT_BEGIN_TIME, GameUtils::GetLocalLongTime());
    SetInt(KEY_RUSH_HOUR_SESSION_RETAKE, 0);
    BeginNewSession();
}

bool EventRushHourAction::IsNewSession() const {
    auto configs = Configs();
    if (!data || !configs || !IsEventUnlocked()) return false;
    int64_t end = 0;
    if (!LongValue(KEY_RUSH_HOUR_SESSION_END_TIME, end) || !data->GetValueByKey(KEY_RUSH_HOUR_SESSION_RETAKE))
        return true;
    // The retake count goes up at each join, so with a limit of 3 the third join stores 3 and no
    // further session opens until a new period sets it back to 0.
    return SecondsSince(end) >= configs->sessionIntervalInSecs &&
           IntValue(KEY_RUSH_HOUR_SESSION_RETAKE, 0) < configs->maxSessionRetakes;
}

void EventRushHourAction::BeginNewSession() {
    int64_t begin = 0;
    if (!LongValue(KEY_RUSH_HOUR_EVENT_BEGIN_TIME, begin)) return;
    auto configs = Configs();
    // For a 3600-second period that began 600 seconds ago, the end time below lies 3000 seconds
    // ahead, so SecondsSince yields -3000 in IsNewSession. LeaveGameEvent later replaces it with
    // the real end.
    SetInt(KEY_RUSH_HOUR_SESSION_FLAG, static_cast<int32_t>(EventRushHourState::SESSION_NEW));
    // The session waits until the period's end, so no other session can open meanwhile.
    SetLong(KEY_RUSH_HOUR_SESSION_END_TIME, AddSeconds(begin, configs ? configs->eventDurationInSecs : 0));
    if (EventRushHourHandler* handler = EventRushHourHandler::Existing()) handler->OnBeginNewSession();
}

// Handlers don't survive a restart while the stored state does, so an ongoing race has to be
// hooked again. The check runs first: a race whose period has run out becomes a new session and
// isn't resumed.
void EventRushHourAction::OpenGame() {
    CheckBeginNewSession();
    if (SessionState() == EventRushHourState::SESSION_ONGOING) RegisterCallbacks();
}

void EventRushHourAction::JoinGameEvent() {
    SetInt(KEY_RUSH_HOUR_SESSION_FLAG, static_cast<int32_t>(EventRushHourState::SESSION_ONGOING));
    // The streak is measured from this level, so joining again starts it at 0.
    SetInt(KEY_RUSH_HOUR_SESSION_BEGIN_LEVEL, CurrentLevel());
    EventValueData* retake = data ? data->GetValueByKey(KEY_RUSH_HOUR_SESSION_RETAKE) : nullptr;
    SetInt(KEY_RUSH_HOUR_SESSION_RETAKE, retake ? retake->GetIntValue() + 1 : 1);
    const int32_t final = EventRushHourHandler::PreCalculateRemainCompetitors();
    SetInt(KEY_RUSH_HOUR_SESSION_REMAIN_COMPETITORS, TotalCompetitors());
    SetInt(KEY_RUSH_HOUR_FINAL_REMAIN_COMPETITORS, final);
    engine::Log::Info("final remain competitors: " + std::to_string(final));
    UnregisterCallbacks();
    RegisterCallbacks();
}

// State and end time are written before the handler and the listeners are told, so they already
// see the session as ended. Leaving before the goal is reached counts as a loss.
void EventRushHourAction::LeaveGameEvent() {
    SetInt(KEY_RUSH_HOUR_SESSION_FLAG, static_cast<int32_t>(EventRushHourState::SESSION_END));
    SetLong(KEY_RUSH_HOUR_SESSION_END_TIME, GameUtils::GetLocalLongTime());
    const bool isWin = LevelWinStreak() >= RequiredWinStreak();
    if (EventRushHourHandler* handler = EventRushHourHandler::Existing()) handler->OnEndSession(isWin);
    onEndLevelRace.Invoke(isWin);
    engine::Log::Info("true remain competitors: " + std::to_string(RemainCompetitors()));
    UnregisterCallbacks();
}

// ---------------------------------------------------------------- level listeners

void EventRushHourAction::RegisterCallbacks() {
    const auto key = engine::EventKey::Tag(this);
    JoinGameManager::onStartGame.Remove(key);
    JoinGameManager::onStartGame.Add(
        key, [this](int level, LevelType type, int slots) { OnStartPlayingLevel(level, type, slots); });
    CoreGameManager::OnEndGame.Remove(key);
    CoreGameManager::OnEndGame.Add(key, [this](EndGameStatus status) { OnEndPlayingLevel(status); });
    JoinGameManager::onEndGame.Remove(key);
    JoinGameManager::onEndGame.Add(key, [this] { OnFinalEndPlayingLevel(); });
}

void EventRushHourAction::UnregisterCallbacks() {
    const auto key = engine::EventKey::Tag(this);
    JoinGameManager::onStartGame.Remove(key);
    CoreGameManager::OnEndGame.Remove(key);
    JoinGameManager::onEndGame.Remove(key);
}

void EventRushHourAction::UnregisterRevive() {
    CoreGameManager::OnBoostingUsed.Remove(engine::EventKey::Tag(this));
}

void EventRushHourAction::OnStartPlayingLevel(int, LevelType, int) {
    // Clears a loss left from an earlier level, which would otherwise end the race when this one
    // finishes.
    if (IsSessionOngoing()) isLosingGame = false;
}

void EventRushHourAction::OnEndPlayingLevel(EndGameStatus status) {
    if (!IsNormalGame() || !IsSessionOngoing()) return;
    // Any status other than WIN is taken as a loss the player may still recover from.
    if (status == EndGameStatus::WIN)
        OnPlayerWinLevel();
    else
        OnPlayerLoseButCanContinueLevel();
}

void EventRushHourAction::OnPlayerWinLevel() {
    SetInt(KEY_RUSH_HOUR_SESSION_REMAIN_COMPETITORS,
           EventRushHourHandler::CalculateRemainCompetitorsAfterEachWins());
}

// The loss is provisional: the flag stands until a booster use clears it or the level's final end
// reads it. A level can be lost again after a revive, so the handler is removed before it is
// added.
void EventRushHourAction::OnPlayerLoseButCanContinueLevel() {
    isLosingGame = true;
    const auto key = engine::EventKey::Tag(this);
    CoreGameManager::OnBoostingUsed.Remove(key);
    CoreGameManager::OnBoostingUsed.Add(
        key, [this](int level, LevelType type, const std::string& booster, int passenger,
                    const std::string& reason, const std::string& sink) {
            OnReviveUsingBoosterOrWatchAds(level, type, booster, passenger, reason, sink);
        });
}

void EventRushHourAction::OnReviveUsingBoosterOrWatchAds(int, LevelType, const std::string&, int,
                                                         const std::string&, const std::string&) {
    // The arguments are ignored, so any booster use reported after the loss counts as a revive.
    isLosingGame = false;
    UnregisterRevive();
}

void EventRushHourAction::OnFinalEndPlayingLevel() {
    if (!IsNormalGame()) return;
    UnregisterRevive();
    if (EventRushHourHandler* handler = EventRushHourHandler::Existing()) handler->OnCompleteNormalLevel();
    onPlayerEndNormal.Invoke();
    // Comes last so that the handler and listeners above still find the session ongoing. With a
    // goal of 5 and a join at level 20, reaching 25 ends the race as a win; an unrevived loss at
    // 22 ends it with a streak of 2, reported as a loss.
    if (LevelWinStreak() >= RequiredWinStreak() || isLosingGame) LeaveGameEvent();
}
