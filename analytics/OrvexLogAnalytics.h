#pragma once
// The game's own warehouse logger: while enabled it listens to the purchase manager's completion
// event and sends one in-app record, in US dollars at the catalogue price, for each completed
// purchase once the SDK has started. A purchase completed earlier is not logged later.
#include <optional>

#include "data/IAPPurchaseData.h"
#include "shell/MonoSingleton.h"

class OrvexLogAnalytics : public MonoSingleton<OrvexLogAnalytics> {
public:
    void OnPurchaseIAPSuccess(bool isSuccess, const std::optional<IAPPurchaseData>& purchaseData);
    void InappLog(const std::optional<IAPPurchaseData>& purchaseData);

    static bool IsOrvexInitComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
