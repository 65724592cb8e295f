/*
 * Turns game events into warehouse records and sends each one at once through the record's own
 * Send, which puts it on the shared queue. Purchases come in through the purchase manager's event,
 * subscribed in OnEnable and dropped in OnDisable; the other records are sent by direct calls.
 * Exceptions derived from std::exception are logged here, so a failed record does not disturb the
 * caller.
 */
#include "analytics/OrvexLogAnalytics.h"

#include <exception>

#include "analytics/WarehouseLogs.h"
#include "data/UserLevelDatas.h"
#include "online/sdk/OrvexMain.h"
#include "platform/core/Log.h"
#include "shop/IAPManager.h"

void OrvexLogAnalytics::OnEnable() {
    // Removing first keeps one handler per instance even if OnEnable runs twice; two handlers
    // would log and count a purchase twice.
    IAPManager::onPurchaseCompleted.Remove(this);
    IAPManager::onPurchaseCompleted.Add(this,
                                        [this](bool isSuccess, const std::optional<IAPPurchaseData>& data) {
                                            OnPurchaseIAPSuccess(isSuccess, data);
                                        });
}

void OrvexLogAnalytics::OnDisable() {
    IAPManager::onPurchaseCompleted.Remove(this);
}

void OrvexLogAnalytics::OnPurchaseIAPSuccess(bool isSuccess,
                                             const std::optional<IAPPurchaseData>& purchaseData) {
    if (isSuccess) InappLog(purchaseData);
}

void OrvexLogAnalytics::InappLog(const std::optional<IAPPurchaseData>& purchaseData) {
    // The check comes before the record is built, because the FInAppLog constructor already raises
    // the stored purchase count and totals.
    if (!purchaseData || !IsOrvexInitComplete()) return;
    try {
        const UserLevelDatas* levels = UserLevelDatas::Instance();
        // Without a UserLevelDatas instance the level is written as 0, and the purchase token is
        // left empty.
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

namespace {

// Runs one record's build and send, logging instead of letting an exception out.
template <class Build>
void Guarded(Build build) {
    // The record has to be built inside the callable, since constructors read and update stored
    // data and may throw as well as Send.
    try {
        build();
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    }
}

}  // namespace

void OrvexLogAnalytics::LevelLog(int level, int durationSeconds, int wave, const std::string& difficulty) {
    if (!IsOrvexInitComplete()) return;
    Guarded([&] {
        // The status passed is Pass; FLevelLog::Send turns it into ReplayPass when the level
        // already has a stored entry.
        FLevelLog(level, difficulty, LevelStatus::Pass, engine::TimeSpan::FromSeconds(durationSeconds), wave)
            .Send();
    });
}

void OrvexLogAnalytics::AdsLog(int level, int type, const std::string& adWhere) {
    if (!IsOrvexInitComplete()) return;
    const AdType kind = type == 0 ? AdType::Banner : type == 2 ? AdType::Reward : AdType::Interstitial;
    // No lifetime value is passed, so the stored one stays as it is.
    Guarded([&] { FAdLog(kind, adWhere, level, std::nullopt).Send(); });
}

void OrvexLogAnalytics::ResourceLog(int level, int flowType, const std::string& itemType,
                                    const std::string& itemId, const std::string& currency, int64_t amount) {
    if (!IsOrvexInitComplete()) return;
    const FlowType flow = flowType == 0 ? FlowType::Source : FlowType::Sink;
    Guarded([&] { FResourceLog(flow, itemType, currency, itemId, amount, level).Send(); });
}

void OrvexLogAnalytics::SessionLog(int seconds, const std::string& gameMode) {
    Guarded([&] { FSessionLog(gameMode, engine::TimeSpan::FromSeconds(seconds), 0).Send(); });
}

void OrvexLogAnalytics::PropertyLog(int level, const std::string& name, const std::string& value,
                                    int priority) {
    Guarded([&] { FPropertyLog(name, value, priority, level).Send(); });
}

std::string OrvexLogAnalytics::CheckLengthData(const std::string& value) {
    // The size is in bytes: "" gives "__", "a" gives "__a" and "ab" comes back unchanged.
    return value.size() < 2 ? "__" + value : value;
}
