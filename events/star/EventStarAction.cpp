/*
 * Runs the star event's ticket refill, entry payment and scoring. A click first catches up the
 * tickets and then opens the dialog; joining pays and launches the game. A win, or quitting after
 * a loss, goes through GrantPoints, which updates profile stats, the record's saved values and the
 * reward ladder before the launcher is told the result. Tickets sit in the UserBoosters wallet but
 * their clock sits in the event record, so code here that adds tickets also writes the clock.
 */
#include "events/star/EventStarAction.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/FeatureSeams.h"
#include "data/RewardConfig.h"
#include "data/UserBoosters.h"
#include "data/UserEventDatas.h"
#include "data/UserMissionDatas.h"
#include "data/UserProfileDatas.h"
#include "data/UserStatsDatas.h"
#include "events/star/EventStarDialogs.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "shell/GameUtils.h"
#include "shell/LoaderUtility.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;

UserProfileDatas* Profile() {
    return UserProfileDatas::Instance();
}
// The action of the star record, looked up again after a dialog closes: a record claimed
// meanwhile has taken its action with it.
EventStarAction* Current() {
    UserEventDatas* events = UserEventDatas::Instance();
    UserEventData* record = events ? events->GetEventById(static_cast<int>(GameEventType::STAR)) : nullptr;
    return record ? dynamic_cast<EventStarAction*>(record->EventAction()) : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- designer data

std::shared_ptr<EventStarConfigs> EventStarConfigs::Instance() {
    return LoaderUtility::GetAsset<EventStarConfigs>(PATH);
}

std::string EventStarConfigs::GetBallIcon(int32_t id) const {
    for (const SpriteAssetID& asset : ballAssets)
        if (asset.id == id) return asset.sprIcon;
    return {};
}

void from_json(const nlohmann::json& json, EventStarConfigs::SpriteAssetID& asset) {
    asset.id = economy::Int32Field(json, "id");
    asset.sprIcon = json.value("sprIcon", std::string());
}

void from_json(const nlohmann::json& json, EventStarConfigs& configs) {
    configs.sprIcon = json.value("sprIcon", std::string());
    configs.ballAssets = economy::ListField<EventStarConfigs::SpriteAssetID>(json, "ballAssets");
}

const std::string& EventStarValueModel::Icon() {
    // The optional tells "not looked up yet" from "no icon found", so an empty path is remembered
    // too and not searched for again.
    if (!icon) {
        auto configs = EventStarConfigs::Instance();
        icon = configs ? configs->GetBallIcon(id) : std::string();
    }
    return *icon;
}

// ---------------------------------------------------------------- one game's points

const std::string& EventStarModel::LogoEvent() {
    if (!logoEvent) {
        auto configs = EventStarConfigs::Instance();
        logoEvent = configs ? configs->sprIcon : std::string();
    }
    return *logoEvent;
}

// A ball is worth its kind, taken from its position in the list and not from the entry's id. With
// 3 balls of kind 1, 2 of kind 4 and a bonus of 5, the sum is 3 + 8 + 5 = 16; unless isWin is set
// only a quarter counts, here 4.
int64_t EventStarModel::TotalBallPoints() const {
    int64_t sum = 0;
    for (std::size_t i = 0; i < ballMultipliers.size(); ++i) {
        const int64_t bonus = i < ballBonuses.size() ? ballBonuses[i].value : 0;
        sum += ballMultipliers[i].value * static_cast<int64_t>(i + 1) + bonus;
    }
    return isWin ? sum : sum / 4;
}

int64_t EventStarModel::TotalBallPointsWithBonusMulti() const {
    // The cast drops the fraction: 15 points at 1.25 make 18.75 and count as 18.
    return static_cast<int64_t>(bonusMultiplier * static_cast<double>(TotalBallPoints()));
}

void EventStarModel::ResetModel() {
    isWin = false;
    for (auto* list : {&ballMultipliers, &ballBonuses}) {
        // An empty list gets kinds 1 to 10 in order, which TotalBallPoints relies on; a filled one
        // keeps its entries, with any icons already looked up, and only the values go to 0.
        if (list->empty())
            for (int kind = 1; kind <= BALL_KINDS; ++kind) list->emplace_back(kind, 0);
        else
            for (EventStarValueModel& entry : *list) entry.value = 0;
    }
}

void EventStarModel::SetBonusMultiplier(double value) {
    // A value of 1.125 becomes 112.5, rounds to the even 112 and is kept as 1.12.
    bonusMultiplier = std::nearbyint(value * 100.0) / 100.0;  // the default rounding is half to even
}

// ---------------------------------------------------------------- the event

void EventStarAction::Init(UserEventData* eventData) {
    EventTypeAction::Init(eventData);
    model = std::make_unique<EventStarModel>();
}

double EventStarAction::StarTickets() const {
    UserBoosters* wallet = UserBoosters::Instance();
    return wallet ? wallet->GetBoosterCommodity(BoosterType::STAR_TICKET).value : 0;
}

void EventStarAction::StoreClock(int64_t ticks) {
    if (data) data->UpdateOrAddValueData(KET_TIME_ADD_TICKET, engine::AnyValue(int64_t{ticks}));
}

void EventStarAction::StartEvent() {
    if (!data) return;
    if (UserProfileDatas* profile = Profile())
        profile->SetStatsByModeAndField(StatsMode::USER_PROFILE_STAR_CHALLENGE,
                                        StatsFieldActionType::USER_PROFILE_TOTAL_POINTS, 0);
    // Tops up to the cap, so a player with 2 tickets gets 3 more, and starts the ticket clock.
    AddTicket(MAX_TICKET);
}

bool EventStarAction::IsCanJoinGame() const {
    return data && costEntry.IsCanUse();
}

bool EventStarAction::IsMaxTicket() const {
    return StarTickets() == MAX_TICKET;
}

void EventStarAction::AddTicket(int64_t n) {
    UserBoosters* wallet = UserBoosters::Instance();
    if (!wallet) return;
    const double tickets = wallet->GetBoosterCommodity(BoosterType::STAR_TICKET).value;
    const int64_t now = GameUtils::GetLocalLongTime();
    if (n >= 1 && tickets < MAX_TICKET) {
        // Cuts the amount at the cap: 4 tickets and n = 3 add only 1.
        const int64_t amount = tickets + static_cast<double>(n) >= MAX_TICKET
                                   ? MAX_TICKET - static_cast<int64_t>(std::trunc(tickets))
                                   : n;
        wallet->AddValueBooster(BoosterType::STAR_TICKET, amount);
        StoreClock(now);
    } else if (n >= 1) {
        // Already full: nothing is added, but the wait starts anew, so time spent at the cap earns
        // no ticket later.
        StoreClock(now);
    } else if (tickets == MAX_TICKET) {
        StoreClock(now);
    }
}

void EventStarAction::CatchUpTickets() {
    if (!data) return;
    const double tickets = StarTickets();
    const int64_t now = GameUtils::GetLocalLongTime();
    EventValueData* clock = data->GetValueByKey(KET_TIME_ADD_TICKET);
    if (tickets >= MAX_TICKET) {
        // Moving the clock along while full keeps that time from paying out tickets once one is
        // spent.
        if (clock) StoreClock(now);
        timerAddTicketRemain = 0;
        return;
    }
    if (!clock) {
        StoreClock(now);
        timerAddTicketRemain = 0;
        return;
    }
    // The subtraction is done on integers first, because tick counts can be too large for a double
    // to hold exactly.
    const double elapsed = static_cast<double>(now - clock->GetLongValue()) / kTicksPerSecond;
    // A clock ahead of now (the device's time moved back) earns nothing until it is passed.
    if (elapsed < 0) {
        timerAddTicketRemain = 0;
        return;
    }
    // With 1 ticket and a clock 130 s old, 30 s of the current wait have passed, so 20 s remain;
    // the 130 whole seconds earn 2 tickets below.
    timerAddTicketRemain = TIME_INTERVEL_ADD_TICKET - std::fmod(elapsed, TIME_INTERVEL_ADD_TICKET);
    const int64_t whole = static_cast<int64_t>(elapsed);
    if (whole < TIME_INTERVEL_ADD_TICKET) return;
    const int64_t earned = whole / TIME_INTERVEL_ADD_TICKET;
    UserBoosters* wallet = UserBoosters::Instance();
    if (!wallet) return;
    if (tickets + static_cast<double>(earned) < MAX_TICKET) {
        wallet->AddValueBooster(BoosterType::STAR_TICKET, earned);
        // Only the paid intervals are used up. In the same example the clock is set 30 s back, so
        // the next ticket still comes in 20 s.
        StoreClock(now - (whole % TIME_INTERVEL_ADD_TICKET) * kTicksPerSecond);
        return;
    }
    // Reaching the cap ends the wait, so the remainder is dropped: 4 tickets with 2 earned add 1
    // and restart the clock.
    wallet->AddValueBooster(BoosterType::STAR_TICKET, MAX_TICKET - static_cast<int64_t>(std::trunc(tickets)));
    StoreClock(now);
    timerAddTicketRemain = 0;
}

void EventStarAction::ClickEvent() {
    if (!data) return;
    // Must run before the dialog opens, so that the tickets and the wait are current by then.
    CatchUpTickets();
    EventStarDialogs::ShowDialog(data);
}

void EventStarAction::JoinGameEvent() {
    // The callback holds the record and not this, so it does not need the action object when the
    // payment is answered.
    UserEventData* record = data;
    costEntry.Use("Event_Star", [record](bool paid) {
        if (!paid) {
            engine::Log::Error("Use Ticker fail");
            return;
        }
        JoinGameManager* launcher = JoinGameManager::Instance();
        if (!launcher) return;
        launcher->PreloadGameScene();
        launcher->JoinStarEvent(record);
    });
}

CostConfig EventStarAction::GetCostContinue(int times) {
    // The amount rises by 20 with each continue: 20, 40 and 60 for times 0, 1 and 2.
    return CostConfig(CostType::BOOSTER, 1, 20.0 + 20.0 * times);
}

void EventStarAction::GrantPoints(int64_t points) {
    RewardConfig(RewardType::Event_Point, 0, points, 0).ClaimReward("Event_Star");
    AddTotalPoint(points);
    SetPointBestRound(points);
}

void EventStarAction::EndGameStarWin() {
    if (!data) return;
    // Worked out once, so the points granted and the points reported to the launcher are the same.
    const int64_t points = model->TotalBallPointsWithBonusMulti();
    GrantPoints(points);
    EventStarEndWinDialog::ShowDialog(*model, [] {
        if (EventStarAction* self = Current()) self->ClickEvent();
    });
    LeaveGameEvent();
    if (JoinGameManager* launcher = JoinGameManager::Instance())
        launcher->EndGameEvent(data->eventID, true, points);
}

// Grants nothing yet: the player may still continue, and points for a lost game are given only on
// quitting.
void EventStarAction::EndGameStarLose(JoinGameDataStarEvent* joinData) {
    EventEndLoseDialog::ShowDialog(
        joinData, this,
        [](bool isContinue) {
            if (EventStarAction* self = Current()) self->OnStarEventContinue(isContinue);
        },
        [] {
            if (EventStarAction* self = Current()) self->OnStarEventQuit();
        });
}

void EventStarAction::OnStarEventContinue(bool isContinue) {
    if (!isContinue) return;
    if (auto* core = engine::SceneManager::FindFirstObjectOfType<CoreGameManager>()) core->OnRevive();
}

void EventStarAction::OnStarEventQuit() {
    // The running game's record comes from the join data, and the action of that record, which
    // need not be this object, holds the model to count. If any link is missing, nothing is
    // granted or reported.
    JoinGameManager* launcher = JoinGameManager::Instance();
    auto* joinData = launcher ? launcher->GetJoinGameData<JoinGameDataStarEvent>() : nullptr;
    if (!joinData || !joinData->eventData) return;
    auto* action = dynamic_cast<EventStarAction*>(joinData->eventData->EventAction());
    if (!action) return;
    const int64_t points = action->model->TotalBallPointsWithBonusMulti() / 4;
    action->GrantPoints(points);
    action->LeaveGameEvent();
    launcher->EndGameEvent(joinData->eventData->eventID, false, points);
}

void EventStarAction::AddTotalPoint(int64_t points) {
    if (UserProfileDatas* profile = Profile())
        profile->AddStatsByModeAndField(StatsMode::USER_PROFILE_STAR_CHALLENGE,
                                        StatsFieldActionType::USER_PROFILE_TOTAL_POINTS,
                                        static_cast<double>(points));
    // The profile stat above counts even without a record; the saved total and the ladder need
    // one, and the ladder is given the gain, not the new total.
    if (!data) return;
    data->UpdateOrAddValueData(KEY_TOTAL_POINT, engine::AnyValue(int64_t{GetTotalPoint() + points}));
    UpdateProgress(points);
}

void EventStarAction::SetPointBestRound(int64_t points) {
    // A tie goes through, so a first round of 0 is still saved, since a missing best reads as 0.
    if (points < GetPointBestRound()) return;
    if (UserProfileDatas* profile = Profile())
        profile->SetStatsByModeAndField(StatsMode::USER_PROFILE_STAR_CHALLENGE,
                                        StatsFieldActionType::USER_PROFILE_HIGHEST_SINGLE_POINTS,
                                        static_cast<double>(points));
    MissionRouter::SetMissionValue(MissionType::REACH_STAR_POINT, points);
    if (data) data->UpdateOrAddValueData(KEY_POINT_BEST_ROUND, engine::AnyValue(int64_t{points}));
}

int64_t EventStarAction::GetTotalPoint() const {
    EventValueData* entry = data ? data->GetValueByKey(KEY_TOTAL_POINT) : nullptr;
    return entry ? entry->GetLongValue() : 0;
}

int64_t EventStarAction::GetPointBestRound() const {
    EventValueData* entry = data ? data->GetValueByKey(KEY_POINT_BEST_ROUND) : nullptr;
    return entry ? entry->GetLongValue() : 0;
}

void EventStarAction::UpdateProgress(int64_t points) {
    if (RewardStepDatas* ladder = GetCurrentStepRewards()) ladder->UpdateProgress(points);
}

const RewardConfig* EventStarAction::GetNextReward() const {
    return data ? data->GetNextReward() : nullptr;
}

// The record keeps ownership, so callers must not delete the ladder or hold the pointer longer
// than the record lives.
RewardStepDatas* EventStarAction::GetCurrentStepRewards() const {
    return data ? data->rewardDatas.get() : nullptr;
}
