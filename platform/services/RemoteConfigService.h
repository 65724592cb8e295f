#pragma once
// The remote-configuration service: fetch, activate, then values by key. The local form reads
// its values from "remote_config.json" in the persistent data folder (one JSON object; a missing
// or unreadable file is a failed fetch, since nothing was published) and answers on the next
// frame; the scripted form answers what a test sets. Completions come on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/core/DateTime.h"

namespace engine {

enum class FetchTaskState { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime throttledEndTime;
    DateTime fetchTime;
};

// The activated values. A read of a value that is not of the asked kind throws
// std::invalid_argument, as the service's own reads do.
class RemoteConfigValues {
public:
    explicit RemoteConfigValues(nlohmann::json values) : values(std::move(values)) {}
    std::set<std::string> Keys() const;
    int64_t GetLong(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const;

private:
    nlohmann::json values;  // an object
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual void Fetch(TimeSpan cacheExpiration, std::function<void(FetchTaskState)> done) = 0;
    virtual RemoteConfigInfo Info() const = 0;
    // done(whether the activation changed the values)
    virtual void Activate(std::function<void(bool)> done) = 0;
    virtual std::shared_ptr<const RemoteConfigValues> Values() const = 0;

    static RemoteConfigService& Installed();
    static void Install(std::shared_ptr<RemoteConfigService> service);
};

// Shared by both forms: the fetched values wait for Activate.
class ScriptedRemoteConfigService : public RemoteConfigService {
public:
    // What the next fetch answers.
    FetchTaskState fetchState = FetchTaskState::Completed;
    RemoteConfigInfo info{LastFetchStatus::Success, FetchFailureReason::Invalid, {}, {}};
    nlohmann::json fetchedValues = nlohmann::json::object();
    bool answerAtOnce = true;
    int fetches = 0;
    TimeSpan lastCacheExpiration = TimeSpan::MaxValue();

    void Fetch(TimeSpan cacheExpiration, std::function<void(FetchTaskState)> done) override;
    RemoteConfigInfo Info() const override { return info; }
    void Activate(std::function<void(bool)> done) override;
    std::shared_ptr<const RemoteConfigValues> Values() const override { return active; }

protected:
    void Answer(std::function<void()> job) const;
    std::shared_ptr<const RemoteConfigValues> active =
        std::make_shared<RemoteConfigValues>(nlohmann::json::object());
    std::optional<nlohmann::json> pending;
    std::shared_ptr<nlohmann::json> activeValues = std::make_shared<nlohmann::json>(nlohmann::json::object());
};

class LocalRemoteConfigService : public ScriptedRemoteConfigService {
public:
    static constexpr const char* FileName = "remote_config.json";
    LocalRemoteConfigService() { answerAtOnce = false; }
    void Fetch(TimeSpan cacheExpiration, std::function<void(FetchTaskState)> done) override;
};

}  // namespace engine
