/*
 * Keeps the player's live events as a list of records, each with a saved state, a key/value store
 * and a reward ladder. On opening, the list takes in catalogue entries that start soon, gives
 * records their ladder steps, tries to move them from WAITING to STARTING, and may drop ended
 * ones. A record looks up its catalogue entry by id when needed and passes play callbacks to an
 * action object chosen by its type. Writing through the store methods ends in Save; setting a
 * value directly on an entry does not.
 */
#include "data/UserEventDatas.h"

#include <algorithm>

#include "data/EventConfigs.h"
#include "data/EventTypeAction.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "shell/GameUtils.h"

void EventValueData::WarnKind(const char* wanted) const {
    if (value.IsNull()) return;  // absent: nothing to warn about
    // key is optional, so a missing one is logged as an empty name.
    engine::Log::Warning("Event value '" + key.value_or(std::string()) + "' is not " + wanted +
                         "; it is read as absent");
}

int32_t EventValueData::GetIntValue() const {
    if (const int32_t* held = value.Get<int32_t>()) return *held;
    WarnKind("a 32-bit integer");
    return 0;
}

int64_t EventValueData::GetLongValue() const {
    if (const int64_t* held = value.Get<int64_t>()) return *held;
    WarnKind("a 64-bit integer");
    return 0;
}

float EventValueData::GetFloatValue() const {
    if (const float* held = value.Get<float>()) return *held;
    WarnKind("a 32-bit float");
    return 0;
}

// Unlike the numeric getters, this one formats the other kinds as text without a warning.
// std::to_string prints a float with six decimals, so 1.5f reads as "1.500000". An absent value
// gives an empty string.
std::string EventValueData::GetStringValue() const {
    if (const std::string* held = value.Get<std::string>()) return *held;
    if (const int32_t* i = value.Get<int32_t>()) return std::to_string(*i);
    if (const int64_t* l = value.Get<int64_t>()) return std::to_string(*l);
    if (const float* f = value.Get<float>()) return std::to_string(*f);
    return {};
}

// Linear search for the first match. The list owns the result; entries are separate heap objects,
// so adding more keys does not move them.
EventValueData* UserEventData::GetValueByKey(const std::string& key) {
    if (!values) return nullptr;
    for (const auto& entry : *values)
        if (entry && entry->key == key) return entry.get();
    return nullptr;
}

bool UserEventData::TryGetValueByKey(const std::string& key, EventValueData*& entry) {
    entry = GetValueByKey(key);
    return entry != nullptr;
}

// The AddValueData methods and UpdateOrAddValueById all write through here. An existing key keeps
// its place and takes the new value whatever its kind; a new key goes to the end.
void UserEventData::UpdateOrAddValueData(const std::string& key, engine::AnyValue value) {
    if (EventValueData* entry = GetValueByKey(key)) {
        entry->SetValue(std::move(value));
    } else {
        if (!values) values.emplace();
        values->push_back(std::make_unique<EventValueData>(key, std::move(value)));
    }
    Save();
}

// A missing key counts as 0. So does an entry of another kind, which is then replaced: a stored
// 64-bit 7 plus 3 ends as a 32-bit 3.
void UserEventData::AddValueDataByInt(const std::string& key, int32_t value) {
    EventValueData* entry = GetValueByKey(key);
    UpdateOrAddValueData(key,
                         engine::AnyValue(static_cast<int32_t>((entry ? entry->GetIntValue() : 0) + value)));
}

void UserEventData::AddValueDataByLong(const std::string& key, int64_t value) {
    EventValueData* entry = GetValueByKey(key);
    UpdateOrAddValueData(key,
                         engine::AnyValue(static_cast<int64_t>((entry ? entry->GetLongValue() : 0) + value)));
}

void UserEventData::AddValueDataByFloat(const std::string& key, float value) {
    EventValueData* entry = GetValueByKey(key);
    UpdateOrAddValueData(key, engine::AnyValue((entry ? entry->GetFloatValue() : 0.0f) + value));
}

void UserEventData::ShowUnlockEvent(bool isOn) {
    isNew = isOn;
    Save();
}

UserEventData* UserEventDatas::GetEventById(int32_t id) {
    if (!events) return nullptr;
    for (const auto& event : *events)
        if (event && event->eventID == id) return event.get();
    return nullptr;
}

bool UserEventDatas::TryGetEventById(int32_t id, UserEventData*& event) {
    event = GetEventById(id);
    return event != nullptr;
}

// An unknown id changes nothing; no record is created for it.
bool UserEventDatas::UpdateOrAddValueById(int32_t eventId, const std::string& key, engine::AnyValue value) {
    if (UserEventData* event = GetEventById(eventId)) event->UpdateOrAddValueData(key, std::move(value));
    return false;
}

bool UserEventDatas::Unlock(bool isOn) {
    isUnlock = isOn;
    Save();
    return isUnlock;
}

bool UserEventDatas::ShowFxUnlock(bool isOn) {
    isFxUnlock = isOn;
    Save();
    return isFxUnlock;
}

// ---------------------------------------------------------------- lifecycle of one event

UserEventData::UserEventData() = default;

// config must not be null, as it is read at once. rewardDatas already exists from its member
// initializer, so the steps can be attached here.
UserEventData::UserEventData(std::shared_ptr<const EventConfig> config) : _config(std::move(config)) {
    eventID = _config->eventId;
    timeStart = GameUtils::GetLocalLongTime();
    state = EventState::WAITING;
    isNew = false;
    isClaimReward = true;
    type = _config->type;
    rewardDatas->SetConfig(_config->rewardConfig.configs, RewardStepStatus::UNLOCK);
}

UserEventData::~UserEventData() = default;

void UserEventData::OpenGame() {
    const EventConfig* config = Config();
    if (!config) return;
    if (!rewardDatas) rewardDatas = std::make_unique<RewardStepDatas>();
    rewardDatas->SetConfig(config->rewardConfig.configs, RewardStepStatus::UNLOCK);
}

const EventConfig* UserEventData::Config() {
    // A loaded record has only its eventID, so the entry is looked up on first need. A failed
    // lookup is tried again on the next call; once found, the shared pointer keeps the entry
    // alive.
    if (!_config) _config = EventConfigs::FindShared(eventID);
    return _config.get();
}

// type selects the class. Init hands the action a pointer back to this record, which owns it.
EventTypeAction* UserEventData::EventAction() {
    return EnumUtility::LazyBehaviour(eventAction, type,
                                      [this](EventTypeAction& action) { action.Init(this); });
}

bool UserEventData::IsCanStartEvent() {
    const EventConfig* config = Config();
    return config && config->startConfig.CheckStart(config->duringTimeByDay);
}

// The state test makes repeated calls harmless: a record that has already started does not run
// StartEvent again on later openings.
bool UserEventData::UpdateCanEventStart() {
    if (state != EventState::WAITING || !IsCanStartEvent()) return false;
    state = EventState::STARTING;
    isNew = true;
    isClaimReward = true;
    // The state is set first, so the action already sees a STARTING record; Save follows so that
    // the request covers what StartEvent changed.
    if (EventTypeAction* action = EventAction()) action->StartEvent();
    Save();
    return true;
}

namespace {
// Counts days from midnight of the start date: a record added on the 10th at 15:30 with 3 days
// ends on the 13th at 00:00.
engine::DateTime EndOfPeriod(int64_t timeStart, int64_t days) {
    return GameUtils::GetLocalTimeByLong(timeStart).Date().AddDays(static_cast<double>(days));
}
}  // namespace

bool UserEventData::IsEndEvent() {
    const EventConfig* config = Config();
    // Counting a record without an entry as ended lets UserEventDatas::OpenGame drop it.
    if (!config) return true;
    return EndOfPeriod(timeStart, config->duringTimeByDay) <= engine::Clock::Now();
}

double UserEventData::GetTotalSecondTimeRemain() {
    const EventConfig* config = Config();
    switch (state) {
        case EventState::WAITING:
            return config ? config->startConfig.GetTotalSecondUpComming() : 0;
        case EventState::STARTING:
            if (!config) return 0;
            return (EndOfPeriod(timeStart, config->duringTimeByDay) - engine::Clock::Now()).TotalSeconds();
        default:
            return 0;
    }
}

const RewardConfig* UserEventData::GetNextReward() const {
    if (!rewardDatas) return nullptr;
    const RewardStepConfig* next = rewardDatas->GetRewardConfigByStep(rewardDatas->currentStep + 1);
    return next ? next->GetRewardView() : nullptr;
}

void UserEventData::ClickEvent() {
    if (EventTypeAction* action = EventAction()) action->ClickEvent();
}

void UserEventData::JoinGameEvent() {
    if (EventTypeAction* action = EventAction()) action->JoinGameEvent();
}

void UserEventData::LeaveGameEvent() {
    if (EventTypeAction* action = EventAction()) action->LeaveGameEvent();
}

// ---------------------------------------------------------------- the list

void UserEventDatas::Init() {
    events.emplace();
    isUnlock = false;
    isFxUnlock = false;
}

void UserEventDatas::OpenGame() {
    if (!events) events.emplace();
    // Runs first so that records added now get their ladder and start check in this same pass.
    CheckEventStartSoon();
    // Ended records are gathered here and erased after the loop, because erasing inside it would
    // invalidate the iteration.
    std::vector<const UserEventData*> ended;
    for (const auto& event : *events) {
        if (!event) continue;
        event->OpenGame();
        event->UpdateCanEventStart();
        // Either flag keeps ended records in the list, where ClaimEvent can still find them.
        if (!isUnlock && !isFxUnlock && event->IsEndEvent()) ended.push_back(event.get());
    }
    if (ended.empty()) return;
    std::erase_if(*events, [&ended](const std::unique_ptr<UserEventData>& event) {
        return !event || std::find(ended.begin(), ended.end(), event.get()) != ended.end();
    });
    Save();
}

std::vector<UserEventData*> UserEventDatas::GetAllEventDatas() const {
    std::vector<UserEventData*> out;
    if (events)
        for (const auto& event : *events)
            if (event) out.push_back(event.get());
    return out;
}

// Skipping an id already held keeps one record per event and lets CheckEventStartSoon run
// repeatedly.
void UserEventDatas::AddNewEvent(const EventConfig& config) {
    if (GetEventById(config.eventId)) return;
    std::shared_ptr<const EventConfig> shared = EventConfigs::FindShared(config.eventId);
    // An entry that is not the catalogue's own (a test's) is kept as a copy.
    if (shared.get() != &config) shared = std::make_shared<EventConfig>(config);
    if (!events) events.emplace();
    events->push_back(std::make_unique<UserEventData>(std::move(shared)));
    Save();
}

void UserEventDatas::CheckEventStartSoon() {
    std::shared_ptr<EventConfigs> catalogue = EventConfigs::Instance();
    if (!catalogue) return;
    for (const EventConfig* config : catalogue->GetEventStartSoon()) AddNewEvent(*config);
}

bool UserEventDatas::ClaimEvent(int32_t eventId) {
    UserEventData* event = GetEventById(eventId);
    if (!event || !event->IsEndEvent() || !event->isClaimReward) return false;
    // The old record must go before CheckEventStartSoon, since AddNewEvent refuses an id still
    // held. event dangles after this and is not used again.
    std::erase_if(*events,
                  [event](const std::unique_ptr<UserEventData>& held) { return held.get() == event; });
    CheckEventStartSoon();
    Save();
    return true;
}
