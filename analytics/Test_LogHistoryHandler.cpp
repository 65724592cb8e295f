/*
 * Keeps a bounded, time-stamped history of logged events in memory. OnEnable subscribes OnLog to
 * the logging callback, OnLog trims and appends, and OnDisable ends the subscription, so events
 * logged while disabled are not recorded.
 */
#include "analytics/Test_LogHistoryHandler.h"

#include "analytics/LogGameAnalytics.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

Test_LogHistoryHandler* Test_LogHistoryHandler::Create() {
    // A live handler is returned as it is, so repeated calls do not add a second recorder.
    if (auto* live = engine::SceneManager::FindFirstObjectOfType<Test_LogHistoryHandler>()) return live;
    engine::GameObject* holder = engine::GameObject::Create("Test_LogHistoryHandler");
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<Test_LogHistoryHandler>();
}

void Test_LogHistoryHandler::OnLog(const std::string& evtName, const std::string& paramsString) {
    if (!logs) logs.emplace();
    // Trimming comes before the append: at 1000 entries the oldest one goes, leaving 999, and the
    // new entry makes 1000 again.
    if (logs->size() >= kMaxLogs) logs->erase(logs->begin(), logs->begin() + (logs->size() - kMaxLogs + 1));
    logs->push_back({engine::Clock::Now(), evtName, paramsString});
}

void Test_LogHistoryHandler::ClearLog() {
    if (!logs) logs.emplace();
    logs->clear();
}

void Test_LogHistoryHandler::OnEnable() {
    engine::Ref<Test_LogHistoryHandler> self(this);
    LogGameAnalytics::onSomethingLogCallback.Remove(this);
    LogGameAnalytics::onSomethingLogCallback.Add(this,
                                                 [self](const std::string& name, const std::string& params) {
                                                     if (self) self->OnLog(name, params);
                                                 });
}

void Test_LogHistoryHandler::OnDisable() {
    LogGameAnalytics::onSomethingLogCallback.Remove(this);
}
