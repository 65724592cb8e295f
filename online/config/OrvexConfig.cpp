/*
 * Builds the running test's text and runs the download that replaces the stored configuration.
 * Register hooks FConfigInit and two player-info readers into the SDK. Init then schedules
 * UpdateFromWeb and yields until it has ended, while UpdateFromWeb stores the answer, drops what
 * was built from the old one and raises the event. Locker guards the test string, and
 * UpdateFromNet carries the outcome.
 */
#include "online/config/OrvexConfig.h"

#include <memory>
#include <sstream>

#include "online/config/ConfigRequest.h"
#include "online/sdk/CoreLogger.h"
#include "online/sdk/FGenerics.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "online/sdk/MainThreadAction.h"
#include "online/sdk/SdkSettings.h"
#include "online/sdk/UnitAction.h"
#include "platform/core/FreshGame.h"

namespace {

// A value's text as the test string writes it: texts bare, numbers and flags in their JSON form.
std::string ValueText(const nlohmann::ordered_json& value) {
    // dump() would put quotes around a text, so texts are taken out directly.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

}  // namespace

std::string OrvexConfig::AbTestingString() {
    std::lock_guard lock(Locker);
    if (!_abTestString) {
        std::string text;
        const nlohmann::ordered_json testing = FConfigRepo::TestingConfigs();
        for (const auto& [key, value] : testing.items()) text += key + ":" + ValueText(value) + "_";
        // Each pair ends in a separator, so the last one is cut: {"a":1,"b":true} gives
        // "a:1_b:True_", then "a:1_b:True". An empty result is cached as well.
        if (!text.empty()) text.pop_back();
        _abTestString = text;
    }
    return *_abTestString;
}

void OrvexConfig::ClearRecords() {
    {
        std::lock_guard lock(Locker);
        _abTestString.reset();
    }
    Cache.Clear();
}

void OrvexConfig::Register() {
    static engine::FreshOnce once;
    once([] {
        FGenerics::Register<FConfigInit, IFInit>("OrvexConfig::FConfigInit");
        FPlayerInfoRepo::abTestingVariableSource = [] { return RunningAbTesting(); };
        FPlayerInfoRepo::abTestingValueSource = [] { return AbTestingString(); };
    });
}

// UpdateFromWeb catches its own failures, so a failed download shows in UpdateFromNet and the log,
// not here.
FEnumerator OrvexConfig::FConfigInit::Init() {
    auto action = std::make_shared<UnitAction<>>(&FConfigInit::UpdateFromWeb);
    action->Schedule();
    while (!action->Done() && !action->Exception()) co_yield nullptr;
}

void OrvexConfig::FConfigInit::UpdateFromWeb() {
    // A build without a gateway sends nothing; that is its setting, not a failure to report.
    if (SdkSettings::GatewayHost().empty()) {
        // Failed, unlike Succeed, lets ExecStates::CanStart allow another run.
        UpdateFromNet = ExecState::Failed;
        return;
    }
    try {
        ConfigRequest request;
        std::unique_lock lock(Locker);
        UpdateFromNet = ExecState::Processing;
        ConfigResponse response = request.Connect();
        // Locker stays held until after Save, so AbTestingString cannot refill the string from the
        // old answer in between.
        _abTestString.reset();
        UpdateFromNet = ExecState::Succeed;
        FConfigRepo::Save(response);
        // Must follow Save: a record rebuilt between an earlier clear and the save would keep old
        // values. Clear also waits for records still being built.
        Cache.Clear();
        lock.unlock();
        std::make_shared<MainThreadAction<>>([] { OnUpdateFromNet.Invoke(); })->Schedule();
    } catch (const std::exception& e) {
        UpdateFromNet = ExecState::Failed;
        CoreLogger::Error(std::string("The A/B configuration could not be updated: ") + e.what());
    } catch (...) {
        UpdateFromNet = ExecState::Failed;
        CoreLogger::Error("The A/B configuration could not be updated");
    }
}
