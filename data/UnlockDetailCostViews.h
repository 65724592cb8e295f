#pragma once
// The unlock conditions of UNLOCK prices, one per UnlockType (the price's `id`), made through
// the UnlockType registry by the StoreCostUnlock that owns them. The price's `value`, truncated,
// is the condition's secondary id: a room or a shop package.
#include <cstdint>
#include <functional>
#include <string>

#include "data/CostConfig.h"
#include "platform/codec/EnumNames.h"
#include "shell/EnumUtility.h"

class StoreCostUnlock;
class UnlockDetailCostView;

enum class UnlockType : int32_t {
    NONE = -1,
    ROOM = 0,
    OFFERS_PACKAGE = 1,
};
ENUM_NAMES(UnlockType, NONE, ROOM, OFFERS_PACKAGE)
DECLARE_ENUM_TYPES(UnlockType, UnlockDetailCostView)

class UnlockDetailCostView {
public:
    StoreCostUnlock* master = nullptr;       // the price kind that owns this condition
    const CostConfig* costConfig = nullptr;  // its price

    virtual ~UnlockDetailCostView() = default;

    virtual void Init(StoreCostUnlock& master, const CostConfig& costConfig);
    virtual bool IsCanUse() { return false; }
    virtual void Use(const std::string&, std::function<void(bool)>) {}
    virtual SpritePtr GetSpriteButton() { return nullptr; }
    virtual SpritePtr GetSpriteIcon() { return nullptr; }
    virtual SpritePtr GetSpriteBackground() { return nullptr; }
    virtual std::string GetCost() { return {}; }
    virtual std::string GetCostProgress() { return {}; }
    virtual std::string GetCostName() { return {}; }
    virtual float DiscountPercentByBoostUIPercent() { return 0; }
    virtual std::string GetDiscountByBoostString() { return {}; }
    virtual float DiscountPercentByBoost() { return 1; }
};

// Payable once the room is unlocked; nothing is taken.
class UnlockDetailCostUnlockRoom : public UnlockDetailCostView {
public:
    int32_t RoomID() const;

    bool IsCanUse() override;
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    SpritePtr GetSpriteIcon() override;
    std::string GetCost() override;
    std::string GetCostName() override;
};

// Always payable: buying the shop package is the condition, settled by whoever shows the price.
class UnlockDetailCostPurchaseOfferPackage : public UnlockDetailCostView {
public:
    int32_t PackageID() const;

    bool IsCanUse() override { return true; }
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    std::string GetCost() override;
    std::string GetCostName() override;
};
