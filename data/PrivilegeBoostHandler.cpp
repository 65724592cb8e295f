/*
 * Keeps one running boost total per type for the whole program and reports changes to that type's
 * callback. Only totals are stored, so a source that changes its boosts must hand back the values
 * it added before.
 */
#include "data/PrivilegeBoostHandler.h"

#include <utility>
#include "platform/core/FreshGame.h"

std::map<PrivilegeBoostingType, PrivilegeBoostHandler::Stat>& PrivilegeBoostHandler::Stats() {
    static std::map<PrivilegeBoostingType, Stat> stats;
    return stats;
}

float PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType type) {
    auto it = Stats().find(type);
    return it == Stats().end() ? 0.0f : it->second.boost;
}

float PrivilegeBoostHandler::GetCurrentBoostValueFinal(PrivilegeBoostingType type) {
    auto it = Stats().find(type);
    // Turns the sum into a factor: 0.25 gives 1.25, and an unknown type gives a neutral 1.0.
    return it == Stats().end() ? 1.0f : 1.0f + it->second.boost;
}

void PrivilegeBoostHandler::InformMeYourBoosts(const std::vector<PrivilegeBoostingData>& myCurrentBoost) {
    for (const PrivilegeBoostingData& data : myCurrentBoost) {
        Stat& stat = Stats()[data.type];
        stat.boost += data.boost;
        if (stat.onChangeBoost) stat.onChangeBoost(stat.boost);
    }
}

void PrivilegeBoostHandler::UpdateYourCurrentNewBoosts(
    const std::vector<PrivilegeBoostingData>& myCurrentBoost,
    const std::vector<PrivilegeBoostingData>& myOldBoostIfHasInform) {
    // Old values leave first, so a type in both lists is reported twice: total 0.5, old 0.25 and
    // new 0.5 report 0.25, then 0.75.
    for (const PrivilegeBoostingData& data : myOldBoostIfHasInform) {
        auto it = Stats().find(data.type);
        if (it == Stats().end()) continue;
        it->second.boost -= data.boost;
        if (it->second.onChangeBoost) it->second.onChangeBoost(it->second.boost);
    }
    InformMeYourBoosts(myCurrentBoost);
}

void PrivilegeBoostHandler::SetChangeCallback(PrivilegeBoostingType type,
                                              std::function<void(float)> callback) {
    Stats()[type].onChangeBoost = std::move(callback);
}

void PrivilegeBoostHandler::Reset() {
    // Drops the callbacks along with the totals; listeners have to register again.
    Stats().clear();
}

namespace {
// A fresh game has informed no boost yet.
const engine::FreshGame::Entry freshGame{&PrivilegeBoostHandler::Reset};
}  // namespace
