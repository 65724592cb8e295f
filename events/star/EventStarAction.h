#pragma once
// The star event kind: a single-player challenge where each game costs one star ticket and
// tickets come back one per 50 s up to five; a game's result becomes event points that fill the
// record's reward ladder and a best-round record. One object per saved record, owned by it; the
// points and the ticket clock live in the record's value store.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CostConfig.h"
#include "data/EventConfigs.h"
#include "data/EventTypeAction.h"

class JoinGameDataStarEvent;
class RewardStepDatas;
class RewardConfig;

class EventStarConfigs {
public:
    static constexpr const char* PATH = "Configs/EventStarConfigs";
    struct SpriteAssetID {
        int32_t id = 0;
        std::string sprIcon;  // sprite path
    };

    std::string sprIcon;  // the event logo
    std::vector<SpriteAssetID> ballAssets;

    static std::shared_ptr<EventStarConfigs> Instance();
    std::string GetBallIcon(int32_t id) const;
};

void from_json(const nlohmann::json& json, EventStarConfigs::SpriteAssetID& asset);
void from_json(const nlohmann::json& json, EventStarConfigs& configs);

class EventStarValueModel : public EventValueModel {
public:
    using EventValueModel::EventValueModel;
    // The ball's sprite path, looked up on first read.
    const std::string& Icon();

private:
    std::optional<std::string> icon;
};

class EventStarModel {
public:
    static constexpr int BALL_KINDS = 10;

    bool isWin = false;
    std::vector<EventStarValueModel> ballMultipliers;  // per ball kind 1 to 10, the count
    std::vector<EventStarValueModel> ballBonuses;      // per ball kind, bonus points

    const std::string& LogoEvent();
    int64_t TotalBallPoints() const;
    int64_t TotalBallPointsWithBonusMulti() const;
    void ResetModel();
    bool IsWin() const { return isWin; }
    void SetIsWin(bool value) { isWin = value; }
    double BonusMultiplier() const { return bonusMultiplier; }
    // Kept to two decimals, half to even.
    void SetBonusMultiplier(double value);

private:
    double bonusMultiplier = 1;
    std::optional<std::string> logoEvent;
};

class EventStarAction : public EventTypeAction {
public:
    static constexpr const char* KEY_TOTAL_POINT = "KEY_TOTAL_POINT";
    static constexpr const char* KEY_POINT_BEST_ROUND = "KEY_POINT_BEST_ROUND";
    // spelling kept: a saved event holds its ticket clock under this key
    static constexpr const char* KET_TIME_ADD_TICKET = "KET_TIME_ADD_TICKET";
    static constexpr const char* KEY_TIME_TICKET_REMAIN = "KEY_TIME_TICKET_REMAIN";
    static constexpr int TIME_INTERVEL_ADD_TICKET = 50;
    static constexpr int TIME_COUNT_DOWN_CONTINUE = 300;
    static constexpr int MAX_TICKET = 5;

    double timerAddTicketRemain = 0;
    CostConfig costEntry{CostType::BOOSTER, 30, 1};
    std::unique_ptr<EventStarModel> model = std::make_unique<EventStarModel>();

    void Init(UserEventData* eventData) override;
    void StartEvent() override;
    void ClickEvent() override;
    void JoinGameEvent() override;
    void LeaveGameEvent() override {}

    bool IsCanJoinGame() const;
    bool IsMaxTicket() const;
    void AddTicket(int64_t n);
    // Brings the tickets earned since the clock up to date and sets the next ticket's wait.
    void CatchUpTickets();
    static CostConfig GetCostContinue(int times);
    const CostConfig& GetCostJoinGame() const { return costEntry; }
    void EndGameStarWin();
    void EndGameStarLose(JoinGameDataStarEvent* joinData);
    // A bought continue: the lost level is revived and play goes on.
    void OnStarEventContinue(bool isContinue);
    void OnStarEventQuit();

    void AddTotalPoint(int64_t points);
    void SetPointBestRound(int64_t points);
    int64_t GetTotalPoint() const;
    int64_t GetPointBestRound() const;
    void UpdateProgress(int64_t points);
    const RewardConfig* GetNextReward() const;
    RewardStepDatas* GetCurrentStepRewards() const;

private:
    double StarTickets() const;
    void StoreClock(int64_t ticks);
    void GrantPoints(int64_t points);
};
