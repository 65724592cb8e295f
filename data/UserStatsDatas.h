#pragma once
// Profile statistics: one block of numeric fields per statistics mode. Owned by UserProfileDatas.
#include <cstdint>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"

class StatsModeConfig;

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

    bool IsShow() const { return isShow; }
    virtual void SetFieldValue(double v) { value = v; }
    virtual void AddFieldValue(double a) { value += a; }
    virtual void SetMaxFieldValue(double v) {
        if (v > value) value = v;
    }
    virtual std::string GetFieldName() const;
    // "{0}%" for the win percentage, else "{0}", the value in its shortest round-trip form.
    virtual std::string GetFieldValue() const;
    // Point fields move to a random value within 30 of the player's; the others stay.
    virtual void CreateOpponentData();
};

class UserStatsModeData : public BaseUserData {
public:
    StatsMode _statsMode = StatsMode::USER_PROFILE_ALL_MODES;
    engine::save::List<StatsFieldAction> _statsFieldActions;
    SAVE_KEYS(UserStatsModeData, KEY(0, _statsMode), KEY(1, _statsFieldActions))

    UserStatsModeData() = default;
    explicit UserStatsModeData(std::shared_ptr<const StatsModeConfig> config);
    // A copy: same mode, fresh copies of the fields, no config, an empty index.
    UserStatsModeData(const UserStatsModeData& other);
    UserStatsModeData& operator=(const UserStatsModeData&) = delete;

    void Init() override;
    void OpenGame() override;
    StatsFieldAction* GetStatsFieldAction(StatsFieldActionType kind);
    bool TryGetStatsFieldAction(StatsFieldActionType kind, StatsFieldAction*& field);
    std::vector<StatsFieldAction*> StatsFieldActionsShow();
    std::string GetModeName() const;
    void UpdateJoinGame(double addValue);
    void UpdateEndGame(bool isWin);
    void UpdatePointGame(double point);
    void UpdateEndGameWithPoint(bool isWin, double point);
    void SetStatsByModeAndField(StatsFieldActionType kind, double value);
    void SetMaxStatsByModeAndField(StatsFieldActionType kind, double value);
    void AddStatsByModeAndField(StatsFieldActionType kind, double addValue);
    // This block's own fields, each turned into an opponent's value, handed over.
    engine::save::List<StatsFieldAction> CreateOpponentStatsData();

    // A generated opponent's block never reports to the player's missions.
    bool _isOpponent = false;

private:
    std::shared_ptr<const StatsModeConfig> _config;
    std::map<StatsFieldActionType, StatsFieldAction*> _dicStatsField;
};

class UserStatsDatas : public BaseUserData {
public:
    engine::save::List<UserStatsModeData> _statsModeDatas;  // one per configured mode
    SAVE_KEYS(UserStatsDatas, KEY(0, _statsModeDatas))

    // One block per configured mode, in the configuration's order.
    void Init() override;
    void OpenGame() override;

    UserStatsModeData* GetStatsModeData(StatsMode mode);
    bool TryGetStatsModeData(StatsMode mode, UserStatsModeData*& block);
    bool SetStatsWhenJoinGame(StatsMode mode, double value);
    bool SetStatsWhenEndGame(StatsMode mode, bool winGame);
    bool SetStatsWhenEndGameWithPoint(StatsMode mode, bool winGame, int point);
    bool SetStatsByModeAndFieldAlongAllModes(StatsMode mode, StatsFieldActionType kind, double value);
    bool AddStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double addValue);
    bool SetStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double value);
    bool SetMaxStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double value);
    std::string GetStatByModeAndField(StatsMode mode, StatsFieldActionType kind);
    // Turns these (freshly initialised) statistics into an opponent's, derived from `player`.
    void CreateOpponentDatas(UserStatsDatas* player);

private:
    template <class Update>
    bool AlongAllModes(StatsMode mode, Update update);
};
