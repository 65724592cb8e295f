/*
 * Runs one win-streak event on its saved record: the current round sits in the reward ladder,
 * while chances and the price multiplier are value entries of the same record, changed through
 * their two setters. TryJoinStep lets a round start, and its result comes back through OnClearStep
 * or OnFailedStep, which update the record first and then travel home, reopen the dialog and
 * notify listeners. OnContinueStreak and OnResetStreak are the two ways on once the chances are
 * gone. Screens are reached only through the four events and an installed function, so they must
 * register to see a change.
 */
#include "events/winstreak/EventWinStreakAction.h"

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/UserEventDatas.h"
#include "data/UserProfileDatas.h"
#include "data/UserStatsDatas.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "shell/LoaderUtility.h"
#include "shell/SoundManager.h"

namespace {

// Function-local, so the slot exists from the first call on, whatever order the program's other
// statics are built in. Install, test and open all share this one object.
EventWinStreakAction::ShowDialog& InstalledShow() {
    static engine::Fresh<EventWinStreakAction::ShowDialog> show;
    return show;
}

void Play(const char* clip) {
    if (auto* sound = SoundManager::Instance()) sound->Play(clip);
}

void LogNoLadder() {
    engine::Log::Error("Win streak event rewards data not found!");
}

// The action of the record with that id, looked up again after the trip home: a record claimed
// meanwhile has taken its action with it.
EventWinStreakAction* Current(int id) {
    // The cast gives null for a record of another event kind, so callers have a single null test
    // for every way the lookup can fail.
    UserEventDatas* events = UserEventDatas::Instance();
    UserEventData* record = events ? events->GetEventById(id) : nullptr;
    return record ? dynamic_cast<EventWinStreakAction*>(record->EventAction()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- designer data

std::shared_ptr<EventWinStreakConfigs> EventWinStreakConfigs::Instance() {
    return LoaderUtility::GetAsset<EventWinStreakConfigs>(PATH);
}

// The first match wins if two rounds carry the same step. The pointer leads into
// eventRoundConfigs, so it is valid only while this object lives and the list is not changed.
const EventWinStreakRoundConfig* EventWinStreakConfigs::GetEventRoundConfigByStep(int32_t step) const {
    for (const EventWinStreakRoundConfig& round : eventRoundConfigs)
        if (round.step == step) return &round;
    return nullptr;
}

// On a miss config is overwritten with null, so a value the caller held there before does not
// survive.
bool EventWinStreakConfigs::TryGetEventRoundConfigByStep(int32_t step,
                                                         const EventWinStreakRoundConfig*& config) const {
    config = GetEventRoundConfigByStep(step);
    return config != nullptr;
}

// A missing sprite path becomes an empty string, but value() throws when the key is present with a
// type other than string, null included.
void from_json(const nlohmann::json& json, EventWinStreakRoundConfig& config) {
    config.step = economy::Int32Field(json, "step");
    config.background = json.value("background", std::string());
    config.chestIcon = json.value("chestIcon", std::string());
}

void from_json(const nlohmann::json& json, EventWinStreakConfigs& configs) {
    configs.eventLogo = json.value("eventLogo", std::string());
    configs.eventRoundConfigs = economy::ListField<EventWinStreakRoundConfig>(json, "eventRoundConfigs");
}

// ---------------------------------------------------------------- the streak

void EventWinStreakAction::InstallShowDialog(ShowDialog show) {
    InstalledShow() = std::move(show);
}

bool EventWinStreakAction::IsShowDialogInstalled() {
    return static_cast<bool>(InstalledShow());
}

RewardStepDatas* EventWinStreakAction::Ladder() const {
    return data ? data->rewardDatas.get() : nullptr;
}

// Reads a stored number and, on the first read, writes the initial one, which is why the getters
// built on it are not const. Without a record it returns -1, which TryJoinStep's test for at least
// one chance turns down.
int EventWinStreakAction::StoredIntOrInit(const char* key, int initial) {
    if (!data) return -1;
    if (EventValueData* entry = data->GetValueByKey(key)) return entry->GetIntValue();
    data->UpdateOrAddValueData(key, engine::AnyValue(int32_t{initial}));
    return initial;
}

// Leaves the reward statuses as they are; OnResetStreak is the one that also puts them back.
void EventWinStreakAction::StartEvent() {
    if (!data) return;
    SetRemainGames(TOTAL_GAME_CHANCES);
    SetContinueCostMutiply(INIT_CONTINUE_COST_MULTIPLY);
    if (RewardStepDatas* ladder = Ladder()) ladder->SetCurrentStep(INIT_STEP);
}

void EventWinStreakAction::OpenDialog() {
    if (InstalledShow()) return InstalledShow()(data);
    engine::Log::Warning(std::string("the win-streak screens are not installed: ") + kDialog +
                         " does not open");
}

void EventWinStreakAction::ClickEvent() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    OpenDialog();
}

void EventWinStreakAction::JoinGameEvent() {
    if (JoinGameManager* launcher = JoinGameManager::Instance()) {
        launcher->PreloadGameScene();
        launcher->JoinWinstreakEvent(data);
    }
    // Invoked even when there is no launcher, so the open dialog closes either way.
    onJoinGameCallback.Invoke();
}

void EventWinStreakAction::TryJoinStep(int step) {
    // Only the current round can be played: with the ladder at step 1, a request for step 0 or 2
    // is dropped without a message.
    if (step != GetCurrentStep() || GetRemainGames() < 1) return;
    JoinGameEvent();
}

void EventWinStreakAction::OnClearStep(int step) {
    if (!data) return;
    RewardStepDatas* ladder = Ladder();
    if (!ladder) return LogNoLadder();
    // Relies on the setter's floor: a multiplier of 3 drops to 2, while 1 would give 0 and is
    // stored as 1.
    SetContinueCostMutiply(GetContinueCostMultiply() - 1);
    // The ladder does not move past its end. With 5 steps, clearing step 3 moves to 4, but
    // clearing step 4 leaves it at 4, and from then on only the claimed status tells that the last
    // round is done.
    if (step + 1 < GetTotalSteps()) ladder->SetCurrentStep(step + 1);
    Play("spectator_applause_1");
    JoinGameManager* launcher = JoinGameManager::Instance();
    if (!launcher) return;
    launcher->EndGameEvent(data->eventID, true, step);
    // Captures the id and step by value instead of this, because the action may be gone by the
    // time home is reached. The dialog opens first so its cards are listening, and the claim
    // precedes the event so that they read the status after it.
    launcher->JoinHome([id = data->eventID, step] {
        EventWinStreakAction* self = Current(id);
        if (!self) return;
        self->OpenDialog();
        self->ClaimRewardsByStep(step);
        self->onGameplayEndCallback.Invoke(step, true);
    });
}

void EventWinStreakAction::OnFailedStep(int step) {
    if (!data) return;
    // Held at zero: 3 becomes 2, and 0 stays 0. The current step and the multiplier are untouched,
    // so the same round is tried again at the same continue price.
    SetRemainGames(std::max(0, GetRemainGames() - 1));
    JoinGameManager* launcher = JoinGameManager::Instance();
    if (launcher) launcher->EndGameEvent(data->eventID, false, step);
    Play("spectator_lose");
    if (!launcher) return;
    launcher->JoinHome([id = data->eventID, step] {
        EventWinStreakAction* self = Current(id);
        if (!self) return;
        self->OpenDialog();
        self->onGameplayEndCallback.Invoke(step, false);
    });
}

// The price is fixed before payment, from the multiplier as it stands. With 0 chances and
// multiplier 1 it is 20; once paid, the record holds 1 chance and multiplier 2, so the next
// purchase costs 40 unless a cleared round lowers it first. A refused payment changes nothing and
// notifies nobody.
void EventWinStreakAction::OnContinueStreak() {
    const CostConfig price = GetCurrentContinueCost();
    if (!price.IsCanUse()) return;
    price.Use("Popup_Event_Streak_Continue", [this](bool paid) {
        if (!paid) return;
        const int chances = GetRemainGames();
        const int multiply = GetContinueCostMultiply();
        SetRemainGames(chances + 1);
        SetContinueCostMutiply(multiply + 1);
        onContinueStreakCallback.Invoke(true);
    });
}

void EventWinStreakAction::OnResetStreak() {
    if (!data) return;
    SetRemainGames(TOTAL_GAME_CHANCES);
    SetContinueCostMutiply(INIT_CONTINUE_COST_MULTIPLY);
    if (RewardStepDatas* ladder = Ladder()) {
        ladder->SetCurrentStep(INIT_STEP);
        ladder->SetAllRewardsStatus(RewardStepStatus::UNLOCK);
    }
    // Comes last, so listeners that reread the ladder find step 0 and unlocked rewards. The false
    // tells them this was a reset, not a purchase.
    onContinueStreakCallback.Invoke(false);
}

// ---------------------------------------------------------------- readings

int EventWinStreakAction::GetTotalSteps() const {
    // A missing ladder counts as 0 steps, which also keeps OnClearStep from advancing.
    const RewardStepDatas* ladder = Ladder();
    if (!ladder || !ladder->rewards) {
        LogNoLadder();
        return 0;
    }
    return static_cast<int>(ladder->rewards->size());
}

int EventWinStreakAction::GetCurrentStep() const {
    const RewardStepDatas* ladder = Ladder();
    if (!ladder) {
        LogNoLadder();
        // The same value as the first round, so a 0 here does not prove that a ladder exists.
        return 0;
    }
    return ladder->currentStep;
}

// False also covers a missing ladder and a step that has no entry.
bool EventWinStreakAction::IsStepClaimed(int step) const {
    const RewardStepDatas* ladder = Ladder();
    const RewardStepData* entry = ladder ? ladder->GetRewardByStep(step) : nullptr;
    return entry && entry->status == RewardStepStatus::CLAIM;
}

int EventWinStreakAction::GetRemainGames() {
    return StoredIntOrInit(KEY_WIN_STREAK_REMAIN_GAMES, TOTAL_GAME_CHANCES);
}

int EventWinStreakAction::GetContinueCostMultiply() {
    // Answers 1 here rather than the -1 of StoredIntOrInit, which would make the continue price
    // negative.
    if (!data) return INIT_CONTINUE_COST_MULTIPLY;
    return StoredIntOrInit(KEY_WIN_STREAK_CONTINUE_COST_MULTIPLY, INIT_CONTINUE_COST_MULTIPLY);
}

// Unlike the chances, reading this stores nothing: an absent entry simply counts as 0.
int64_t EventWinStreakAction::GetTotalPoint() const {
    EventValueData* entry = data ? data->GetValueByKey(KEY_TOTAL_POINT) : nullptr;
    return entry ? entry->GetLongValue() : 0;
}

int64_t EventWinStreakAction::GetMaxStreak() const {
    EventValueData* entry = data ? data->GetValueByKey(KEY_MAX_STREAK) : nullptr;
    return entry ? entry->GetLongValue() : 0;
}

const RewardStepConfig* EventWinStreakAction::GetRewardsConfigByStep(int step) const {
    const RewardStepDatas* ladder = Ladder();
    if (!ladder) {
        LogNoLadder();
        return nullptr;
    }
    return ladder->GetRewardConfigByStep(step);
}

const EventWinStreakRoundConfig* EventWinStreakAction::GetConfigsByStep(int step) const {
    auto configs = EventWinStreakConfigs::Instance();
    return configs ? configs->GetEventRoundConfigByStep(step) : nullptr;
}

CostConfig EventWinStreakAction::GetOriginalContinueCost() {
    return CostConfig(CostType::BOOSTER, 1, 20);
}

CostConfig EventWinStreakAction::GetCurrentContinueCost() {
    return CostConfig(CostType::BOOSTER, 1, 20.0 * GetContinueCostMultiply());
}

// Stores before notifying, so a listener that calls GetRemainGames gets the new number. The value
// is not limited here; OnFailedStep does that itself.
void EventWinStreakAction::SetRemainGames(int value) {
    if (!data) return;
    data->UpdateOrAddValueData(KEY_WIN_STREAK_REMAIN_GAMES, engine::AnyValue(int32_t{value}));
    onRemainGamesChangeCallback.Invoke(value);
}

// Everything below 2 is stored as 1, so the price never falls under the original. No event is
// raised, so a shown price changes only when its screen is filled again.
void EventWinStreakAction::SetContinueCostMutiply(int value) {
    if (!data) return;
    data->UpdateOrAddValueData(KEY_WIN_STREAK_CONTINUE_COST_MULTIPLY,
                               engine::AnyValue(int32_t{value < 2 ? 1 : value}));
}

// The points go to two separate tallies, the player's profile and this record, and either is still
// updated when the other is absent.
void EventWinStreakAction::AddTotalPoint(int64_t point) {
    if (UserProfileDatas* profile = UserProfileDatas::Instance())
        profile->AddStatsByModeAndField(StatsMode::USER_PROFILE_WIN_STREAK,
                                        StatsFieldActionType::USER_PROFILE_TOTAL_POINTS,
                                        static_cast<double>(point));
    if (data) data->AddValueDataByLong(KEY_TOTAL_POINT, point);
}

void EventWinStreakAction::ClaimRewardsByStep(int step) {
    if (RewardStepDatas* ladder = Ladder()) ladder->ClaimStep(step);
}

// Removing first keeps one listener per key. The screens depend on it, as they register both when
// filled and when enabled; the other three Assign methods work the same way.
void EventWinStreakAction::AssignJoinGameCallback(Key key, std::function<void()> cb) {
    onJoinGameCallback.Remove(engine::EventKey::Tag(key));
    onJoinGameCallback.Add(engine::EventKey::Tag(key), std::move(cb));
}

void EventWinStreakAction::AssignRemainGamesChangeCallback(Key key, std::function<void(int)> cb) {
    onRemainGamesChangeCallback.Remove(engine::EventKey::Tag(key));
    onRemainGamesChangeCallback.Add(engine::EventKey::Tag(key), std::move(cb));
}

void EventWinStreakAction::AssignGameplayEndCallback(Key key, std::function<void(int, bool)> cb) {
    onGameplayEndCallback.Remove(engine::EventKey::Tag(key));
    onGameplayEndCallback.Add(engine::EventKey::Tag(key), std::move(cb));
}

void EventWinStreakAction::AssignContinueStreakCallback(Key key, std::function<void(bool)> cb) {
    onContinueStreakCallback.Remove(engine::EventKey::Tag(key));
    onContinueStreakCallback.Add(engine::EventKey::Tag(key), std::move(cb));
}
