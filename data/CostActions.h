#pragma once
// The nine price kinds, one per CostType, made through the CostType registry by the price that
// holds them: what paying takes from the player, which events follow, when the payer hears true,
// false or nothing, and how the price reads on its button. None adds saved data; every answer is
// read from the wallet, cards, lives and store as they are now.
#include <cstdint>
#include <memory>
#include <string>

#include "data/CostConfig.h"
#include "data/UserBoosters.h"

class CardConfig;
class CardsConfigs;
class IAPConfig;
class IAPConfigs;
class UnlockDetailCostView;
enum class UnlockType : int32_t;

// An amount of a wallet kind; gem prices scale with the VIP boost on gem prices.
class StoreCostBooster : public StoreCostView {
public:
    BoosterType boosterType() const;
    // The price as paid now: {kind, value x DiscountPercentByBoost, truncated}.
    BoosterCommodity Cost();

    bool IsCanUse() override;
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    std::string GetCost() override;
    std::string GetCostProgress() override;
    std::string GetCostName() override;
    std::string GetCostNameNoLanguage() override;
    float DiscountPercentByBoostUIPercent() override;
    std::string GetDiscountByBoostString() override;
    float DiscountPercentByBoost() override;
};

// A skip-ads ticket when the wallet holds one, else one rewarded ad.
class StoreCostAds : public StoreCostView {
public:
    bool IsCanUse() override { return true; }
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    std::string GetCost() override;
    std::string GetCostName() override;
    std::string GetCostNameNoLanguage() override;

private:
    static bool HasTicket();
};

// A real-money purchase of the catalogue row `id`.
class StoreCostIAP : public StoreCostView {
public:
    const IAPConfig* iapConfig = nullptr;
    std::string keyIAP;  // empty without a catalogue row: the price can never be paid

    void Init(const CostConfig& config) override;
    bool IsCanUse() override;
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    std::string GetCost() override;
    // What every paid real-money price does after the buyer's grant: the purchase sound, the
    // purchase mission and the store's purchase notice. Also run for a purchase the store hands
    // back in a later run.
    static void AfterPurchase(int32_t catalogueId, const std::string& where);

private:
    std::shared_ptr<IAPConfigs> catalogue_;  // keeps iapConfig alive
};

class StoreCostFree : public StoreCostView {
public:
    bool IsCanUse() override { return true; }
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    std::string GetCost() override;
};

// Payable, and paying does nothing at all: no sound, no event, no callback.
class StoreCostCollect : public StoreCostView {
public:
    bool IsCanUse() override { return true; }
    void Use(const std::string&, std::function<void(bool)>) override {}
    std::string GetCost() override { return "Collect"; }
};

// A condition (a room unlocked, an offer bought), decided by an unlock condition per UnlockType.
class StoreCostUnlock : public StoreCostView {
public:
    StoreCostUnlock();
    ~StoreCostUnlock() override;

    UnlockType unlockType() const;
    int32_t GetSecondaryId() const;
    // The condition, made on first use; none for a type without a class.
    UnlockDetailCostView* costDetailAction();

    bool IsCanUse() override;
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    SpritePtr GetSpriteButton() override;
    SpritePtr GetSpriteIcon() override;
    SpritePtr GetSpriteBackground() override;
    std::string GetCost() override;
    std::string GetCostProgress() override;
    std::string GetCostName() override;

private:
    std::unique_ptr<UnlockDetailCostView> detail_;
};

// Copies of one card.
class StoreCostCardSpecific : public StoreCostView {
public:
    int32_t CardID = 0;
    int32_t Amount = 0;
    const CardConfig* _cardConfig = nullptr;
    int32_t CardTier = -1;  // -1 without a catalogue record

    void Init(const CostConfig& config) override;
    bool IsCanUse() override;
    void Use(const std::string& where, std::function<void(bool)> callback) override;
    SpritePtr GetSpriteIcon() override;
    std::string GetCost() override;
    std::string GetCostProgress() override;
    std::string GetCostName() override;

private:
    std::shared_ptr<const CardsConfigs> catalogue_;  // keeps _cardConfig alive
};

// Never payable; everything is the base's.
class StoreCostCardTier : public StoreCostView {};

// One life.
class StoreCostLive : public StoreCostView {
public:
    bool IsCanUse() override;
    void Use(const std::string& where, std::function<void(bool)> callback) override;
};
