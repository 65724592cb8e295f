/*
 * Passes ad revenue, purchases and named events to the attribution service. While the manager is
 * enabled it listens for connection changes, finished purchases and the mediation's impression
 * data; an impression is checked before it is sent as a revenue record. The logging methods can be
 * called directly and need no subscription. A separate helper fetches the install referrer and
 * reports through callbacks.
 */
#include "ads/VardiAdJustManager.h"

#include "ads/IronSourceService.h"
#include "data/CostPlatform.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AttributionService.h"
#include "shell/InternetManager.h"

void VardiAdJustManager::OnEnable() {
    // Each handler is removed before it is added, with this object as the key, so enabling twice
    // in a row does not make one purchase or impression count twice.
    InternetManager::internetCallback.Remove(this);
    InternetManager::internetCallback.Add(this, [this](bool isOn) { OnInternetChange(isOn); });
    CostPlatform::onPurchaseCompleted.Remove(this);
    CostPlatform::onPurchaseCompleted.Add(
        this, [this](bool ok, const std::optional<IAPPurchaseData>& data) { OnPurchaseSuccess(ok, data); });
    // When the mediation SDK does not exist yet, impressions are not subscribed to; the next
    // OnEnable tries again.
    if (engine::MediationSdk* sdk = engine::MediationSdk::Current()) {
        sdk->events.onImpressionDataReady.Remove(this);
        sdk->events.onImpressionDataReady.Add(this,
                                              [this](const std::optional<engine::MediationImpression>& data) {
                                                  ImpressionDataReadyEvent(data);
                                              });
    }
}

// The handlers capture this object, so they must be gone before it is destroyed.
void VardiAdJustManager::OnDisable() {
    InternetManager::internetCallback.Remove(this);
    CostPlatform::onPurchaseCompleted.Remove(this);
    if (engine::MediationSdk* sdk = engine::MediationSdk::Current())
        sdk->events.onImpressionDataReady.Remove(this);
}

// An impression is dropped with a log line when it is missing, has no revenue, or has an amount
// the mediation service does not accept as reportable. The order matters, because each check reads
// what the one before it proved to be there.
void VardiAdJustManager::ImpressionDataReadyEvent(
    const std::optional<engine::MediationImpression>& impression) {
    if (!impression) {
        engine::Log::Error("VardiAdJustManager > the ad information is missing");
        return;
    }
    if (!impression->revenue) {
        engine::Log::Error("VardiAdJustManager > the revenue information is missing");
        return;
    }
    if (!IronSourceService::IsReportableRevenue(*impression->revenue)) {
        engine::Log::Error("VardiAdJustManager > the revenue is not a reportable amount");
        return;
    }
    engine::AttributionAdRevenue record;
    record.source = kAdRevenueSource;
    record.revenue = *impression->revenue;
    // The currency is fixed and the amount is passed on unconverted, so the revenue must already
    // be in US dollars.
    record.currency = "USD";
    record.adRevenueNetwork = impression->adNetwork;
    record.adRevenueUnit = impression->adUnit;
    record.adRevenuePlacement = impression->placement;
    engine::AttributionService::Installed().TrackAdRevenue(record);
    engine::Log::Info("VardiAdJustManager > ad revenue " + std::to_string(record.revenue) + " " +
                      impression->adNetwork + " " + impression->adNetwork + " " + impression->adUnit);
}

// The name goes in as the event's token unchanged, so callers must pass the token the attribution
// service expects.
void VardiAdJustManager::LogEvent(const std::string& eventName) {
    engine::AttributionService::Installed().TrackEvent(engine::AttributionEvent{.token = eventName});
}

void VardiAdJustManager::LogEvent(const std::string& eventName,
                                  const std::vector<std::pair<std::string, std::string>>& properties) {
    engine::AttributionService::Installed().TrackEvent(
        engine::AttributionEvent{.token = eventName, .callbackParameters = properties});
}

// Widening the float keeps its rounding: 4.99f is sent as about 4.98999977, so the receiver should
// not compare it exactly with 4.99.
void VardiAdJustManager::LogPurchase(const std::string& id, float value) {
    engine::AttributionService::Installed().TrackEvent(
        engine::AttributionEvent{.token = purchaseToken,
                                 .revenue = static_cast<double>(value),
                                 .currency = "USD",
                                 .transactionId = id});
}

void VardiAdJustManager::OnAttributionChanged(const std::optional<std::string>& trackerToken) {
    if (!trackerToken) return;
    engine::Log::Error("VardiAdJustManager > attribution changed");
    engine::Log::Error("VardiAdJustManager > tracker token " + *trackerToken);
}

void OrvexAppsFlyerAndAdjust::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void OrvexAppsFlyerAndAdjust::UpdateConvrersionData() {
    FPlayerInfoRepo::SelfDefine::AddProperties(nlohmann::json::object());
}

void AndroidReferrer::GetInstallReferrer(std::function<void(const std::string&)> success,
                                         std::function<void(const std::string&)> fail) {
    // The callbacks are moved into the handler, so they live as long as the service holds it. An
    // error takes precedence over a referrer, and at most one callback runs; a result with neither
    // runs none.
    engine::InstallReferrerService::Installed().GetInstallReferrer(
        [success = std::move(success), fail = std::move(fail)](const engine::InstallReferrerResult& result) {
            if (result.error) {
                engine::Log::Error("Error occurred!");
                if (result.error->exceptionMessage)
                    engine::Log::Error("Exception message: " + *result.error->exceptionMessage);
                engine::Log::Error("Response code: " + std::to_string(result.error->responseCode));
                // The caller gets only the exception text, or "Unknown" without one; the response
                // code goes to the log alone.
                if (fail) fail(result.error->exceptionMessage.value_or("Unknown"));
                return;
            }
            if (result.referrer && success) success(*result.referrer);
        });
}
