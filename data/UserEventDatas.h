#pragma once
// Live events: one record per event with its state, its key/value store and its reward ladder.
// Owned by GameDatas (key 13).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/RewardStepDatas.h"
#include "platform/codec/AnyValue.h"
#include "platform/codec/SaveKeys.h"

class EventConfig;
class EventTypeAction;

enum class EventState : int32_t {
    WAITING = 0,
    STARTING = 1,
    END = 2,
};
ENUM_NAMES(EventState, WAITING, STARTING, END)

enum class GameEventType : int32_t {
    STAR = 0,
    BRACKET = 1,
    WIN_STREAK = 2,
    RUSH_HOUR = 3,
};
ENUM_NAMES(GameEventType, STAR, BRACKET, WIN_STREAK, RUSH_HOUR)

// One entry of an event's store. The value keeps its kind through the save file.
class EventValueData {
public:
    std::optional<std::string> key;
    engine::AnyValue value;
    SAVE_KEYS(EventValueData, CTOR_KEY(0, key), CTOR_KEY(1, value))

    EventValueData(std::optional<std::string> key, engine::AnyValue value)
        : key(std::move(key)), value(std::move(value)) {}

    // Each getter reads only a value of its own kind; a value of another kind (a newer game's,
    // a damaged file's) reads as absent, 0 or the default, with a warning, and is never converted.
    int32_t GetIntValue() const;
    int64_t GetLongValue() const;
    float GetFloatValue() const;
    template <class T>
    T GetValueByType() const {
        if (const T* held = value.Get<T>()) return *held;
        WarnKind("a value of another kind");
        return T{};
    }
    std::string GetStringValue() const;
    void SetValue(engine::AnyValue v) { value = std::move(v); }

private:
    void WarnKind(const char* wanted) const;
};

class UserEventData : public BaseUserData {
public:
    int32_t eventID = 0;
    int64_t timeStart = 0;  // when the event was added
    bool isNew = false;
    EventState state = EventState::WAITING;
    engine::save::List<EventValueData> values{std::in_place};  // in the order keys were first written
    GameEventType type = GameEventType::STAR;
    bool isClaimReward = false;
    std::unique_ptr<RewardStepDatas> rewardDatas = std::make_unique<RewardStepDatas>();
    SAVE_KEYS(UserEventData, KEY(0, eventID), KEY(1, timeStart), KEY(2, isNew), KEY(3, state), KEY(4, values),
              KEY(5, type), KEY(6, isClaimReward), KEY(7, rewardDatas))

    // For loading: empty store, fresh ladder.
    UserEventData();
    // A new WAITING record of the entry, added now.
    explicit UserEventData(std::shared_ptr<const EventConfig> config);
    ~UserEventData() override;

    // Gives the ladder the entry's steps (saved steps keep their state); skipped without an entry.
    void OpenGame() override;

    // The catalogue entry, cached; none once it has left the catalogue.
    const EventConfig* Config();
    // The kind's object, made on first use and kept; none when the kind has no class installed.
    EventTypeAction* EventAction();
    bool IsCanStartEvent();
    // WAITING and the start rule holds: STARTING, the kind's StartEvent, saved; true when moved.
    bool UpdateCanEventStart();
    // The period (counted from the local date the record was added) is over, or no entry.
    bool IsEndEvent();
    // WAITING: seconds to the start day; STARTING: to the end of the period (negative once past).
    double GetTotalSecondTimeRemain();
    // The display reward of the ladder's next step, or none.
    const RewardConfig* GetNextReward() const;
    void ClickEvent();
    void JoinGameEvent();
    void LeaveGameEvent();
    void ClaimReward() {}

    // The event kind's key/value store (exact, case-sensitive keys).
    EventValueData* GetValueByKey(const std::string& key);
    bool TryGetValueByKey(const std::string& key, EventValueData*& entry);
    void UpdateOrAddValueData(const std::string& key, engine::AnyValue value);
    void AddValueDataByInt(const std::string& key, int32_t value);
    void AddValueDataByLong(const std::string& key, int64_t value);
    void AddValueDataByFloat(const std::string& key, float value);
    void ShowUnlockEvent(bool isOn);

private:
    std::shared_ptr<const EventConfig> _config;
    std::unique_ptr<EventTypeAction> eventAction;
};

class UserEventDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserEventDatas* Instance();

    engine::save::List<UserEventData> events{std::in_place};  // at most one per eventID
    bool isUnlock = false;
    bool isFxUnlock = false;
    SAVE_KEYS(UserEventDatas, KEY(0, events), KEY(1, isUnlock), KEY(2, isFxUnlock))

    void Init() override;
    // Adds the events whose start is near, starts those whose rule holds, and drops ended events
    // of a player who has not unlocked the feature.
    void OpenGame() override;

    std::vector<UserEventData*> GetAllEventDatas() const;
    void AddNewEvent(const EventConfig& config);
    void CheckEventStartSoon();
    // Removes an ended, claimable event (and adds it again at once when it still starts soon);
    // grants nothing, the caller does.
    bool ClaimEvent(int32_t eventId);

    UserEventData* GetEventById(int32_t id);
    bool TryGetEventById(int32_t id, UserEventData*& event);
    // Updates the held event's store; always false (callers read the store back).
    bool UpdateOrAddValueById(int32_t eventId, const std::string& key, engine::AnyValue value);
    bool Unlock(bool isOn);
    bool ShowFxUnlock(bool isOn);
};
