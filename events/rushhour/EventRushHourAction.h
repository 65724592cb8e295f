#pragma once
// The rush-hour event kind: a race of simulated competitors over normal levels. One object per
// saved rush-hour record (the record owns it); everything it keeps between runs is in the
// record's value store under the keys below, with their widths. It listens to the level flow
// only while a session is ongoing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "data/EndGameStatus.h"
#include "data/EventTypeAction.h"
#include "data/LevelType.h"
#include "events/rushhour/EventRushHourConfigs.h"
#include "platform/core/Event.h"

class EventRushHourAction : public EventTypeAction {
public:
    static constexpr const char* KEY_RUSH_HOUR_EVENT_BEGIN_TIME = "KEY_RUSH_HOUR_EVENT_BEGIN_TIME";
    static constexpr const char* KEY_RUSH_HOUR_SESSION_END_TIME = "KEY_RUSH_HOUR_SESSION_END_TIME";
    static constexpr const char* KEY_RUSH_HOUR_SESSION_BEGIN_LEVEL = "KEY_RUSH_HOUR_SESSION_BEGIN_LEVEL";
    static constexpr const char* KEY_RUSH_HOUR_SESSION_FLAG = "KEY_RUSH_HOUR_SESSION_FLAG";
    static constexpr const char* KEY_RUSH_HOUR_SESSION_RETAKE = "KEY_RUSH_HOUR_SESSION_RETAKE";
    static constexpr const char* KEY_RUSH_HOUR_SESSION_REMAIN_COMPETITORS =
        "KEY_RUSH_HOUR_SESSION_REMAIN_COMPETITORS";
    static constexpr const char* KEY_RUSH_HOUR_FINAL_REMAIN_COMPETITORS =
        "KEY_RUSH_HOUR_FINAL_REMAIN_COMPETITORS";

    // Never raised; kept for listeners to come.
    static engine::Event<> onBeginLevelRace;
    static engine::Event<bool> onEndLevelRace;
    static engine::Event<> onPlayerEndNormal;

    bool isLosingGame = false;

    ~EventRushHourAction() override;

    void JoinGameEvent() override;
    void LeaveGameEvent() override;
    void OpenGame();

    void CheckBeginNewSession();
    bool IsNewEvent() const;
    void BeginNewEvent();
    bool IsNewSession() const;
    void BeginNewSession();
    void ResetSession() { BeginNewSession(); }
    bool IsEventUnlocked() const;
    bool TryGetEventBeginTime(int64_t& time) const;

    EventRushHourState SessionState() const;
    bool IsSessionOngoing() const { return SessionState() == EventRushHourState::SESSION_ONGOING; }
    int32_t RemainCompetitors() const;
    int32_t FinalRemainCompetitors() const;
    int32_t LevelWinStreak() const;
    int32_t RequiredWinStreak() const;
    int32_t TotalCompetitors() const;
    static int32_t CurrentLevel();
    static bool IsNormalGame();

    // The level listeners.
    void OnStartPlayingLevel(int level, LevelType type, int adsSlots);
    void OnEndPlayingLevel(EndGameStatus status);
    void OnPlayerWinLevel();
    void OnPlayerLoseButCanContinueLevel();
    void OnReviveUsingBoosterOrWatchAds(int level, LevelType levelType, const std::string& boosterType,
                                        int currentPassengerIndex, const std::string& reason,
                                        const std::string& sink);
    void OnFinalEndPlayingLevel();
    void RegisterCallbacks();
    void UnregisterCallbacks();

private:
    static std::shared_ptr<EventRushHourConfigs> Configs();
    int32_t IntValue(const char* key, int32_t absent) const;
    bool LongValue(const char* key, int64_t& value) const;
    void SetInt(const char* key, int32_t value);
    void SetLong(const char* key, int64_t value);
    void UnregisterRevive();
};
