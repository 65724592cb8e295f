#include "data/UserEventDatas.h"

#include "platform/core/Log.h"

void EventValueData::WarnKind(const char* wanted) const {
    if (value.IsNull()) return;  // absent: nothing to warn about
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

std::string EventValueData::GetStringValue() const {
    if (const std::string* held = value.Get<std::string>()) return *held;
    if (const int32_t* i = value.Get<int32_t>()) return std::to_string(*i);
    if (const int64_t* l = value.Get<int64_t>()) return std::to_string(*l);
    if (const float* f = value.Get<float>()) return std::to_string(*f);
    return {};
}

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

void UserEventData::UpdateOrAddValueData(const std::string& key, engine::AnyValue value) {
    if (EventValueData* entry = GetValueByKey(key)) {
        entry->SetValue(std::move(value));
    } else {
        if (!values) values.emplace();
        values->push_back(std::make_unique<EventValueData>(key, std::move(value)));
    }
    Save();
}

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
