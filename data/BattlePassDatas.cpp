/*
 * Runs the battle pass: a season of steps with free and paid rewards, three mission lists, a daily
 * bonus and a timed window of double points. Points enter through AddBattlePassPoint, which
 * carries any surplus into the following steps, using goals read from the config. A claim goes
 * from the pass to the record of its step and on to that record's free or paid item. OpenGame
 * renews what has run out and attaches the configs to the steps, so it has to run before step
 * goals are relied on.
 */
#include <algorithm>
#include <cmath>

#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/UserBattlePassDatas.h"
#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"

engine::Event<float> UserBattlePassDatas::onCallbackX2Key;
engine::Event<bool> UserBattlePassDatas::onUnlockCallback;
engine::Event<> UserBattlePassDatas::onBattePassChangeProgress;
// Carries the step, whether the paid pass is owned, and the pass id, which is 0 when there is no
// config.
engine::Event<int32_t, bool, int32_t> UserBattlePassDatas::onClaimStepRewards;
engine::Event<bool> UserBattlePassDatas::onClaimDailyBonus;

namespace {

// Positive for a stamp in the past and negative for one ahead of the clock, so callers that
// compare elapsed time handle future stamps separately.
double SecondsSinceLocal(int64_t fileTime) {
    return (engine::Clock::Now() - GameUtils::GetLocalTimeByLong(fileTime)).TotalSeconds();
}

bool IsFuture(int64_t fileTime) {
    return fileTime > GameUtils::GetLocalLongTime();
}

std::function<void()>& NewSeasonPresenter() {
    static engine::Fresh<std::function<void()>> presenter;
    return presenter;
}

}  // namespace

void UserBattlePassDatas::SetNewSeasonPresenter(std::function<void()> presenter) {
    NewSeasonPresenter() = std::move(presenter);
}

bool UserBattlePassDatas::HasNewSeasonPresenter() {
    return static_cast<bool>(NewSeasonPresenter());
}

// ---------------------------------------------------------------- step items

bool BattlePassStepItem::IsCanClaim(int32_t currentStep) const {
    // With currentStep at 3, an unlocked item of step 3 or lower can be claimed and one of step 4
    // cannot.
    return status != RewardStepStatus::CLAIM && status != RewardStepStatus::LOCK && currentStep >= step;
}

void BattlePassStepItem::ClaimReward(int32_t currentStep) {
    if (!IsCanClaim(currentStep)) return;
    RewardList granted = RewardConfig::GetUIFinalListReward(rewards, "Popup_PassItem");
    // The status changes before the rewards are shown, so a second claim made while they are on
    // screen is turned away by the check above.
    status = RewardStepStatus::CLAIM;
    RewardDisplay::ShowRewards(granted);
}

int64_t BattlePassData::GoalValue() const {
    // The fallback of 1 keeps the goal above zero when no config is attached.
    return Config ? Config->goalValue : 1;
}

// The paid item counts only for an owner of the pass; otherwise the free item decides. Without a
// pass object the current step is taken as 0.
bool BattlePassData::IsCanClaim() const {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    const int32_t current = pass ? pass->currentStep : 0;
    if (pass && pass->IsPurchasePro() && pro && pro->IsCanClaim(current)) return true;
    return free && free->IsCanClaim(current);
}

bool BattlePassData::IsFullClaimed() const {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    if (pass && pass->IsPurchasePro() && pro && pro->IsClaimed()) return true;
    return free && free->IsClaimed();
}

void BattlePassData::UnlockPro() {
    if (pro) pro->status = RewardStepStatus::UNLOCK;
}

// A null config clears the pointer but leaves the rewards parsed earlier in place.
void BattlePassData::ParseConfig(std::shared_ptr<const BattlePassConfig> config) {
    Config = std::move(config);
    if (!Config) return;
    if (free) free->ParseReward(Config->freeConfigs);
    if (pro) pro->ParseReward(Config->proConfigs);
}

void BattlePassData::ClaimReward(const BattlePassStepItem& item, int32_t currentStep) {
    // The argument only selects the side. The item stored in this record is the one claimed, so
    // passing a copy still changes the saved status.
    std::optional<BattlePassStepItem>& target = item.isPro ? pro : free;
    if (target) target->ClaimReward(currentStep);
}

// ---------------------------------------------------------------- pass missions

std::string UserBattlePassMissionDatas::CONFIG_PATH() const {
    switch (missionType) {
        case BattlePassMissionType::DAILY:
            return "Configs/BattlePassMissions";
        case BattlePassMissionType::WEEK:
            return "Configs/WeeklyMissionConfigs";
        case BattlePassMissionType::PURCHASE:
            return "Configs/PurchasePassMissionConfigs";
    }
    // Reached when the stored type holds a value outside the three cases.
    return {};
}

double UserBattlePassMissionDatas::GetTotalTimeRemain() const {
    // A list that was never drawn has no time left, which makes OpenGame draw it.
    if (timeStart == 0) return 0;
    const engine::DateTime drawn = GameUtils::GetLocalTimeByLong(timeStart);
    engine::DateTime end;
    if (missionType == BattlePassMissionType::DAILY) {
        // A daily list ends at the midnight after it was drawn: one drawn on Monday at 15:00 ends
        // on Tuesday at 00:00.
        end = drawn.Date().AddDays(1);
    } else {
        // Saturday is day 6, so a list drawn on a Wednesday, day 3, ends three days later at
        // Saturday 00:00. The purchase list follows the same rule as the weekly one.
        end = drawn.Date().AddDays(6 - static_cast<int>(drawn.DayOfWeek()));
        // A list drawn on a Saturday runs to the next Saturday, not to a midnight already past.
        if (!(end > drawn)) end = end.AddDays(7);
    }
    return (end - engine::Clock::Now()).TotalSeconds();
}

void UserBattlePassMissionDatas::CreateMission() {
    auto configs = MissionConfigs::GetInstance(CONFIG_PATH());
    if (!configs) return;
    // Stamped only once the configs are there. Without them the old stamp stays, and a list that
    // has run out is tried again at the next opening.
    timeStart = GameUtils::GetLocalLongTime();
    switch (missionType) {
        case BattlePassMissionType::DAILY:
            Rebuild(configs->GetDailyMission(), false);
            break;
        case BattlePassMissionType::WEEK:
            Rebuild(configs->GetWeeklyMission(), false);
            break;
        case BattlePassMissionType::PURCHASE:
            Rebuild(configs->GetPurchaseMission(), false);
            break;
    }
}

void UserBattlePassMissionDatas::OpenGame() {
    // A list drawn "in the future" (the clock was turned back) is drawn again rather than kept
    // for however long the clock needs to catch up.
    if (GetTotalTimeRemain() <= 0 || IsFuture(timeStart)) CreateMission();
    // Runs for kept lists as well as new ones, so missions that were not redrawn get their configs
    // too.
    AttachConfigs(MissionConfigs::GetInstance(CONFIG_PATH()));
}

// ---------------------------------------------------------------- the pass

std::shared_ptr<BattlePassConfigs> UserBattlePassDatas::Configs() {
    // A failed load is not remembered, so the next call tries again.
    if (!configs_) configs_ = BattlePassConfigs::Instance();
    return configs_;
}

std::vector<std::optional<BattlePassData>>& UserBattlePassDatas::GetBattlePassStep() {
    if (!battlePass) battlePass.emplace();
    return *battlePass;
}

// currentStep is used here as a position in the list, not matched against the step number of a
// record. With 30 steps, positions 0 to 29 use their own goals, and from 30 on the extra reward's
// goal applies. Missing configs give 1.
int64_t UserBattlePassDatas::GoalValue() {
    const auto& steps = GetBattlePassStep();
    if (currentStep >= 0 && currentStep < static_cast<int32_t>(steps.size())) {
        const auto& entry = steps[static_cast<std::size_t>(currentStep)];
        return entry && entry->Config ? entry->Config->goalValue : 1;
    }
    auto configs = Configs();
    return configs && configs->extraReward ? configs->extraReward->goalValue : 1;
}

float UserBattlePassDatas::ProgressFill() {
    const int64_t goal = GoalValue();
    // A step goal of zero (a broken asset) shows an empty bar rather than a division by zero.
    return goal > 0 ? static_cast<float>(currentValue) / static_cast<float>(goal) : 0.0f;
}

std::string UserBattlePassDatas::Progress() {
    return engine::FormatText("{0}/{1}", {currentValue, GoalValue()});
}

RewardStepStatus UserBattlePassDatas::proPassStatus() const {
    return IsPurchasePro() ? RewardStepStatus::UNLOCK : RewardStepStatus::LOCK;
}

bool UserBattlePassDatas::IsUnlockExtraReward() {
    auto configs = Configs();
    return configs && configs->extraReward && currentStep >= static_cast<int32_t>(GetBattlePassStep().size());
}

// The pointer refers into the step vector. Adding steps or starting a new season can invalidate
// it, so it should not be kept across those calls.
BattlePassData* UserBattlePassDatas::GetBattlePassDataByStep(int32_t step) {
    for (auto& entry : GetBattlePassStep())
        if (entry && entry->step == step) return &*entry;
    return nullptr;
}

bool UserBattlePassDatas::TryGetBattlePassDataByStep(int32_t step, BattlePassData*& data) {
    data = GetBattlePassDataByStep(step);
    return data != nullptr;
}

const BattlePassConfig* UserBattlePassDatas::GetNextBattlePassConfig() {
    auto configs = Configs();
    if (!configs) return nullptr;
    // At a currentStep of -1 the cast wraps to the largest value and adding 1 brings it back to 0,
    // the first config. Lower values would wrap to a huge index, and the check below rejects them.
    const std::size_t index = static_cast<std::size_t>(currentStep) + 1;
    return currentStep >= -1 && index < configs->batllePass.size() ? &configs->batllePass[index] : nullptr;
}

double UserBattlePassDatas::GetTotalTime() const {
    return SecondsSinceLocal(timeStartPass);
}

// Turns negative once the season is over. Without a config the season length counts as 0.
double UserBattlePassDatas::GetTotalTimeRemain() {
    auto configs = Configs();
    return (configs ? configs->GetTotalSecondBattlePassActive() : 0) - GetTotalTime();
}

bool UserBattlePassDatas::IsEndSession() {
    // Zero marks a pass whose season has never started.
    if (timeStartPass == 0) return true;
    auto configs = Configs();
    const double active = configs ? configs->GetTotalSecondBattlePassActive() : 0;
    // A season that starts after today's midnight was stamped by a clock set ahead: it ends now
    // instead of holding the player for however long the clock was off.
    if (timeStartPass > engine::Clock::LocalMidnightFileTime()) return true;
    return GetTotalTime() > active;
}

// Gives the seconds since the window was opened, not the seconds left; TimeRemainDoublePoint works
// out the rest.
double UserBattlePassDatas::TotalTimeDoublePointRemain() const {
    return SecondsSinceLocal(currentTimeDoublePoint);
}

float UserBattlePassDatas::TimeRemainDoublePoint() const {
    // For a 600-second window opened 200 seconds ago the difference is -400, so 400 seconds
    // remain. After 700 seconds it is 100, and the result is 0.
    const double diff = TotalTimeDoublePointRemain() - static_cast<double>(totalTimeX2PassPoint);
    if (diff > 0) return 0;
    return static_cast<float>(std::fabs(diff));
}

double UserBattlePassDatas::totalTimeDailyBonus() const {
    return SecondsSinceLocal(timeClaimDaily);
}

bool UserBattlePassDatas::IsCanClaimMission() const {
    return (dailyMissionDatas && dailyMissionDatas->IsCanClaim()) ||
           (weekMissionDatas && weekMissionDatas->IsCanClaim());
}

bool UserBattlePassDatas::IsCanClaimRewardStep() const {
    if (!isUnlock || !battlePass) return false;
    return std::any_of(battlePass->begin(), battlePass->end(),
                       [](const auto& e) { return e && e->IsCanClaim(); });
}

int32_t UserBattlePassDatas::LastestClaimedIndex() const {
    // An empty list gives 0, but a list with nothing claimed gives -1, so a caller that uses the
    // result as an index has to allow for both.
    if (!battlePass || battlePass->empty()) return 0;
    int32_t last = -1;
    for (std::size_t i = 0; i < battlePass->size(); ++i)
        if ((*battlePass)[i] && (*battlePass)[i]->IsFullClaimed()) last = static_cast<int32_t>(i);
    return last;
}

// Also reopens the claim. If the config offers no bonus the pointer is null, and ClaimDailyBonus
// then grants an empty list.
void UserBattlePassDatas::CreateRewardDailyBonus() {
    auto configs = Configs();
    auto bonus = configs ? configs->GetDailyRewardBonus() : std::nullopt;
    dailyRewardBonus = bonus ? std::make_unique<RewardConfig>(*bonus) : nullptr;
    isClaimDaily = false;
}

// Leaves the step list empty: the first season starts when the pass is unlocked, not when the
// profile is created.
void UserBattlePassDatas::Init() {
    CreateRewardDailyBonus();
    battlePass.emplace();
    dailyMissionDatas = std::make_unique<UserBattlePassMissionDatas>(BattlePassMissionType::DAILY);
    weekMissionDatas = std::make_unique<UserBattlePassMissionDatas>(BattlePassMissionType::WEEK);
    purchaseMissionDatas = std::make_unique<UserBattlePassMissionDatas>(BattlePassMissionType::PURCHASE);
    totalTimeX2PassPoint = 0;
}

void UserBattlePassDatas::OpenGame() {
    BaseUserData::OpenGame();
    if (!isUnlock) return;
    // A claim stamped ahead of the clock starts its wait again now: nothing is offered twice.
    if (IsFuture(timeClaimDaily)) timeClaimDaily = GameUtils::GetLocalLongTime();
    // 14400 seconds are 4 hours, counted from the last claim: after 5 hours a new bonus is drawn,
    // after 3 the old state stays. The future-stamp correction above has to come first, because it
    // restarts this wait.
    if (totalTimeDailyBonus() > 14400.0) {
        CreateRewardDailyBonus();
        Save();
    }
    for (auto* list : {dailyMissionDatas.get(), weekMissionDatas.get(), purchaseMissionDatas.get()})
        if (list) list->OpenGame();
    // A new season draws all three mission lists again, including those just opened above.
    if (IsEndSession()) CreateBattlePass();
    onUnlockCallback.Invoke(isUnlock);
    // Needed even when the season goes on, since existing steps get their configs here. After a
    // new season it finds the steps already present and just attaches the configs again.
    SetupStepFromConfig();
    CheckTimeDoublePassPoint();
}

void UserBattlePassDatas::CheckTimeDoublePassPoint() {
    // Zero means no window is open.
    if (currentTimeDoublePoint <= 0) return;
    // A window stamped ahead of the clock is over too.
    if (TotalTimeDoublePointRemain() >= totalTimeX2PassPoint || IsFuture(currentTimeDoublePoint)) {
        currentTimeDoublePoint = 0;
        totalTimeX2PassPoint = 0;
    }
}

void UserBattlePassDatas::AddBattlePassPoint(int64_t value) {
    // Doubling is decided once for the whole amount, before it is spread over the steps.
    if (TimeRemainDoublePoint() > 0) value *= 2;
    currentValue += value;
    while (true) {
        // The goal is read again on each pass because it changes with currentStep. With goals of
        // 100 and 150 and a value of 80, adding 200 gives 280: 100 is taken off for the first
        // step, 150 for the second, and 30 stays towards the third.
        const int64_t goal = GoalValue();
        if (goal <= 0) {
            engine::Log::Error(std::string(BattlePassConfigs::PATH) +
                               ": a step goal of zero or less; the pass points stop at this step");
            // Subtracting a goal of zero would never bring the value below it, so the loop has to
            // stop here.
            break;
        }
        if (currentValue < goal) break;
        currentValue -= goal;
        ++currentStep;
    }
    onBattePassChangeProgress.Invoke();
    Save();
}

void UserBattlePassDatas::AddTimeDoublePoint(const RewardConfig& config) {
    if (!isUnlock) return;
    // The time left has to be read before the stamp is replaced. With 400 seconds left, a reward
    // of 600 opens a window of 1000 seconds from now.
    const float left = TimeRemainDoublePoint();
    currentTimeDoublePoint = GameUtils::GetLocalLongTime();
    totalTimeX2PassPoint = left + static_cast<float>(config.value);
    onCallbackX2Key.Invoke(totalTimeX2PassPoint);
    Save();
}

void UserBattlePassDatas::ClaimReward(const BattlePassStepItem& item) {
    BattlePassData* entry = GetBattlePassDataByStep(item.step);
    if (!entry) return;
    entry->ClaimReward(item, currentStep);
    Save();
    onBattePassChangeProgress.Invoke();
    auto configs = Configs();
    onClaimStepRewards.Invoke(item.step, IsPurchasePro(), configs ? configs->passID : 0);
}

void UserBattlePassDatas::ClaimDailyBonus() {
    if (isClaimDaily) return;
    // The flag and the stamp are set before the event, so a listener sees the bonus as claimed and
    // a repeated call returns at once. The rewards are shown last, after they are granted and the
    // save is requested.
    isClaimDaily = true;
    timeClaimDaily = GameUtils::GetLocalLongTime();
    onClaimDailyBonus.Invoke(true);
    RewardList granted;
    if (dailyRewardBonus) granted = RewardConfig::GetUIFinalListReward(*dailyRewardBonus, "Popup_DailyPass");
    Save();
    RewardDisplay::ShowRewards(granted);
}

bool UserBattlePassDatas::Unlock(bool isOn) {
    isUnlock = isOn;
    onUnlockCallback.Invoke(isOn);
    onBattePassChangeProgress.Invoke();
    if (isOn) {
        CreateBattlePass();
        // The login is counted after the season is created, because creating it draws new mission
        // lists and progress added earlier would be lost.
        DoMission(MissionType::LOGIN, 1);
    }
    Save();
    return isUnlock;
}

void UserBattlePassDatas::PurchaseBattlePass() {
    // The flag outlasts the current steps: SetupStepFromConfig reads it to unlock the paid items
    // of later seasons.
    isPurchase = true;
    for (auto& entry : GetBattlePassStep())
        if (entry) entry->UnlockPro();
    Save();
    onBattePassChangeProgress.Invoke();
}

void UserBattlePassDatas::DoMission(MissionType type, int64_t value) {
    for (auto* list : {dailyMissionDatas.get(), weekMissionDatas.get(), purchaseMissionDatas.get()})
        if (list) list->DoMissionByType(type, value);
}

void UserBattlePassDatas::SetMission(MissionType type, int64_t value) {
    // Hands the same value to all three lists as an absolute count, where DoMission passes an
    // amount to add.
    for (auto* list : {dailyMissionDatas.get(), weekMissionDatas.get(), purchaseMissionDatas.get()})
        if (list) list->SetMissionValue(type, value);
}

void UserBattlePassDatas::CheckCreateBattlePass() {
    if (IsEndSession()) CreateBattlePass();
}

void UserBattlePassDatas::CreateBattlePass() {
    if (!isUnlock) return;
    auto configs = Configs();
    // Without an asset, or with one that could not run (no steps, goals of zero), no season
    // starts: the feature stays closed.
    if (!configs || !configs->IsValid()) return;
    for (auto* list : {dailyMissionDatas.get(), weekMissionDatas.get(), purchaseMissionDatas.get()})
        if (list) list->CreateMission();
    // Drops the old steps with their claim states; StartBattlePass fills the list again, and it
    // would keep those states if they were still there.
    battlePass.emplace();
    StartBattlePass();
    Save();
    if (!showNewPassDialog) {
        // Set before the presenter is called, so a season created from inside it does not open the
        // dialog a second time.
        showNewPassDialog = true;
        if (NewSeasonPresenter()) NewSeasonPresenter()();
    }
}

void UserBattlePassDatas::StartBattlePass() {
    currentValue = 0;
    // The season counts from the start of today rather than from this moment. IsEndSession relies
    // on that: a stamp equal to today's midnight passes its check for clocks set ahead.
    timeStartPass = engine::Clock::LocalMidnightFileTime();
    currentStep = 0;
    SetupStepFromConfig();
}

void UserBattlePassDatas::SetupStepFromConfig() {
    auto configs = Configs();
    if (!configs) return;
    auto& steps = GetBattlePassStep();
    for (const BattlePassConfig& config : configs->batllePass) {
        // The step shares the asset the part keeps.
        std::shared_ptr<const BattlePassConfig> shared(configs, &config);
        // Steps are matched by number, so an existing one keeps its claim state and just gets the
        // current config. Running this again adds no duplicates, and a step new to the config is
        // appended.
        if (BattlePassData* entry = GetBattlePassDataByStep(config.step)) {
            entry->ParseConfig(shared);
            continue;
        }
        auto& entry = steps.emplace_back(std::in_place);
        entry->step = config.step;
        // The free item starts unlocked, so reaching the step is all it needs before it can be
        // claimed.
        entry->free.emplace(config.step, RewardStepStatus::UNLOCK, false);
        // An owner of the paid pass keeps it on the steps of a new season.
        entry->pro.emplace(config.step, isPurchase ? RewardStepStatus::UNLOCK : RewardStepStatus::LOCK, true);
        entry->ParseConfig(shared);
    }
}
