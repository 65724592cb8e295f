#include "platform/services/AnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/threads/MainThreadQueue.h"

#include <fstream>

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

namespace {

std::mutex slotMutex;
std::shared_ptr<AnalyticsService>& Slot() {
    static std::shared_ptr<AnalyticsService> service = std::make_shared<LocalAnalyticsService>();
    return service;
}

}  // namespace

AnalyticsService& AnalyticsService::Installed() {
    std::lock_guard lock(slotMutex);
    return *Slot();
}

void AnalyticsService::Install(std::shared_ptr<AnalyticsService> service) {
    std::lock_guard lock(slotMutex);
    Slot() = service ? std::move(service) : std::make_shared<LocalAnalyticsService>();
}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (answerAtOnce) {
        done(status);
        return;
    }
    auto answer = status;
    MainThreadQueue::Main().Post([done = std::move(done), answer] { done(answer); });
}

void LocalAnalyticsService::SetCollectionEnabled(bool enabled) {
    Record({"collection", "", enabled});
}

void LocalAnalyticsService::LogEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : parameters) params[p.name] = p.value;
    Record({"event", name, params});
}

void LocalAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Record({"user_property", name, value});
}

void LocalAnalyticsService::SetUserId(const std::string& id) {
    Record({"user_id", "", id});
}

std::vector<AnalyticsCall> LocalAnalyticsService::Calls() const {
    std::lock_guard lock(mutex);
    return calls;
}

void LocalAnalyticsService::ClearCalls() {
    std::lock_guard lock(mutex);
    calls.clear();
}

void LocalAnalyticsService::Record(AnalyticsCall call) {
    nlohmann::json line = {{"kind", call.kind}, {"name", call.name}, {"value", call.value}};
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
    // A log for a person to read; losing a line of it costs nothing, so it is appended plainly.
    std::ofstream out(DataFolder::Path() / FileName, std::ios::app);
    if (out) out << line.dump() << '\n';
}

}  // namespace engine
