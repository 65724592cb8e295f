#pragma once
// The VIP privilege boosts in force: one summed fraction per kind (0.1 is +10%). The VIP levels
// inform it of their privileges; bags, idle income, gem prices and store gem rewards read it.
// Process-wide and main thread only. Until a VIP level informs it, every boost is 0 and every
// multiplier 1.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "shell/MonoSingleton.h"

enum class PrivilegeBoostingType : int32_t {
    None = -1,
    Chest_Coin = 0,
    Coin_Upgrade_Item = 1,
    Cost_Buy_Gold = 2,
    Gem_Buy_In_Store = 3,
    Card_In_Chest = 4,
    Coin_Idle_Income = 5,
    Gem_In_Chest = 6,
};
ENUM_NAMES(PrivilegeBoostingType, None, Chest_Coin, Coin_Upgrade_Item, Cost_Buy_Gold, Gem_Buy_In_Store,
           Card_In_Chest, Coin_Idle_Income, Gem_In_Chest)

struct PrivilegeBoostingData {
    PrivilegeBoostingType type = PrivilegeBoostingType::None;
    float boost = 0;
};

class PrivilegeBoostHandler : public MonoSingleton<PrivilegeBoostHandler> {
public:
    // The summed fraction of the kind; 0 when none is in force.
    static float GetCurrentBoostValue(PrivilegeBoostingType type);
    // 1 + the fraction; 1 when none is in force.
    static float GetCurrentBoostValueFinal(PrivilegeBoostingType type);
    // Adds each boost to its kind's sum and tells that kind's listener.
    static void InformMeYourBoosts(const std::vector<PrivilegeBoostingData>& myCurrentBoost);
    // Takes the old boosts off (kinds never informed are skipped), then adds the current ones.
    static void UpdateYourCurrentNewBoosts(const std::vector<PrivilegeBoostingData>& myCurrentBoost,
                                           const std::vector<PrivilegeBoostingData>& myOldBoostIfHasInform);
    // A listener for one kind's new sum (an empty one removes it).
    static void SetChangeCallback(PrivilegeBoostingType type, std::function<void(float)> callback);
    // Forgets every boost and listener (a new run, a test).
    static void Reset();

private:
    struct Stat {
        float boost = 0;
        std::function<void(float)> onChangeBoost;
    };
    static std::map<PrivilegeBoostingType, Stat>& Stats();
};
