/*
 * Binds the rush-hour record once the save data is loaded, asks for a new session when none is
 * running, and picks the dialog to show. Lookups go through Data and Action, which check the
 * binding again on each call. Session events set three flags that tell the main dialog what to
 * animate; its ParseData reads them while it opens, and TryShowEventDialog clears them afterwards.
 * The race arithmetic, how many rivals remain and how the prize is shared, is here too.
 */
#include "events/rushhour/EventRushHourHandler.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "data/SaveManager.h"
#include "data/UserBoosters.h"
#include "data/UserEventDatas.h"
#include "events/rushhour/RushHourDialog.h"
#include "events/rushhour/RushHourEventIcon.h"
#include "events/rushhour/RushHourIntroDialog.h"
#include "gameplay/HomeScene.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"

namespace {

// Nearest integer, halves to even (the float forms of the race work in the default rounding).
int64_t RoundHalfEven(double x) {
    // Converting NaN or infinity to an integer is undefined in C++, so such input gives 0.
    // Otherwise 2.5 gives 2 and 3.5 gives 4.
    if (!std::isfinite(x)) return 0;
    return static_cast<int64_t>(std::nearbyint(x));
}

}  // namespace

void EventRushHourHandler::Init() {
    if (SaveManager::isLoadDataDone) {
        OnLoadDataDone();
        return;
    }
    // Dropping an earlier registration first keeps a repeated Init from binding twice. The
    // callback holds a Ref and does nothing if the handler has gone by then.
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
    SaveManager::RegisterCallbackOnDataLoaded(this, [self = engine::Ref<EventRushHourHandler>(this)] {
        if (self) self->OnLoadDataDone();
    });
}

EventRushHourHandler* EventRushHourHandler::Existing() {
    return engine::SceneManager::FindFirstObjectOfType<EventRushHourHandler>(true);
}

// Both pointers are cleared first and set only after both lookups succeed, so a failure leaves the
// handler unbound. OpenGame runs before the state is read, so the notice flag reflects the state
// it leaves behind.
void EventRushHourHandler::OnLoadDataDone() {
    data = nullptr;
    action = nullptr;
    UserEventDatas* events = UserEventDatas::Instance();
    UserEventData* record = events ? events->GetEventById(eventId) : nullptr;
    if (!record) {
        engine::Log::Error("Error! Level Race event data not found!");
        return;
    }
    auto* rush = dynamic_cast<EventRushHourAction*>(record->EventAction());
    if (!rush) {
        engine::Log::Error("Error! Level Race event action not found!");
        return;
    }
    data = record;
    action = rush;
    action->OpenGame();
    const auto state = static_cast<EventRushHourState>(SessionState());
    SetUpUIAnimParams(
        state == EventRushHourState::SESSION_NEW || state == EventRushHourState::SESSION_ONGOING, false,
        false);
}

UserEventData* EventRushHourHandler::Data() const {
    if (!data) return nullptr;
    UserEventDatas* events = UserEventDatas::Instance();
    // Looks the id up again and compares addresses, so the stored pointer is not followed unless
    // the record is still listed.
    return events && events->GetEventById(eventId) == data ? data : nullptr;
}

EventRushHourAction* EventRushHourHandler::Action() const {
    return Data() ? action : nullptr;
}

void EventRushHourHandler::Update() {
    EventRushHourAction* rush = Action();
    if (!rush) return;
    const EventRushHourState state = rush->SessionState();
    // Repeated each frame while no session is new or ongoing; CheckBeginNewSession decides whether
    // one may start.
    if (state == EventRushHourState::SESSION_END || state == EventRushHourState::UNDEFINED)
        rush->CheckBeginNewSession();
}

int32_t EventRushHourHandler::SessionState() const {
    const EventRushHourAction* rush = Action();
    return rush ? static_cast<int32_t>(rush->SessionState()) : -1;
}

bool EventRushHourHandler::IsSessionOngoing() const {
    const EventRushHourAction* rush = Action();
    return rush && rush->IsSessionOngoing();
}

bool EventRushHourHandler::IsWinSession() const {
    const EventRushHourAction* rush = Action();
    return rush && rush->LevelWinStreak() >= rush->RequiredWinStreak();
}

// ---------------------------------------------------------------- the race

int32_t EventRushHourHandler::PreCalculateRemainCompetitors() {
    auto configs = EventRushHourConfigs::Instance();
    if (!configs) return 1;
    // The upper bound is left out: settings of 5 and 10 give 5 to 9.
    return engine::Random::Range(configs->minCompetitorsRemain, configs->maxCompetitorsRemain);
}

// Moves the current count part of the way to the final one, by a random share bounded by the
// streak's progress. With 100 left, a final 20 and 2 wins of 5, the share lies between 0 and 0.4,
// so 68 to 100 remain.
int32_t EventRushHourHandler::CalculateRemainCompetitorsAfterEachWins() {
    EventRushHourHandler* handler = Existing();
    const EventRushHourAction* rush = handler ? handler->Action() : nullptr;
    if (!rush) return 1;
    const int32_t remain = rush->RemainCompetitors();
    const int32_t final = rush->FinalRemainCompetitors();
    // A goal of 0 would divide by zero: it counts as one level.
    const int32_t goal = std::max(1, rush->RequiredWinStreak());
    const float progress = static_cast<float>(rush->LevelWinStreak()) / static_cast<float>(goal);
    // At the goal the share is fixed at 1, so the count lands exactly on the final number: 100 - 1
    // * (100 - 20) = 20.
    const float share = progress == 1.0f ? 1.0f : engine::Random::Range(0.0f, progress);
    const float x = static_cast<float>(remain) - share * static_cast<float>(remain - final);
    return static_cast<int32_t>(RoundHalfEven(static_cast<double>(x)));
}

void EventRushHourHandler::CalculateAndClaimRewards(RewardList& rewards) {
    // Emptied first, so the early returns leave an empty list rather than an older result.
    rewards = RewardList();
    UserEventData* record = Data();
    EventRushHourAction* rush = Action();
    if (!record || !rush || !record->rewardDatas) return;
    const RewardStepConfig* prize = record->rewardDatas->GetRewardConfigByStep(0);
    if (!prize || prize->rewards.empty()) return;
    // No one left in the race would divide by zero: the player alone shares the prize.
    const float remain = static_cast<float>(std::max(1, rush->RemainCompetitors()));
    RewardList divided;
    for (const RewardConfig& reward : prize->rewards) {
        const float q = static_cast<float>(reward.value) / remain;
        int64_t value = 0;
        // Coins are rounded to whole hundreds: 10000 among 7 is about 1428.6, then 14.29, then 14,
        // giving 1400. Other rewards round up, so 5 among 3 gives 2.
        if (reward.type == RewardType::Booster && reward.id == static_cast<int32_t>(BoosterType::Coin))
            value = RoundHalfEven(static_cast<double>(q / 100.0f)) * 100;
        else
            value = std::isfinite(q) ? static_cast<int64_t>(std::ceil(q)) : 0;
        if (value < 0) continue;
        divided.emplace_back(reward.type, reward.id, value, reward.bonusRate);
    }
    rewards = RewardConfig::GetUIFinalListReward(divided, "RewardsStepRoot");
}

void EventRushHourHandler::OnEndSession(bool isWin) {
    SetUpUIAnimParams(true, true, false);
    // Kept in finalRewards for the rewards panel to read during the animation. The share depends
    // on the remaining count, which must be up to date before this call.
    if (isWin) CalculateAndClaimRewards(finalRewards);
}

void EventRushHourHandler::SetUpUIAnimParams(bool notify, bool completedLevel, bool beginNewSession) {
    isNotify = notify;
    isCompletedLevel = completedLevel;
    isBeginNewSession = beginNewSession;
}

// The join comes first because TryShowEventDialog picks the dialog from the session state. The
// begin flag must be set before the dialog opens, or it would play the ongoing animation instead.
void EventRushHourHandler::OnJoinSession() {
    EventRushHourAction* rush = Action();
    if (rush) rush->JoinGameEvent();
    SetUpUIAnimParams(true, false, true);
    TryShowEventDialog(true);
}

// ---------------------------------------------------------------- dialogs

void EventRushHourHandler::TryShowEventDialog(bool isForcedShow) {
    EventRushHourAction* rush = Action();
    if (!rush) return;
    switch (rush->SessionState()) {
        case EventRushHourState::SESSION_NEW:
            if (isForcedShow || isNotify) ShowEventIntroDialog();
            break;
        case EventRushHourState::SESSION_ONGOING:
        case EventRushHourState::SESSION_END:
            if (isForcedShow || isNotify) ShowEventMainDialog();
            break;
        default:
            return;
    }
    // Clearing comes after the dialog has read the flags, and makes a notice appear once. The
    // default case returns earlier and keeps them for a later call.
    SetUpUIAnimParams(false, false, false);
}

void EventRushHourHandler::ShowEventIntroDialog() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    if (auto* dialog = manager->OnShowDialog<RushHourIntroDialog>(kIntroDialog)) dialog->ParseData();
}

void EventRushHourHandler::ShowEventMainDialog() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    if (auto* dialog = manager->OnShowDialog<RushHourDialog>(kMainDialog)) dialog->ParseData();
}

void EventRushHourHandler::ToggleEventIcon() {
    if (!eventIcon) eventIcon = RushHourEventIcon::GetIcon();
    if (!eventIcon) return;
    const EventRushHourAction* rush = Action();
    const EventRushHourState state = rush ? rush->SessionState() : EventRushHourState::UNDEFINED;
    eventIcon->gameObject()->SetActive(
        rush && (state == EventRushHourState::SESSION_NEW || state == EventRushHourState::SESSION_ONGOING));
}

bool EventRushHourHandler::IsEventsUnlocked() {
    const UserEventDatas* events = UserEventDatas::Instance();
    return events && events->isUnlock;
}

engine::Routine EventRushHourHandler::OnBeginGameMatch() {
    if (!EventRushHourAction::IsNormalGame() || !IsEventsUnlocked()) co_return;
    TryShowEventDialog(IsSessionOngoing() && isNotify);
    // Holds the match start until neither rush-hour dialog is open.
    co_await engine::WaitUntil([] {
        GameManager* manager = GameManager::Instance();
        return !manager ||
               (!manager->IsDialog<RushHourIntroDialog>() && !manager->IsDialog<RushHourDialog>());
    });
}

double EventRushHourHandler::LoadEventTimer() const {
    const EventRushHourAction* rush = Action();
    auto configs = Configs();
    int64_t begin = 0;
    if (!rush || !configs || !rush->TryGetEventBeginTime(begin)) return 0;
    const double duration = configs->eventDurationInSecs;
    // The clock counts 1e7 units per second. With a duration of 3600 and a begin 600 seconds ago,
    // 3000 is left; once the period has run out, the full 3600 is returned, not 0.
    const double left = duration - static_cast<double>(GameUtils::GetLocalLongTime() - begin) / 1e7;
    return left <= 0 ? duration : left;
}

bool EventRushHourHandler::IsHomeScene() {
    const HomeScene* home = engine::SceneManager::FindFirstObjectOfType<HomeScene>();
    return home && home->isActiveAndEnabled();
}
