/*
 * Turns game events into analytics events and keeps the lifetime figures behind the player's
 * analytics properties. BindHandlers subscribes to static events of the other data parts, the game
 * manager and the gameplay signals; each call is then passed to the running UserBehaviorDatas,
 * whose method builds name/value pairs and hands them to LogGameAnalyticsSeam. The events logged
 * here carry the session number, which OpenGame raises. Rewarded ads, real-money purchases and gem
 * spending also update counters, request a save and resend the matching user properties before
 * their events go out; the other handlers shown only report.
 */
#include "data/UserBehaviorDatas.h"

#include <algorithm>

#include "data/GameplaySignals.h"
#include "data/IAPConfigs.h"
#include "data/LogGameAnalyticsSeam.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/RewardConfig.h"
#include "data/StoreConfigs.h"
#include "data/UserAchievementDatas.h"
#include "data/UserAdsBonusDatas.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserChestPointDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserMissionDatas.h"
#include "data/UserRoomDatas.h"
#include "data/UserStoreDatas.h"
#include "data/UserVIPDatas.h"
#include "data/UserWheelDatas.h"
#include "platform/codec/EnumNames.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"

namespace {

using Pairs = LogGameAnalyticsSeam::Pairs;

// One key for every handler: the events are static and outlive any one part, so each handler
// finds the running part when it is called instead of holding one that a reload replaced.
const int bindingTag = 0;
// The address of bindingTag serves as the identity, so its value is irrelevant. The same key is
// used on every event, which allows one handler per event from this code; a second Add for the
// same event needs a key of its own, or the next Rebind would drop both.
engine::EventKey Key() {
    return engine::EventKey::Tag(&bindingTag);
}

// Replaces this code's handler on one event and leaves other subscribers alone. The stored closure
// captures the handler but no object: it asks for the running part at each call, and an event
// raised while there is none is dropped without a log.
template <class... Args, class Fn>
void Rebind(engine::Event<Args...>& event, Fn handler) {
    // Removing first makes repeated binding harmless. Init and OpenGame both bind, and without
    // this step a second binding could leave two handlers, so one purchase would be counted and
    // logged twice.
    event.Remove(Key());
    event.Add(Key(), [handler](Args... args) {
        if (UserBehaviorDatas* self = UserBehaviorDatas::Instance()) handler(*self, args...);
    });
}

// UTC time as decimal text, used for the "last_..." user properties.
std::string Now() {
    return std::to_string(GameUtils::GetUTCLongTimeNow());
}

// Takes the text by value and edits the copy, so the config's own name is untouched: "Big Gem
// Pack" becomes "Big_Gem_Pack". Only spaces are replaced.
std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

void Log(const std::string& name, const Pairs& parameters) {
    LogGameAnalyticsSeam::LogEvent(name, parameters);
}

}  // namespace

// Binds but leaves the session number as it is; only OpenGame counts a session.
void UserBehaviorDatas::Init() {
    BaseUserData::Init();
    BindHandlers();
}

// Each call counts as one session, so it must run once per start of the game. A second call would
// shift the session number on later events and lower the ads-per-session average.
void UserBehaviorDatas::OpenGame() {
    BaseUserData::OpenGame();
    BindHandlers();
    _sessionSinceInstall += 1;
}

void UserBehaviorDatas::Save() {
    BaseUserData::Save();
}

// The level put into "game_level" and into the resource logs; reading it through one method keeps
// the two in agreement.
int32_t UserBehaviorDatas::UserLevel() const {
    return UserLevelDatas::ShownLevel();
}

// Connects events to methods; a new event source belongs here. It runs from both Init and
// OpenGame, so use Rebind rather than a plain Add. The lambdas take the event's arguments in the
// event's order, and several of those are bare integers or strings that the compiler would let you
// swap.
void UserBehaviorDatas::BindHandlers() {
    using Self = UserBehaviorDatas;
    Rebind(RewardConfig::_onRewardsIncomeCallback,
           [](Self& s, std::string where, std::string type, std::string id, double value) {
               s.ReceiveIncome(where, type, id, value);
           });
    Rebind(UserRoomDatas::roomCallback, [](Self& s, UserRoomData& room) { s.UnlockRoom(room); });
    Rebind(UserChestPointDatas::onChangeProgress,
           [](Self& s, int32_t step) { s.OnChangeStepChestPoint(step); });
    Rebind(UserBattlePassDatas::onClaimStepRewards,
           [](Self& s, int32_t step, bool paid, int32_t id) { s.OnChangeStepBattlePass(step, paid, id); });
    Rebind(
        UserVIPDatas::onChangeVIPLevel,
        [](Self& s, int32_t level, int64_t points, std::vector<PrivilegeBoostingData> oldOnes,
           std::vector<PrivilegeBoostingData> newOnes) { s.ClaimVIPLevel(level, points, oldOnes, newOnes); });
    Rebind(UserAdsBonusDatas::callbackAdsReward, [](Self& s, int32_t step) { s.OnProgressAdsBonus(step); });
    Rebind(UserStoreDatas::onStoreCallback, [](Self& s, UserStoreData& data) { s.ClaimStoreItem(data); });
    Rebind(UserMissionDatas::onClaimMissionCallback,
           [](Self& s, MissionData* mission) { s.OnClaimMission(mission); });
    Rebind(UserStoreDatas::onIAPPurchaseCallback,
           [](Self& s, int32_t id, std::string where) { s.PurchaseIAP(id, where); });
    Rebind(UserStoreDatas::onClaimFreeItemCallback,
           [](Self& s, int32_t id, std::string where) { s.ClaimFree(id, where); });
    Rebind(UserStoreDatas::onUseBoosterCallback,
           [](Self& s, BoosterCommodity paid, std::string where) { s.UseBooster(paid, where); });
    Rebind(UserWheelDatas::onWheelSpinCallback, [](Self& s, int32_t type) { s.SpinWheel(type); });
    Rebind(GameManager::OnButtonClicked, [](Self& s, std::string where) { s.OnButtonClicked(where); });
    Rebind(GameManager::OnDialogShow, [](Self& s, std::string where) { s.OnPopupShowed(where); });
    Rebind(GameplaySignals::OnStartGame, [](Self& s) { s.StartGame(); });
    // The ad facade's two show events, the flash offer's two and the settings' sign-in.
    LogGameAnalyticsSeam::BindUpperHandlers();
}

// ---- the events

void UserBehaviorDatas::OnButtonClicked(const std::string& where) {
    // The place becomes part of the event name, so each distinct value creates its own event:
    // "Shop" gives "impression_click_Shop". Renaming a button's place therefore starts a new event
    // instead of continuing the old one.
    Log("impression_click_" + where,
        {{"SESSION", std::to_string(_sessionSinceInstall)}, {"game_level", std::to_string(UserLevel())}});
}

void UserBehaviorDatas::OnPopupShowed(const std::string& where) {
    Log("impression_" + where,
        {{"SESSION", std::to_string(_sessionSinceInstall)}, {"game_level", std::to_string(UserLevel())}});
}

// Sends the same pairs twice, once under the common ad event and once under a name for the place.
// Unlike rewarded ads, interstitials touch no counter and request no save.
void UserBehaviorDatas::InterstitialShow(const std::string& where) {
    const Pairs parameters = {{"SESSION", std::to_string(_sessionSinceInstall)},
                              {"LOG_ADS_TYPE", "Inter"},
                              {"LOG_ADS_WHERE", where}};
    Log("O_ADS", parameters);
    Log("ad_interstitial_" + where, parameters);
}

void UserBehaviorDatas::WatchAds(const std::string& where) {
    // The first-ad session is recorded while the total is still 0, so this test must stay ahead of
    // the increment. Later ads leave the recorded session alone.
    if (_totalAdsWatch == 0) _sessionFirstWatchAds = _sessionSinceInstall;
    _totalAdsWatch += 1;
    // Ads per session, although it is sent as "avg_rew_ads_day": 3 ads over 2 sessions give 1.5.
    // The guard covers a profile whose session count is still 0, where the average is reported as
    // 0.
    const float average = _sessionSinceInstall > 0
                              ? static_cast<float>(_totalAdsWatch) / static_cast<float>(_sessionSinceInstall)
                              : 0.0f;
    // Comes after the counters have changed, so that the save request covers this ad.
    Save();
    const UserStoreDatas* store = UserStoreDatas::Instance();
    LogGameAnalyticsSeam::SetUserPropertyAndValue({
        {"total_rew_ads", std::to_string(_totalAdsWatch)},
        {"session_first_ads", std::to_string(_sessionFirstWatchAds)},
        {"last_rew_ads", Now()},
        {"avg_rew_ads_day", LogGameAnalyticsSeam::Text(average)},
        {"ads_loss", LogGameAnalyticsSeam::Text(store ? store->GetAdsLossRate() : 0.0f)},
    });
    const std::string session = std::to_string(_sessionSinceInstall);
    Log("O_ADS", {{"SESSION", session}, {"LOG_ADS_TYPE", "Reward"}, {"LOG_ADS_WHERE", where}});
    Log("ad_rewarded_" + where, {{"SESSION", session},
                                 {"game_level", std::to_string(UserLevel())},
                                 {"LOG_ADS_TYPE", "Reward"},
                                 {"LOG_ADS_WHERE", where}});
}

void UserBehaviorDatas::PurchaseIAP(int32_t iapID, const std::string& where) {
    // Must precede the increment: a total of 0 is what marks the first purchase.
    if (_totalIAPTransaction == 0) _sessionFirstIAP = _sessionSinceInstall;
    _totalIAPTransaction += 1;
    // Stays 0 when there is no catalogue or it has no such product. The purchase still counts as a
    // transaction, so it lowers the average: one at 5 and one unknown give a total of 5 and an
    // average of 2.5.
    float price = 0;
    if (auto catalogue = IAPConfigs::Instance())
        if (const IAPConfig* product = catalogue->GetIAPConfig(iapID)) price = product->GetCost();
    _totalIAPMoney += price;
    _highestIAPInTransaction = std::max(_highestIAPInTransaction, price);
    // The count was raised just above, so a first purchase divides by 1 and not by 0.
    const float average = _totalIAPMoney / static_cast<float>(_totalIAPTransaction);
    Save();
    LogGameAnalyticsSeam::SetUserPropertyAndValue({
        {"Session_first_IAP", std::to_string(_sessionFirstIAP)},
        {"total_IAP_spend", LogGameAnalyticsSeam::Text(_totalIAPMoney)},
        {"total_IAP_trans", std::to_string(_totalIAPTransaction)},
        {"avg_IAP_price", LogGameAnalyticsSeam::Text(average)},
        {"last_IAP", Now()},
        {"highest_IAP_price", LogGameAnalyticsSeam::Text(_highestIAPInTransaction)},
    });
    const std::string session = std::to_string(_sessionSinceInstall);
    const std::string id = std::to_string(iapID);
    const std::string priceText = LogGameAnalyticsSeam::Text(price);
    Log("O_IAP",
        {{"SESSION", session}, {"LOG_IAP_ID", id}, {"LOG_IAP_PRICE", priceText}, {"LOG_IAP_WHERE", where}});
    Log("iap_purchase_" + where, {{"SESSION", session},
                                  {"game_level", std::to_string(UserLevel())},
                                  {"LOG_IAP_ID", id},
                                  {"LOG_IAP_PRICE", priceText},
                                  {"LOG_IAP_WHERE", where}});
}

// Reports a booster payment in one of three forms, chosen by type, followed by one resource log
// common to all. The remaining amount is read from the wallet when the event arrives, and is 0
// when there is no wallet.
void UserBehaviorDatas::UseBooster(const BoosterCommodity& booster, const std::string& where) {
    const int64_t amount = booster.GetValue();
    UserBoosters* wallet = UserBoosters::Instance();
    const int64_t remain = wallet ? wallet->GetBoosterCommodity(booster.type).GetValue() : 0;
    const std::string kind(engine::EnumName(booster.type));
    const Pairs spending = {{"SESSION", std::to_string(_sessionSinceInstall)},
                            {"LOG_SOURCE_TYPE", "Sink"},
                            {"LOG_VALUE_AMOUNT", std::to_string(amount)},
                            {"LOG_WHERE", where},
                            {"LOG_VALUE_REMAIN", std::to_string(remain)}};
    if (booster.type == BoosterType::SkipadsTicket) {
        // Copied because the shared pairs are const; only the ticket's event gets the extra item
        // id here.
        Pairs parameters = spending;
        parameters.emplace_back("LOG_ITEM_ID", "-1");
        Log("impression_exchange_reward", parameters);
    } else if (booster.type == BoosterType::Gem) {
        // Gems go through UseGem, which also updates the spending counters and logs "O_GEM"
        // itself. The -1 stands in for a store id, which the booster event does not supply.
        UseGem(amount, where, remain, -1);
    } else {
        Log("O_" + kind, spending);
    }
    // Sent for every type, gems included; UseGem sends no resource log, so adding one there would
    // report gem spending twice. The leading true marks spending, where ReceiveIncome passes
    // false.
    LogGameAnalyticsSeam::SendResourceLog({true, where, kind, kind, amount, UserLevel()});
}

// Updates the gem totals, then reports them. Spending 30 and then 50 gives a total of 80, 2
// transactions, an average of 40 and a highest of 50.
void UserBehaviorDatas::UseGem(int64_t amount, const std::string& where, int64_t remain, int32_t storeID) {
    // Tested before the count rises, since a count of 0 identifies the first gem payment.
    if (_totalGemTransaction == 0) _sessionFirstGemUsed = _sessionSinceInstall;
    _totalGemTransaction += 1;
    _totalGemSpent += amount;
    _highestGemInTransaction = std::max(_highestGemInTransaction, amount);
    const float average = static_cast<float>(_totalGemSpent) / static_cast<float>(_totalGemTransaction);
    Save();
    LogGameAnalyticsSeam::SetUserPropertyAndValue({
        {"Session_first_Gem", std::to_string(_sessionFirstGemUsed)},
        {"total_gem_spend", std::to_string(_totalGemSpent)},
        {"total_gem_trans", std::to_string(_totalGemTransaction)},
        {"avg_gem_price", LogGameAnalyticsSeam::Text(average)},
        {"last_gem", Now()},
        {"highest_gem_price", std::to_string(_highestGemInTransaction)},
    });
    Log("O_GEM", {{"SESSION", std::to_string(_sessionSinceInstall)},
                  {"LOG_SOURCE_TYPE", "Sink"},
                  {"LOG_VALUE_AMOUNT", std::to_string(amount)},
                  {"LOG_WHERE", where},
                  {"LOG_VALUE_REMAIN", std::to_string(remain)},
                  {"LOG_ITEM_ID", std::to_string(storeID)}});
}

// A free claim is reported as spending 1 unit of a currency called "Free", so it appears in the
// resource log without touching any real balance.
void UserBehaviorDatas::ClaimFree(int32_t storeID, const std::string& where) {
    Log("O_FREE", {{"SESSION", std::to_string(_sessionSinceInstall)},
                   {"LOG_SOURCE_TYPE", "Sink"},
                   {"LOG_WHERE", where},
                   {"LOG_ITEM_ID", std::to_string(storeID)}});
    LogGameAnalyticsSeam::SendResourceLog({true, where, "Free", "Free", 1, UserLevel()});
}

void UserBehaviorDatas::ClaimStoreItem(UserStoreData& data) {
    const StoreConfig* config = data.Config();
    // Without a config there is no id or name to report, so the claim goes unlogged.
    if (!config) return;
    Log("BUY_SHOP_ITEM", {{"SESSION", std::to_string(_sessionSinceInstall)},
                          {"LOG_ITEM_ID", std::to_string(config->id)},
                          {"LOG_ITEM_NAME", Underscored(config->storeName)}});
}

// Reports income twice: the event carries the value with any fraction, the resource log a whole
// amount. For 2.5 the event is given 2.5 and the resource log 2.
void UserBehaviorDatas::ReceiveIncome(const std::string& where, const std::string& currencyType,
                                      const std::string& specificID, double value) {
    Log("LOG_INCOME_EVENT", {{"SESSION", std::to_string(_sessionSinceInstall)},
                             {"LOG_ISPURCHASED", LogGameAnalyticsSeam::Text(IsPurchased())},
                             {"LOG_SOURCE_TYPE", "Source"},
                             {"LOG_WHERE", where},
                             {"LOG_VALUE_AMOUNT", LogGameAnalyticsSeam::Text(value)},
                             {"LOG_CURRENCY", currencyType},
                             {"LOG_ITEM_ID", specificID}});
    // Truncated toward zero like the wallet's own amounts; out of range it is clamped.
    const int64_t amount = BoosterCommodity(BoosterType::NONE, value).GetValue();
    LogGameAnalyticsSeam::SendResourceLog({false, where, specificID, specificID, amount, UserLevel()});
}

// Bound to the room event but deliberately empty in effect: a room change logs nothing here.
void UserBehaviorDatas::UnlockRoom(UserRoomData&) {}

// Shares its event name with the battle pass steps; "LOG_WHERE" tells the two apart. Chest steps
// have no item and no paid track, hence the fixed "-1" and "False".
void UserBehaviorDatas::OnChangeStepChestPoint(int32_t step) {
    Log("CLAIM_REWARDS_STEP", {{"SESSION", std::to_string(_sessionSinceInstall)},
                               {"REW_STEP_INDEX", std::to_string(step)},
                               {"SHOP_ITEM_ID", "-1"},
                               {"LOG_WHERE", "Popup_PointChest"},
                               {"LOG_ISPURCHASED", "False"}});
}

void UserBehaviorDatas::OnChangeStepBattlePass(int32_t step, bool isPurchasePro, int32_t passID) {
    // Here the purchase flag tells whether the paid pass is owned, not whether the player paid.
    Log("CLAIM_REWARDS_STEP", {{"SESSION", std::to_string(_sessionSinceInstall)},
                               {"REW_STEP_INDEX", std::to_string(step)},
                               {"SHOP_ITEM_ID", std::to_string(passID)},
                               {"LOG_WHERE", "Popup_BattlePass"},
                               {"LOG_ISPURCHASED", LogGameAnalyticsSeam::Text(isPurchasePro)}});
}

void UserBehaviorDatas::ShowFlashOffer(const StoreFlashOfferConfig& config) {
    Log("SHOW_FLASHOFFER",
        {{"SESSION", std::to_string(_sessionSinceInstall)}, {"SHOP_ITEM_ID", std::to_string(config.id)}});
}

void UserBehaviorDatas::ClaimFlashOffer(const StoreFlashOfferConfig& config) {
    Log("CLAIM_FLASHOFFER", {{"SESSION", std::to_string(_sessionSinceInstall)},
                             {"game_level", std::to_string(UserLevel())},
                             {"SHOP_ITEM_ID", std::to_string(config.id)}});
}

void UserBehaviorDatas::SpinWheel(int32_t wheelType) {
    Log("WHELL_SPIN",
        {{"SESSION", std::to_string(_sessionSinceInstall)}, {"SHOP_ITEM_ID", std::to_string(wheelType)}});
}

// Only the mission pointer arrives, so every claim is logged under "Popup_DailyMission" with step
// 0, whichever list the mission came from.
void UserBehaviorDatas::OnClaimMission(MissionData* mission) {
    if (!mission) return;
    Log("CLAIM_MISSION", {{"SESSION", std::to_string(_sessionSinceInstall)},
                          {"LOG_ITEM_ID", std::to_string(mission->missionId)},
                          {"REW_STEP_INDEX", "0"},
                          {"LOG_WHERE", "Popup_DailyMission"}});
}

// Not among the events bound in BindHandlers, so it has to be called directly. The step is read at
// the moment of the call; since claiming moves an achievement to its next tier, calling before or
// after the claim changes the number logged.
void UserBehaviorDatas::OnProgressAchievement(const AchievementData& achievement) {
    Log("CLAIM_MISSION", {{"SESSION", std::to_string(_sessionSinceInstall)},
                          {"LOG_ITEM_ID", std::to_string(achievement.missionId)},
                          {"REW_STEP_INDEX", std::to_string(achievement.step)},
                          {"LOG_WHERE", "Popup_Achievement"}});
}

// Uses the mission event too, with "-1" as the item id because only a step is known.
void UserBehaviorDatas::OnProgressAdsBonus(int32_t step) {
    Log("CLAIM_MISSION", {{"SESSION", std::to_string(_sessionSinceInstall)},
                          {"LOG_ITEM_ID", "-1"},
                          {"REW_STEP_INDEX", std::to_string(step)},
                          {"LOG_WHERE", "Store_AdsBonus"}});
}

// Only the new level is reported; the points and both privilege lists are accepted to match the
// event's arguments and ignored.
void UserBehaviorDatas::ClaimVIPLevel(int32_t vipLevel, int64_t, const std::vector<PrivilegeBoostingData>&,
                                      const std::vector<PrivilegeBoostingData>&) {
    Log("REACH_VIP", {{"SESSION", std::to_string(_sessionSinceInstall)},
                      {"REW_STEP_INDEX", std::to_string(vipLevel)},
                      {"LOG_ISPURCHASED", LogGameAnalyticsSeam::Text(IsPurchased())}});
}

// Stores the platform as a lasting user property and also logs the linking as a single event.
void UserBehaviorDatas::LinkAccount(const std::string& media) {
    LogGameAnalyticsSeam::SetUserPropertyAndValue({{"signin_platform", media}});
    Log("COMPLETE_LINK_ACCOUNT", {{"SESSION", std::to_string(_sessionSinceInstall)}, {"LOG_WHERE", media}});
}
