#include "data/RoomRequireUnlock.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/UserLevelDatas.h"
#include "platform/core/Log.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

DEFINE_ENUM_TYPES(RoomRequireUnlockType, RoomRequireUnlockInfo,
                  ENUM_TYPE(RoomRequireUnlockType, RoomRequireUnlockInfo, LEVEL, RoomRequireUnlockByLevel),
                  ENUM_TYPE(RoomRequireUnlockType, RoomRequireUnlockInfo, TROPHY, RoomRequireUnlockByTrophy),
                  ENUM_TYPE(RoomRequireUnlockType, RoomRequireUnlockInfo, BOOSTER,
                            RoomRequireUnlockByBooster))

RoomRequireUnlock::RoomRequireUnlock() = default;
RoomRequireUnlock::RoomRequireUnlock(RoomRequireUnlockType type, double goal, int32_t id)
    : id(id), goalUnlock(goal), unlockType(type) {}
RoomRequireUnlock::RoomRequireUnlock(const RoomRequireUnlock& other)
    : id(other.id), goalUnlock(other.goalUnlock), unlockType(other.unlockType) {}
RoomRequireUnlock& RoomRequireUnlock::operator=(const RoomRequireUnlock& other) {
    if (this == &other) return *this;
    id = other.id;
    goalUnlock = other.goalUnlock;
    if (unlockType != other.unlockType) requireInfo.reset();
    unlockType = other.unlockType;
    return *this;
}
RoomRequireUnlock::~RoomRequireUnlock() = default;

RoomRequireUnlockInfo* RoomRequireUnlock::RequireInfo() const {
    return EnumUtility::LazyBehaviour(requireInfo, unlockType,
                                      [this](RoomRequireUnlockInfo& info) { info.Init(*this); });
}

bool RoomRequireUnlock::IsCanUnlock() const {
    RoomRequireUnlockInfo* info = RequireInfo();
    return info && info->IsCanUnlock();
}

std::string RoomRequireUnlockInfo::DescribeGoal(RoomRequireUnlockType kind) const {
    const std::string key = "ROOMRULE_REQUIRE_" + std::string(engine::EnumName(kind));
    try {
        return LanguageManager::GetStringFormat(key, LanguageCategory::Feature, Goal());
    } catch (const std::exception& e) {
        // A translation asking for more places than the goal: its plain text, never a throw.
        engine::Log::Error("Text " + key + ": " + e.what());
        return LanguageManager::GetString(key, LanguageCategory::Feature);
    }
}

bool RoomRequireUnlockByLevel::IsCanUnlock() {
    const UserLevelDatas* levels = UserLevelDatas::Instance();
    return levels && level() <= levels->CurrentLevel();
}
std::string RoomRequireUnlockByLevel::GetDescription() {
    return DescribeGoal(RoomRequireUnlockType::LEVEL);
}
std::string RoomRequireUnlockByTrophy::GetDescription() {
    return DescribeGoal(RoomRequireUnlockType::TROPHY);
}
std::string RoomRequireUnlockByBooster::GetDescription() {
    return DescribeGoal(RoomRequireUnlockType::BOOSTER);
}

void from_json(const nlohmann::json& json, RoomRequireUnlock& require) {
    require = RoomRequireUnlock();
    if (auto it = json.find("unlockType"); it != json.end() && !it->is_null()) {
        if (it->is_string()) {
            auto member = engine::EnumFromName<RoomRequireUnlockType>(it->get_ref<const std::string&>());
            if (!member)
                throw std::invalid_argument("unlockType: unknown requirement '" + it->get<std::string>() +
                                            "'");
            require.unlockType = *member;
        } else {
            require.unlockType = static_cast<RoomRequireUnlockType>(it->get<int32_t>());
        }
    }
    require.id = json.value("id", 0);
    require.goalUnlock = json.value("goalUnlock", 0.0);
}
