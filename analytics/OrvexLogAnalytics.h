#pragma once
// The game's own warehouse logger: while enabled it listens to the purchase manager's completion
// event and sends one in-app record, in US dollars at the catalogue price, for each completed
// purchase once the SDK has started. A purchase completed earlier is not logged later.
#include <cstdint>
#include <optional>
#include <string>

#include "data/IAPPurchaseData.h"
#include "shell/MonoSingleton.h"

class OrvexLogAnalytics : public MonoSingleton<OrvexLogAnalytics> {
public:
    void OnPurchaseIAPSuccess(bool isSuccess, const std::optional<IAPPurchaseData>& purchaseData);
    void InappLog(const std::optional<IAPPurchaseData>& purchaseData);

    // Records nothing in the game sends today, kept for callers to come. Each waits for the SDK's
    // start like the purchase log, and none lets an exception out.
    void LevelLog(int level, int durationSeconds, int wave, const std::string& difficulty);
    // 0 Banner, 2 Reward, any other value Interstitial.
    void AdsLog(int level, int type, const std::string& adWhere);
    // 0 Source, any other value Sink.
    void ResourceLog(int level, int flowType, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, int64_t amount);
    void SessionLog(int seconds, const std::string& gameMode);
    void PropertyLog(int level, const std::string& name, const std::string& value, int priority);
    // A value shorter than 2 characters gets "__" in front.
    static std::string CheckLengthData(const std::string& value);
    static bool IsLog() { return true; }
    static bool IsOrvexInitComplete();
    static bool IsLogged() { return IsOrvexInitComplete(); }
    static void OrvexInit() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};
