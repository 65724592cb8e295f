/*
 * Holds one downloaded answer in a static State and hands out copies of its parts. Accessors go
 * through Loaded, which takes the mutex and fills the answer from FDataPool when it is missing.
 * Three derived forms are built on first request and dropped whenever the answer is replaced or
 * forgotten, so they always match it.
 */
#include "online/config/FConfigRepo.h"

#include "online/sdk/FDataPool.h"
#include "platform/core/FreshGame.h"

struct FConfigRepo::State {
    // Not recursive: a method that holds it must not call another public method here, or the
    // thread deadlocks on itself.
    std::mutex mutex;
    std::optional<ConfigResponse> response;
    std::optional<std::string> configsText;
    std::optional<nlohmann::ordered_json> nonTest, testing;
};

// Locks through the caller's own lock object, so the returned reference stays guarded until that
// object goes out of scope. Keep no reference past that point.
FConfigRepo::State& FConfigRepo::Loaded(std::unique_lock<std::mutex>& lock) {
    static State s;
    lock = std::unique_lock(s.mutex);
    if (!s.response) {
        ConfigResponse empty;
        s.response = FDataPool::Instance().GetOrSet<ConfigResponse>(Config, empty);
    }
    return s;
}

void FConfigRepo::Save(const ConfigResponse& response) {
    std::unique_lock<std::mutex> lock;
    State& s = Loaded(lock);
    s.response = response;
    s.configsText.reset();
    s.nonTest.reset();
    s.testing.reset();
    // Still under the lock, so two concurrent saves reach memory and the pool in the same order.
    FDataPool::Instance().Save(Config, response);
}

nlohmann::ordered_json FConfigRepo::Configs() {
    std::unique_lock<std::mutex> lock;
    return Loaded(lock).response->configs;
}

std::string FConfigRepo::ConfigsText() {
    std::unique_lock<std::mutex> lock;
    State& s = Loaded(lock);
    if (!s.configsText) s.configsText = s.response->configs.dump();
    return *s.configsText;
}

nlohmann::ordered_json FConfigRepo::NonTestConfigs() {
    std::unique_lock<std::mutex> lock;
    State& s = Loaded(lock);
    if (!s.nonTest) s.nonTest = s.response->NonTestConfigs();
    return *s.nonTest;
}

nlohmann::ordered_json FConfigRepo::TestingConfigs() {
    std::unique_lock<std::mutex> lock;
    State& s = Loaded(lock);
    if (!s.testing) s.testing = s.response->TestingConfigs();
    return *s.testing;
}

std::optional<std::string> FConfigRepo::RunningAbTesting() {
    std::unique_lock<std::mutex> lock;
    return Loaded(lock).response->runningAbTesting;
}

nlohmann::ordered_json FConfigRepo::CampaignMeta() {
    std::unique_lock<std::mutex> lock;
    return Loaded(lock).response->campaignMeta;
}

void FConfigRepo::ResetCache() {
    std::unique_lock<std::mutex> lock;
    State& s = Loaded(lock);
    s.response.reset();
    s.configsText.reset();
    s.nonTest.reset();
    s.testing.reset();
}

namespace {
// A fresh game reads the stored configuration again.
const engine::FreshGame::Entry freshGame{&FConfigRepo::ResetCache};
}  // namespace
