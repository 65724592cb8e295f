/*
 * Holds a price as kind, id and value, and forwards questions about it to a behaviour object made
 * on first request. CostConfig is the gate: it refuses bad amounts and unaffordable prices before
 * the behaviour's Use runs. The behaviour keeps a pointer back to its price, which governs how
 * prices are copied and assigned. The StoreCostView methods at the end are the defaults a kind
 * inherits when it does not override them.
 */
#include "data/CostConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/CostActions.h"
#include "data/CostPlatform.h"
#include "data/EconomyNumbers.h"
#include "data/GameAssetsConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"

// Ties each kind to its class. CostViewAction can yield null, and the methods below then return an
// empty text, a null sprite or false.
DEFINE_ENUM_TYPES(CostType, StoreCostView, ENUM_TYPE(CostType, StoreCostView, BOOSTER, StoreCostBooster),
                  ENUM_TYPE(CostType, StoreCostView, ADS, StoreCostAds),
                  ENUM_TYPE(CostType, StoreCostView, IAP, StoreCostIAP),
                  ENUM_TYPE(CostType, StoreCostView, FREE, StoreCostFree),
                  ENUM_TYPE(CostType, StoreCostView, COLLECT, StoreCostCollect),
                  ENUM_TYPE(CostType, StoreCostView, UNLOCK, StoreCostUnlock),
                  ENUM_TYPE(CostType, StoreCostView, CARD, StoreCostCardSpecific),
                  ENUM_TYPE(CostType, StoreCostView, CARD_TIER, StoreCostCardTier),
                  ENUM_TYPE(CostType, StoreCostView, LIVE, StoreCostLive))

namespace {

// The kinds whose `value` is an amount taken from the player.
bool IsAmountKind(CostType type) {
    // The other kinds are not checked, because their value means something else: for UNLOCK a
    // second id, for ADS a number shown on the button.
    return type == CostType::BOOSTER || type == CostType::CARD;
}

}  // namespace

int32_t CostTruncToInt32(double value) {
    return economy::TruncToInt32(value);
}
int64_t CostTruncToInt64(double value) {
    return economy::TruncToInt64(value);
}

CostConfig::CostConfig() = default;
CostConfig::CostConfig(CostType type, int32_t id, double value) : type(type), id(id), value(value) {}
// The behaviour is left out on purpose: it points at the price it was made for, so a copy has to
// make its own.
CostConfig::CostConfig(const CostConfig& other) : type(other.type), id(other.id), value(other.value) {}

CostConfig& CostConfig::operator=(const CostConfig& other) {
    if (this == &other) return *this;
    // The behaviour was made for the old kind and id; the next request makes a fresh one.
    if (type != other.type || id != other.id || value != other.value) costAction.reset();
    type = other.type;
    id = other.id;
    value = other.value;
    return *this;
}

CostConfig::~CostConfig() = default;

StoreCostView* CostConfig::CostViewAction() const {
    // Init receives this object's address, so the behaviour is usable only while this price stays
    // alive and in place.
    return EnumUtility::LazyBehaviour<StoreCostView>(costAction, type,
                                                     [this](StoreCostView& view) { view.Init(*this); });
}

std::string CostConfig::GetCost() const {
    StoreCostView* view = CostViewAction();
    return view ? view->GetCost() : std::string();
}

std::string CostConfig::GetCostName() const {
    StoreCostView* view = CostViewAction();
    return view ? view->GetCostName() : std::string();
}

std::string CostConfig::GetCostNameNoLanguage() const {
    StoreCostView* view = CostViewAction();
    return view ? view->GetCostNameNoLanguage() : std::string();
}

SpritePtr CostConfig::GetSpriteButton() const {
    StoreCostView* view = CostViewAction();
    return view ? view->GetSpriteButton() : nullptr;
}

bool CostConfig::IsValidAmount() const {
    return economy::IsValidAmount(value);
}

bool CostConfig::IsCanUse() const {
    // Tested before the behaviour is made, so a bad amount is turned down without consulting the
    // wallet or the cards.
    if (IsAmountKind(type) && !IsValidAmount()) return false;
    StoreCostView* view = CostViewAction();
    return view && view->IsCanUse();
}

void CostConfig::Use(const std::string& where, std::function<void(bool)> callback) const {
    if (IsAmountKind(type) && !IsValidAmount()) {
        // A negative price would pay the player; never apply it.
        engine::Log::Error(
            engine::FormatText("Price refused at {0}: {1} {2} asks for {3}",
                               {where, std::string(engine::EnumName(type)), id, engine::PlainNumber(value)}));
        return;
    }
    StoreCostView* view = CostViewAction();
    // A price that cannot be paid ends silently: the callback does not run, here or in the refusal
    // above. A caller that must react to a refusal should ask IsCanUse first.
    if (!view || !view->IsCanUse()) return;
    view->Use(where, std::move(callback));
}

void CostConfig::BuyMore() const {
    if (StoreCostView* view = CostViewAction()) view->BuyMore();
}

void from_json(const nlohmann::json& json, CostConfig& config) {
    // Starting from defaults keeps a reused object from carrying over old fields when the JSON
    // omits some.
    config = CostConfig();
    if (auto it = json.find("type"); it != json.end() && !it->is_null()) {
        if (it->is_string()) {
            // The kind may be given as a name or a number: "ADS" and the numeric value of ADS load
            // alike. An unknown name throws, while a number is cast without a check.
            auto member = engine::EnumFromName<CostType>(it->get_ref<const std::string&>());
            if (!member)
                throw std::invalid_argument("type: unknown price kind '" + it->get<std::string>() + "'");
            config.type = *member;
        } else {
            config.type = static_cast<CostType>(it->get<int32_t>());
        }
    }
    config.id = json.value("id", 0);
    config.value = json.value("value", 0.0);
}

// ---- the base of the kinds

void StoreCostView::Init(const CostConfig& cost) {
    // Stores the address, not a copy, so the price must outlive this view.
    config = &cost;
}
void StoreCostView::BuyMore() {}
// Not payable unless a kind overrides this.
bool StoreCostView::IsCanUse() {
    return false;
}

void StoreCostView::Use(const std::string&, std::function<void(bool)>) {
    // The callback is ignored, so an overriding kind that calls this for the sound must answer the
    // caller itself.
    CostPlatform::PlaySound("snd_use_chips");
}

SpritePtr StoreCostView::GetSpriteButton() {
    auto catalogue = CostSpriteConfigs::Instance();
    // Chosen by kind alone, so prices that differ only in id share one button sprite.
    const CostSpriteConfig* row = catalogue && config ? catalogue->GetSpriteByType(config->type) : nullptr;
    return row ? row->sprIcon.Get() : nullptr;
}

SpritePtr StoreCostView::GetSpriteIcon() {
    return nullptr;
}
SpritePtr StoreCostView::GetSpriteBackground() {
    return nullptr;
}
std::string StoreCostView::GetCost() {
    return {};
}
std::string StoreCostView::GetCostProgress() {
    return {};
}
std::string StoreCostView::GetCostName() {
    return {};
}
std::string StoreCostView::GetCostNameNoLanguage() {
    return {};
}
float StoreCostView::DiscountPercentByBoostUIPercent() {
    return 0;
}
std::string StoreCostView::GetDiscountByBoostString() {
    return {};
}
// The neutral factor is 1, since Cost multiplies by it; 0 would make the price free.
float StoreCostView::DiscountPercentByBoost() {
    return 1;
}
