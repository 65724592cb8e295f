#pragma once
// Profile statistics: one block of numeric fields per statistics mode. Owned by UserProfileDatas.
#include <cstdint>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

enum class StatsMode : int32_t {
    NONE = -1,
    USER_PROFILE_ALL_MODES = 0,
    USER_PROFILE_STAGE = 1,
    USER_PROFILE_STAR_CHALLENGE = 2,
    USER_PROFILE_BRACKET = 3,
    USER_PROFILE_WIN_STREAK = 4,
};
ENUM_NAMES(StatsMode, NONE, USER_PROFILE_ALL_MODES, USER_PROFILE_STAGE, USER_PROFILE_STAR_CHALLENGE,
           USER_PROFILE_BRACKET, USER_PROFILE_WIN_STREAK)

enum class StatsFieldActionType : int32_t {
    USER_PROFILE_TOTAL_POINTS = 0,
    USER_PROFILE_TOTAL_GAMES = 1,
    USER_PROFILE_CURRENT_WIN_STREAK = 2,
    USER_PROFILE_HIGHEST_WIN_STREAK = 3,
    USER_PROFILE_HIGHEST_POINTS = 4,
    USER_PROFILE_HIGHEST_SINGLE_POINTS = 5,
    USER_PROFILE_WIN_PERCENTAGE = 6,
    USER_PROFILE_TOTAL_WIN_GAMES = 7,
    USER_PROFILE_TOTAL_COMPLETE_GAMES = 8,
};
ENUM_NAMES(StatsFieldActionType, USER_PROFILE_TOTAL_POINTS, USER_PROFILE_TOTAL_GAMES,
           USER_PROFILE_CURRENT_WIN_STREAK, USER_PROFILE_HIGHEST_WIN_STREAK, USER_PROFILE_HIGHEST_POINTS,
           USER_PROFILE_HIGHEST_SINGLE_POINTS, USER_PROFILE_WIN_PERCENTAGE, USER_PROFILE_TOTAL_WIN_GAMES,
           USER_PROFILE_TOTAL_COMPLETE_GAMES)

class StatsFieldAction {
public:
    StatsFieldActionType fieldType = StatsFieldActionType::USER_PROFILE_TOTAL_POINTS;
    double value = 0;
    bool isShow = false;  // listed on the statistics tab
    SAVE_KEYS(StatsFieldAction, KEY(0, fieldType), KEY(1, value), KEY(2, isShow))

    StatsFieldAction() = default;
    StatsFieldAction(StatsFieldActionType kind, bool show) : fieldType(kind), isShow(show) {}
    StatsFieldAction(const StatsFieldAction&) = default;
    StatsFieldAction& operator=(const StatsFieldAction&) = default;
    virtual ~StatsFieldAction() = default;
};

class UserStatsModeData : public BaseUserData {
public:
    StatsMode _statsMode = StatsMode::USER_PROFILE_ALL_MODES;
    engine::save::List<StatsFieldAction> _statsFieldActions;
    SAVE_KEYS(UserStatsModeData, KEY(0, _statsMode), KEY(1, _statsFieldActions))
};

class UserStatsDatas : public BaseUserData {
public:
    engine::save::List<UserStatsModeData> _statsModeDatas;  // one per configured mode
    SAVE_KEYS(UserStatsDatas, KEY(0, _statsModeDatas))
};
