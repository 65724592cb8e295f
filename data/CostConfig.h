#pragma once
// A price: what is asked (`CostType`), which item (`id`) and how much (`value`). Shop rows,
// offers, bag skips, revives, refills, entries and unlock conditions all hold one, and every buy
// button goes through the same three questions: what does it cost (GetCost), can it be paid now
// (IsCanUse), pay it (Use). What paying means is decided by one behaviour object per kind
// (StoreCostView, made through the CostType registry on first use and kept for the record's
// life). Held by configuration assets and built at run time; never saved. Main thread only: ads
// and store purchases answer on a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/CostType.h"
#include "platform/core/AssetKinds.h"
#include "shell/EnumUtility.h"

class CostConfig;
class StoreCostView;

DECLARE_ENUM_TYPES(CostType, StoreCostView)

using SpritePtr = std::shared_ptr<engine::Sprite>;

class CostConfig {
public:
    CostType type = CostType::BOOSTER;
    int32_t id = 0;    // a BoosterType value, an IAP catalogue id, an UnlockType, a card id
    double value = 0;  // an amount, a card count, a secondary id (UNLOCK), a number shown (ADS)

    CostConfig();
    CostConfig(CostType type, int32_t id, double value);
    // Copies take the three fields only: a copy makes its own behaviour object, which points at
    // the copy.
    CostConfig(const CostConfig& other);
    CostConfig& operator=(const CostConfig& other);
    ~CostConfig();

    // The behaviour object of the kind, made on first use; none for a kind without a class.
    StoreCostView* CostViewAction() const;

    std::string GetCost() const;
    std::string GetCostName() const;
    std::string GetCostNameNoLanguage() const;
    SpritePtr GetSpriteButton() const;
    // False without a behaviour object, and for an amount that is negative or not a number.
    bool IsCanUse() const;
    // Pays the price when IsCanUse holds; an unpayable price is silent (no sound, no callback),
    // so a caller that must react tests IsCanUse first. `callback` hears true for paid, false for
    // not paid, at once or when the ad or the store answers; some kinds never call it (COLLECT,
    // an ad that never becomes ready, a purchase that cannot start).
    void Use(const std::string& where, std::function<void(bool)> callback) const;
    void BuyMore() const;

    // Whether `value` can stand for an amount (finite, not negative).
    bool IsValidAmount() const;

private:
    // A cache of the behaviour, not part of the price's value (hence mutable).
    mutable std::unique_ptr<StoreCostView> costAction;
};

// Base of the nine price kinds; each keeps what the base does unless its kind says otherwise.
// `config` is the price it belongs to (not owned; the price owns this object).
class StoreCostView {
public:
    const CostConfig* config = nullptr;

    virtual ~StoreCostView() = default;

    virtual void Init(const CostConfig& config);
    virtual void BuyMore();
    virtual bool IsCanUse();
    // The base only plays "snd_use_chips"; kinds that want the sound call it first.
    virtual void Use(const std::string& where, std::function<void(bool)> callback);
    // The kind's button sprite from the game asset catalogue; none without a row.
    virtual SpritePtr GetSpriteButton();
    virtual SpritePtr GetSpriteIcon();
    virtual SpritePtr GetSpriteBackground();
    virtual std::string GetCost();
    virtual std::string GetCostProgress();
    virtual std::string GetCostName();
    virtual std::string GetCostNameNoLanguage();
    virtual float DiscountPercentByBoostUIPercent();
    virtual std::string GetDiscountByBoostString();
    // The price multiplier: 1 unless a kind scales its price.
    virtual float DiscountPercentByBoost();
};

// Designer data: {"type": member name or number, "id": int, "value": number}; missing fields keep
// their defaults, a bad type fails the read (the asset loader logs the file). A negative or
// non-finite value is kept as written and refused when the price is paid.
void from_json(const nlohmann::json& json, CostConfig& config);

// Float to 32-bit integer, truncated toward zero and clamped to the type's range (not a number
// gives 0), so designer values and boosts far out of range never reach undefined behaviour.
int32_t CostTruncToInt32(double value);
int64_t CostTruncToInt64(double value);
