/*
 * Implements how each price kind is checked, paid and worded. A kind is bound to its CostConfig by
 * Init, asked through IsCanUse, then paid through Use, which takes the goods and reports the
 * outcome through the callback. The kinds read the same two numbers differently: `id` may be a
 * wallet kind, a catalogue row, a card or an unlock type, and `value` an amount or a second id.
 * User data is fetched anew for each question, so a price shown earlier can read differently when
 * it is paid. Sounds, missions and store events are raised here too, and their order relative to
 * the callback differs by kind.
 */
#include "data/CostActions.h"

#include <charconv>

#include "data/CardsConfigs.h"
#include "data/CostPlatform.h"
#include "data/FeatureSeams.h"
#include "data/IAPConfigs.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/UnlockDetailCostViews.h"
#include "data/UserCardsDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserStoreDatas.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {

// A float as the game writes it on a button: its shortest form as a float ("33.3", "-25").
std::string FloatText(float value) {
    char buf[32];
    // to_chars writes no terminating zero, so the string is built from the range up to r.ptr. The
    // shortest form of a float fits well inside 32 characters.
    auto r = std::to_chars(buf, buf + sizeof(buf), value);
    return std::string(buf, r.ptr);
}

// A localised term formatted with one value; a text that asks for more places than it is given
// shows the unformatted term instead of stopping the frame.
std::string TermFormat(std::string_view key, engine::FormatArg arg) {
    try {
        return LanguageManager::GetStringFormat(key, LanguageCategory::Common, std::move(arg));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Text ") + std::string(key) + ": " + e.what());
        return LanguageManager::GetString(key, LanguageCategory::Common);
    }
}

// Invoking an empty std::function throws, so payers that pass nullptr as the callback rely on this
// test.
void Call(const std::function<void(bool)>& callback, bool ok) {
    if (callback) callback(ok);
}

}  // namespace

// ---- BOOSTER

BoosterType StoreCostBooster::boosterType() const {
    return config ? static_cast<BoosterType>(config->id) : BoosterType::NONE;
}

BoosterCommodity StoreCostBooster::Cost() {
    // The factor is applied before truncation, and only whole units are charged: a value of 99
    // with a factor of 0.75 gives 74.25 and costs 74. Without a config the price is 0 of kind
    // NONE.
    const double price = config ? config->value * static_cast<double>(DiscountPercentByBoost()) : 0;
    return BoosterCommodity(boosterType(), static_cast<double>(CostTruncToInt32(price)));
}

bool StoreCostBooster::IsCanUse() {
    UserBoosters* wallet = UserBoosters::Instance();
    return wallet && wallet->IsHasBoosterValue(Cost());
}

void StoreCostBooster::Use(const std::string& where, std::function<void(bool)> callback) {
    // The base call only plays the chip sound. It gets nullptr because the callback is answered
    // below, once the wallet has replied.
    StoreCostView::Use(where, nullptr);
    // Computed once, so the amount taken from the wallet and the amount announced to listeners are
    // the same.
    const BoosterCommodity cost = Cost();
    UserBoosters* wallet = UserBoosters::Instance();
    const bool ok = wallet && wallet->UseBooster(cost);
    UserStoreDatas::onUseBoosterCallback.Invoke(cost, where);
    Call(callback, ok);
}

std::string StoreCostBooster::GetCost() {
    const BoosterCommodity cost = Cost();
    return engine::FormatText("{0} {1}", {cost.GetSpriteIcon(), static_cast<int64_t>(cost.value)});
}

std::string StoreCostBooster::GetCostProgress() {
    UserBoosters* wallet = UserBoosters::Instance();
    const double held = wallet ? wallet->GetBoosterCommodity(boosterType()).value : 0;
    return engine::FormatText("{0}/{1}", {held, config ? config->value : 0.0});
}

std::string StoreCostBooster::GetCostName() {
    return Cost().GetBoosterName();
}

std::string StoreCostBooster::GetCostNameNoLanguage() {
    return std::string(engine::EnumName(boosterType()));
}

float StoreCostBooster::DiscountPercentByBoostUIPercent() {
    return boosterType() == BoosterType::Gem
               ? PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Cost_Buy_Gold)
               : 0.0f;
}

std::string StoreCostBooster::GetDiscountByBoostString() {
    const float percent = DiscountPercentByBoostUIPercent();
    // No boost gives an empty text rather than "0%". Otherwise the fraction becomes a percentage:
    // 0.25 reads "25%".
    if (percent == 0) return {};
    return engine::FormatText("{0}%", {FloatText(percent * 100)});
}

// The multiplier used by Cost, neutral at 1, whereas the UI variant above is a displayed fraction,
// neutral at 0. Both consult the boost for Gem only.
float StoreCostBooster::DiscountPercentByBoost() {
    return boosterType() == BoosterType::Gem
               ? PrivilegeBoostHandler::GetCurrentBoostValueFinal(PrivilegeBoostingType::Cost_Buy_Gold)
               : 1.0f;
}

// ---- ADS

namespace {

// Expressing the ticket as an ordinary BOOSTER price lets payment and button text reuse
// StoreCostBooster, including the checks in CostConfig::Use.
CostConfig TicketPrice() {
    return CostConfig(CostType::BOOSTER, static_cast<int32_t>(BoosterType::SkipadsTicket), 1);
}

}  // namespace

bool StoreCostAds::HasTicket() {
    UserBoosters* wallet = UserBoosters::Instance();
    return wallet && wallet->IsHasBooster(BoosterType::SkipadsTicket, 1);
}

void StoreCostAds::Use(const std::string& where, std::function<void(bool)> callback) {
    // The ticket is looked up again at payment, not remembered from when the button was drawn. The
    // temporary price lives until the end of its statement, which is long enough because the
    // wallet payment completes inside the call.
    if (HasTicket()) {
        // A ticket pays exactly as a wallet price: no ad, no WATCH_VIDEO.
        TicketPrice().Use(where, std::move(callback));
        return;
    }
    // The lambda owns the callback and does not capture this object, so the ad may finish after
    // the price is gone. The caller hears either result first; the sound and the mission step
    // follow only a watched ad.
    CostPlatform::ShowVideoReward(where, [callback = std::move(callback)](bool ok) {
        Call(callback, ok);
        if (!ok) return;
        CostPlatform::PlaySound("purchase_success");
        MissionRouter::DoMissionStep(MissionType::WATCH_VIDEO, 1);
    });
}

std::string StoreCostAds::GetCost() {
    if (HasTicket()) return TicketPrice().GetCost();
    // A value above zero is put into DES_MIN_LEFT; zero, a negative value or no config shows
    // DES_CLAIM instead.
    const double shown = config ? config->value : 0;
    const std::string term = shown > 0 ? TermFormat("DES_MIN_LEFT", shown)
                                       : LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common);
    return std::string("<sprite name=") + "ads" + ">" + " " + term;
}

std::string StoreCostAds::GetCostName() {
    return HasTicket() ? BoosterCommodity(BoosterType::SkipadsTicket, 1).GetBoosterName() : std::string();
}

std::string StoreCostAds::GetCostNameNoLanguage() {
    return HasTicket() ? BoosterCommodity(BoosterType::SkipadsTicket, 1).GetBoosterName()
                       : std::string("Ads");
}

// ---- IAP

void StoreCostIAP::Init(const CostConfig& cost) {
    StoreCostView::Init(cost);
    // The catalogue is stored before the row is looked up, because iapConfig is a bare pointer
    // into it. A missing row leaves keyIAP empty, and that empty key is what IsCanUse, Use and
    // GetCost test.
    catalogue_ = IAPConfigs::Instance();
    iapConfig = catalogue_ ? catalogue_->GetIAPConfig(cost.id) : nullptr;
    keyIAP = iapConfig ? iapConfig->keyIAP : std::string();
    // Such a price can never be paid; say why once, when the price is first used.
    if (!iapConfig)
        engine::Log::Error("No in-app product in the catalogue for price id " + std::to_string(cost.id));
}

bool StoreCostIAP::IsCanUse() {
    return !keyIAP.empty() && CostPlatform::IsInitialized();
}

void StoreCostIAP::Use(const std::string& where, std::function<void(bool)> callback) {
    // Without a product key nothing happens: no sound, no purchase and no callback.
    if (keyIAP.empty()) return;
    StoreCostView::Use(where, nullptr);
    // The id is copied out now because the store may answer later. The lambda holds only copies
    // and the callback, so it does not depend on this view or its config still existing.
    const int32_t catalogueId = config ? config->id : 0;
    // The caller hears first, then the purchase's own follow-up.
    CostPlatform::BuyProduct(keyIAP, where, [callback = std::move(callback), catalogueId, where](bool ok) {
        Call(callback, ok);
        if (ok) AfterPurchase(catalogueId, where);
    });
}

void StoreCostIAP::AfterPurchase(int32_t catalogueId, const std::string& where) {
    CostPlatform::PlaySound("HistoricalAntiquesCashRegisterOpenDing");
    MissionRouter::DoMissionStep(MissionType::PURCHASE_ANY_ITEM, 1);
    UserStoreDatas::onIAPPurchaseCallback.Invoke(catalogueId, where);
}

std::string StoreCostIAP::GetCost() {
    return keyIAP.empty() ? std::string() : CostPlatform::FormatMoneyLocal(keyIAP);
}

// ---- FREE

void StoreCostFree::Use(const std::string& where, std::function<void(bool)> callback) {
    StoreCostView::Use(where, nullptr);
    // The caller is answered before the claim event is raised, so whatever it grants in the
    // callback is already in place when listeners run.
    Call(callback, true);
    UserStoreDatas::onClaimFreeItemCallback.Invoke(config ? config->id : 0, where);
}

std::string StoreCostFree::GetCost() {
    return LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common);
}

// ---- UNLOCK

StoreCostUnlock::StoreCostUnlock() = default;
// Defined here because the header only forward-declares UnlockDetailCostView, and unique_ptr needs
// the complete type to delete it.
StoreCostUnlock::~StoreCostUnlock() = default;

UnlockType StoreCostUnlock::unlockType() const {
    return config ? static_cast<UnlockType>(config->id) : UnlockType::NONE;
}

// For this kind `value` is not an amount but a second id for the condition, stored as a double and
// cut to an integer: 3.0 gives 3.
int32_t StoreCostUnlock::GetSecondaryId() const {
    return config ? CostTruncToInt32(config->value) : 0;
}

UnlockDetailCostView* StoreCostUnlock::costDetailAction() {
    // The setup lambda runs when the condition is made and dereferences config, so Init must have
    // run before a condition can be created.
    return EnumUtility::LazyBehaviour<UnlockDetailCostView>(
        detail_, unlockType(), [this](UnlockDetailCostView& view) { view.Init(*this, *config); });
}

bool StoreCostUnlock::IsCanUse() {
    UnlockDetailCostView* detail = config ? costDetailAction() : nullptr;
    return detail && detail->IsCanUse();
}

void StoreCostUnlock::Use(const std::string& where, std::function<void(bool)> callback) {
    StoreCostView::Use(where, nullptr);
    // The condition takes over the callback and decides when to answer it; with no condition,
    // nobody is answered. Through CostConfig::Use this point is reached only after IsCanUse has
    // said yes.
    if (UnlockDetailCostView* detail = costDetailAction()) detail->Use(where, std::move(callback));
}

SpritePtr StoreCostUnlock::GetSpriteButton() {
    UnlockDetailCostView* detail = config ? costDetailAction() : nullptr;
    return detail ? detail->GetSpriteButton() : nullptr;
}

SpritePtr StoreCostUnlock::GetSpriteIcon() {
    UnlockDetailCostView* detail = config ? costDetailAction() : nullptr;
    return detail ? detail->GetSpriteIcon() : nullptr;
}

SpritePtr StoreCostUnlock::GetSpriteBackground() {
    UnlockDetailCostView* detail = config ? costDetailAction() : nullptr;
    return detail ? detail->GetSpriteBackground() : nullptr;
}

// Like the sprite getters above, this asks the condition and falls back to an empty result when
// there is no config or no condition.
std::string StoreCostUnlock::GetCost() {
    UnlockDetailCostView* detail = config ? costDetailAction() : nullptr;
    return detail ? detail->GetCost() : std::string();
}

std::string StoreCostUnlock::GetCostProgress() {
    UnlockDetailCostView* detail = config ? costDetailAction() : nullptr;
    return detail ? detail->GetCostProgress() : std::string();
}

std::string StoreCostUnlock::GetCostName() {
    UnlockDetailCostView* detail = config ? costDetailAction() : nullptr;
    return detail ? detail->GetCostName() : std::string();
}

// ---- CARD

void StoreCostCardSpecific::Init(const CostConfig& cost) {
    StoreCostView::Init(cost);
    // Id and amount are copied here, so later edits to the config are not seen until Init runs
    // again. The amount loses its fraction: 2.9 asks for 2 copies.
    CardID = cost.id;
    Amount = CostTruncToInt32(cost.value);
    catalogue_ = CardsConfigs::Instance();
    // An id missing from the catalogue is logged by GetCard and leaves a null record: no icon and
    // tier -1. Whether the price can be paid depends on the player's cards alone.
    _cardConfig = catalogue_ ? catalogue_->GetCard(CardID) : nullptr;
    CardTier = _cardConfig ? _cardConfig->tier : -1;
}

bool StoreCostCardSpecific::IsCanUse() {
    UserCardsDatas* cards = UserCardsDatas::Instance();
    return cards && cards->IsCanUse(CardID, Amount);
}

void StoreCostCardSpecific::Use(const std::string& where, std::function<void(bool)> callback) {
    StoreCostView::Use(where, nullptr);
    UserCardsDatas* cards = UserCardsDatas::Instance();
    // No callback is passed down, since the result comes back directly and the caller is answered
    // once, below.
    const bool ok = cards && cards->Use(CardID, Amount, nullptr);
    Call(callback, ok);
}

SpritePtr StoreCostCardSpecific::GetSpriteIcon() {
    return _cardConfig ? _cardConfig->spr.Get() : nullptr;
}

std::string StoreCostCardSpecific::GetCost() {
    return engine::FormatText("x{0}", {Amount});
}

std::string StoreCostCardSpecific::GetCostProgress() {
    // Stays 0 when the player has no record of the card, so a price of 3 reads "0/3", and "2/3"
    // with two owned.
    int32_t owned = 0;
    UserCardData* card = nullptr;
    if (UserCardsDatas* cards = UserCardsDatas::Instance(); cards && cards->TryGetCard(CardID, card) && card)
        owned = card->_amountOwned;
    return engine::FormatText("{0}/{1}", {owned, Amount});
}

std::string StoreCostCardSpecific::GetCostName() {
    return engine::FormatText("x{0}", {Amount});
}

// ---- LIVE

bool StoreCostLive::IsCanUse() {
    UserLiveDatas* lives = UserLiveDatas::Instance();
    return lives && lives->IsCanUse();
}

void StoreCostLive::Use(const std::string&, std::function<void(bool)> callback) {
    UserLiveDatas* lives = UserLiveDatas::Instance();
    // Availability is tested again before a life is taken, so a direct call with none left answers
    // false. The config's id and value play no part, and the base is not called, so there is no
    // chip sound.
    const bool ok = lives && lives->IsCanUse() ? lives->UseLive() : false;
    Call(callback, ok);
}
