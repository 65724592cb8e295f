#include "analytics/OrvexLogAnalytics.h"

#include <exception>

#include "analytics/WarehouseLogs.h"
#include "data/CostPlatform.h"
#include "data/UserLevelDatas.h"
#include "online/sdk/OrvexMain.h"
#include "platform/core/Log.h"

void OrvexLogAnalytics::OnEnable() {
    CostPlatform::onPurchaseCompleted.Remove(this);
    CostPlatform::onPurchaseCompleted.Add(this,
                                          [this](bool isSuccess, const std::optional<IAPPurchaseData>& data) {
                                              OnPurchaseIAPSuccess(isSuccess, data);
                                          });
}

void OrvexLogAnalytics::OnDisable() {
    CostPlatform::onPurchaseCompleted.Remove(this);
}

void OrvexLogAnalytics::OnPurchaseIAPSuccess(bool isSuccess,
                                             const std::optional<IAPPurchaseData>& purchaseData) {
    if (isSuccess) InappLog(purchaseData);
}

void OrvexLogAnalytics::InappLog(const std::optional<IAPPurchaseData>& purchaseData) {
    if (!purchaseData || !IsOrvexInitComplete()) return;
    try {
        const UserLevelDatas* levels = UserLevelDatas::Instance();
        FInAppLog record(purchaseData->keyIAP, purchaseData->DecimalCost(), "USD", purchaseData->where,
                         purchaseData->transactionID, "", levels ? levels->CurrentLevel() : 0);
        record.Send();
    } catch (const std::exception& e) {
        // A purchase the warehouse missed is lost to it; the player's goods are never at stake.
        engine::Log::Exception(e.what());
    }
}

bool OrvexLogAnalytics::IsOrvexInitComplete() {
    return OrvexMain::InitComplete();
}
