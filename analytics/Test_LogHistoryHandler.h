#pragma once
// The record behind the debug viewer of logged events: every event the catalogue logs during the
// run, with the local time it was logged, oldest first. It listens to
// LogGameAnalytics::onSomethingLogCallback while enabled. The record keeps the newest kMaxLogs
// entries only, so a long session cannot grow it without end. One kept instance on the object
// "Test_LogHistoryHandler". Main thread only.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "shell/MonoSingleton.h"

struct LogHistoryEntry {
    engine::DateTime time;
    std::string eventName;
    std::string parameters;
};

class Test_LogHistoryHandler : public MonoSingleton<Test_LogHistoryHandler> {
    ENGINE_TYPE_NAME("Test_LogHistoryHandler")

public:
    static constexpr std::size_t kMaxLogs = 1000;

    // Absent until the first entry or the first clear.
    std::optional<std::vector<LogHistoryEntry>> logs;

    static Test_LogHistoryHandler* Create();

    void OnLog(const std::string& evtName, const std::string& paramsString);
    void ClearLog();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
