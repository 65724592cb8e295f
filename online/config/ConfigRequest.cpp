/*
 * Builds the A/B request and exchanges it for a parsed answer. The constructor takes a snapshot of
 * the cached test state, device and player facts, so later changes do not reach an existing
 * request. ToJson lays the snapshot out, and Connect posts that text, turning each failure it
 * detects into an exception.
 */
#include "online/config/ConfigRequest.h"

#include <stdexcept>

#include "online/config/FConfigRepo.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "online/sdk/FTime.h"
#include "online/sdk/HttpRequest.h"
#include "online/sdk/SdkSettings.h"

ConfigRequest::ConfigRequest() {
    runningAbTesting = FConfigRepo::RunningAbTesting();
    packageName = FDeviceInfoRepo::PackageName;
    abTestingConfigs = FConfigRepo::TestingConfigs();
    campaignMeta = FConfigRepo::CampaignMeta();

    const InAppData ltv = FPlayerInfoRepo::InApp::InAppLtv();
    const int64_t firstLogin = FPlayerInfoRepo::FirstLogInMillis();
    const auto adLtv = FPlayerInfoRepo::Ad::AdLtv();
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    p["platform"] = FDeviceInfoRepo::Platform;
    p["appversion"] = FDeviceInfoRepo::AppVersion;
    p["deviceId"] = FDeviceInfoRepo::DeviceId;
    p["deviceName"] = FDeviceInfoRepo::DeviceName;
    p["deviceOs"] = FDeviceInfoRepo::DeviceOs;
    p["firstLogin"] = firstLogin;
    p["installVersion"] = FPlayerInfoRepo::InstallVersion();
    p["accountId"] = FPlayerInfoRepo::AccountID();
    p["level"] = FPlayerInfoRepo::MaxPassedLevel();
    // An unknown value is sent as null, so the key is present either way.
    p["adLtv"] = adLtv ? nlohmann::ordered_json(*adLtv) : nlohmann::ordered_json();
    p["interAdCount"] = FPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial);
    p["rewardAdCount"] = FPlayerInfoRepo::Ad::AdCountOf(AdType::Reward);
    p["inAppCount"] = FPlayerInfoRepo::InApp::InAppCount();
    p["inAppMax"] = ltv.max;
    p["inAppTotal"] = ltv.total;
    p["inAppCurrency"] = ltv.isoCurrencyCode;
    // The difference of two date numbers, so a first login on the current date gives 0.
    p["retentionDay"] = FTime::DateSinceEpoch(FTime::CurrentTimeMillis()) - FTime::DateSinceEpoch(firstLogin);
    // Kept in a named variable because items() only refers to the object it walks. These
    // properties come last and win: an own "level" replaces the value set above but keeps its
    // place in the order, while a new name is appended.
    const nlohmann::json own = FPlayerInfoRepo::SelfDefine::Properties();
    for (const auto& [key, value] : own.items()) p[key] = value;
    properties = std::move(p);
}

nlohmann::ordered_json ConfigRequest::ToJson() const {
    nlohmann::ordered_json j;
    j["runningAbTesting"] =
        runningAbTesting ? nlohmann::ordered_json(*runningAbTesting) : nlohmann::ordered_json();
    j["packageName"] = packageName;
    j["abTestingConfigs"] = abTestingConfigs;
    j["campaignMeta"] = campaignMeta;
    j["properties"] = properties;
    return j;
}

ConfigResponse ConfigRequest::Connect() const {
    const std::string host = SdkSettings::GatewayHost();
    if (host.empty()) throw std::runtime_error("no A/B gateway is set");
    HttpRequest request(host + Path, engine::HttpMethod::Post, ToJson().dump());
    // Has to be set before Invoke, which runs the request.
    request.Timeout = Timeout;
    request.Invoke();
    // A failure recorded by the request is raised again here, before the result is looked at.
    if (auto failure = request.Exception()) std::rethrow_exception(failure);
    auto answer = request.Result();
    if (!answer) throw std::runtime_error("the A/B gateway gave no answer");
    // The limit is 1048576 bytes; an answer of exactly that size is still parsed.
    if (answer->size() > MaxAnswerBytes)
        throw std::length_error("the A/B answer is " + std::to_string(answer->size()) + " bytes");
    return ConfigResponse::Parse(*answer);
}
