#pragma once
// What the puzzle needs of the layers above it, which it must not call: the A/B configuration of
// the online layer (the level folder), and, isolated here until the economy's `CostConfig` is
// wired in, the prices of the paid parking slot. Everything below the puzzle (sounds, texts, the
// input blocker, the loading cover, the player's level, button analytics) it calls directly.
//
// The upper layer installs one implementation at start-up; it goes when that application shuts
// down, so no run sees the previous run's. Until one is installed, each call gives the
// neighbour's documented default. Main thread only.
#include <functional>
#include <memory>
#include <string>

// A price as the puzzle names it to the economy (a `CostConfig` there): its kind, id and value.
struct GameplayCost {
    enum class Kind { ADS, BOOSTER };
    Kind kind = Kind::ADS;
    int id = 0;
    double value = 0;
};

class GameplayUpperLayer {
public:
    virtual ~GameplayUpperLayer() = default;

    // The A/B level folder (`AB_LEVELS_VALUE` of the A/B record `FLevelConfig`): "None".
    virtual std::string AbLevelsValue() const;

    // The prices belong to `CostConfig`, below the puzzle; they become plain calls once it exists.
    // `CostConfig::Use`: pays the price at the placement and later reports success or failure;
    // a price that cannot be paid now does nothing and never calls back (the default).
    virtual void UseCost(const GameplayCost& cost, const std::string& where, std::function<void(bool)> done);
    // `CostConfig::GetCostNameNoLanguage`: what the price takes, untranslated: "Ads" for a
    // rewarded ad, "Booster_{id}" otherwise.
    virtual std::string CostName(const GameplayCost& cost) const;
    // `LogMatch_BoosterUsage::HelperGetSink`: "Monetize" for an ad, "Own" otherwise.
    virtual std::string CostSink(const GameplayCost& cost) const;

    // Installs `layer` for the running application (none: back to the defaults).
    static void Install(std::unique_ptr<GameplayUpperLayer> layer);
    // The installed layer, or the defaults.
    static GameplayUpperLayer& Current();
};
