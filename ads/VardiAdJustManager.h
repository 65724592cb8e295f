#pragma once
// The attribution side: every paid ad impression the mediation network reports (banner,
// interstitial or rewarded) becomes one ad-revenue record of the attribution network
// (platform/services/AttributionService.h). Completed purchases are heard and not reported;
// the event and purchase operations are there for callers to come. A scene manager made with the
// first scene's managers.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/IAPPurchaseData.h"
#include "platform/services/MediationSdk.h"
#include "shell/MonoSingleton.h"

class VardiAdJustManager : public MonoSingleton<VardiAdJustManager> {
public:
    // The attribution network's name for the mediation in use.
    static constexpr const char* kAdRevenueSource = "orvex_mediation";
    // The account's event tokens are settings of the attribution account; only the purchase one
    // is read (by LogPurchase).
    static inline std::string adjustToken;
    static inline std::string purchaseToken = "kvpur1";

    void OnInternetChange(bool) {}
    void OnPurchaseSuccess(bool, const std::optional<IAPPurchaseData>&) {}
    void InitAdjust() {}
    void ImpressionDataReadyEvent(const std::optional<engine::MediationImpression>& impression);
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName,
                  const std::vector<std::pair<std::string, std::string>>& properties);
    void LogPurchase(const std::string& id, float value);
    void OnAttributionChanged(const std::optional<std::string>& trackerToken);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Holders of the attribution networks' conversion values, which nothing fills.
class OrvexAppsFlyerAndAdjust : public engine::Behaviour {
public:
    static inline std::optional<std::string> _appsflyerID, _appsflyerAdgroupID, _appsflyerOrigCost,
        _appsflyerAfCostCurrency, _appsflyerCampaignID, _appsflyerAfCid, _appsflyerMediaSource,
        _appsflyerAdvertisingID, _appsflyerAfStatus, _appsflyerCostCentsUsd, _appsflyerAfCostValue,
        _appsflyerAfCostModel, _appsflyerAfAD, _appsflyerAdgroup, _adjustID, _adjustTrackerToken,
        _adjustNetwork, _adjustCampaign, _adjustAdGroup, _adjustCreative, _adjustCostType, _adjustCostAmount,
        _adjustCostCurrency;
    static inline bool _appsflyerIsFirstLaunch = false, _appsflyerIsRetargeting = false;
    static inline const std::optional<std::string> AppsflyerAdvertisingID = _appsflyerAdvertisingID;

    static const std::optional<std::string>& appsflyerID() { return _appsflyerID; }
    static const std::optional<std::string>& appsflyerMediaSource() { return _appsflyerMediaSource; }
    static const std::optional<std::string>& adjustID() { return _adjustID; }
    static const std::optional<std::string>& adjustTrackerToken() { return _adjustTrackerToken; }
    static bool appsflyerIsFirstLaunch() { return _appsflyerIsFirstLaunch; }
    static bool appsflyerIsRetargeting() { return _appsflyerIsRetargeting; }

    void UpdateConvrersionData();
    void StartSDK() {}

protected:
    void Awake() override;
};

// The store's install-referrer query; nothing in the game asks it.
class AndroidReferrer : public engine::Behaviour {
public:
    static void GetInstallReferrer(std::function<void(const std::string&)> success,
                                   std::function<void(const std::string&)> fail);
};

class UUIDiOS : public engine::Behaviour {};
