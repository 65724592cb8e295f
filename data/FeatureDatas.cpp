// The saved rules of bags, wheels, the ads-bonus ladder and the point chest.
#include <algorithm>
#include <cmath>

#include "data/EconomyNumbers.h"
#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/HomeSceneSignals.h"
#include "data/LevelConfigs.h"
#include "data/UserAdsBonusDatas.h"
#include "data/UserBagDatas.h"
#include "data/UserBoosters.h"
#include "data/UserChestPointDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserWheelDatas.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"

// These events are static, so one listener list serves the whole class and subscribing needs no
// save object. The methods below fire them after changing the state. The bag pointer handed to
// onChangeBagCallback may belong to a bag already taken off the list, so a listener may use it
// only during the call.
engine::Event<UserBagData*> UserBagDatas::onChangeBagCallback;
engine::Event<bool> UserWheelDatas::onUnlockCallback;
engine::Event<int32_t> UserWheelDatas::onWheelSpinCallback;
engine::Event<int32_t> UserAdsBonusDatas::callbackAdsReward;
engine::Event<int32_t> UserChestPointDatas::onChangeProgress;

namespace {

// Negative when the stamp lies ahead of the local clock.
double SecondsSinceLocal(int64_t fileTime) {
    return (engine::Clock::Now() - GameUtils::GetLocalTimeByLong(fileTime)).TotalSeconds();
}

bool IsFutureLocal(int64_t fileTime) {
    return fileTime > GameUtils::GetLocalLongTime();
}

}  // namespace

// ---------------------------------------------------------------- bags

UserBagData::UserBagData(int32_t slot, const BagConfig& config) : slotIndex(slot), bagId(config.bagId) {}

// Only a found config is cached. A failed lookup is repeated, and logged again, on the next call,
// so an asset that becomes available later is still picked up. The pointer leads into the
// BagConfigs asset and is not owned here.
const BagConfig* UserBagData::Config() const {
    if (looked_ && config_) return config_;
    looked_ = true;
    auto configs = BagConfigs::Instance();
    if (!configs || !configs->TryGetBagConfig(bagId, config_)) {
        config_ = nullptr;
        engine::Log::Error(engine::FormatText("Can not load bag Config ID: {0}", {bagId}));
    }
    return config_;
}

// Measured in UTC, so a change of time zone does not shift a bag's timer; the wheels and the ads
// bonus count from local midnights instead. The result means something only once UnlockBag has
// stamped the start.
double UserBagData::GetTotalTime() const {
    return (engine::Clock::UtcNow() - GameUtils::GetUTCDateTimeNowByLong(timeStartUnlock)).TotalSeconds();
}

// Real waiting time and watched-video credit count alike, and their sum must exceed the unlock
// time. With timeUnlock 3600, 3000 seconds waited plus 600 credited is exactly 3600 and still too
// early. A bag whose timer was not started cannot open, whatever its credit. Without a config the
// wait counts as 0.
bool UserBagData::IsCanOpen() const {
    if (state == BagState::TAP_TO_UNLOCK) return false;
    const BagConfig* config = Config();
    const double unlock = config ? config->timeUnlock : 0;
    return GetTotalTime() + timeWatchs > unlock;
}

// Not clamped: the value turns negative once the wait is over, and callers must allow for that.
float UserBagData::GetTimeRemain() const {
    const BagConfig* config = Config();
    const double unlock = config ? config->timeUnlock : 0;
    return static_cast<float>(unlock - (GetTotalTime() + timeWatchs));
}

// Ten gems per remaining minute, rounded up: 90 seconds cost 15, 100 seconds cost 17 (16.67 before
// rounding). The floor of 1 also covers a remaining time that is zero or negative, and the cap
// bounds the price for an extremely long wait.
CostConfig UserBagData::GetCostSkipWaiting() const {
    float gems = std::ceil(std::max(1.0f, GetTimeRemain() / 60.0f * 10.0f));
    if (!(gems < 2147483648.0f)) gems = 2147483648.0f;
    return CostConfig(CostType::BOOSTER, 1, gems);
}

// Starts the wait from now whatever the state was, and keeps credit already in timeWatchs. The
// caller notifies and saves.
void UserBagData::UnlockBag() {
    timeStartUnlock = GameUtils::GetUTCLongTimeNow();
    state = BagState::WAITING;
}

// The credit is added first so that the check right after it can open the bag at once. On a bag
// still at TAP_TO_UNLOCK the credit is stored but the state does not change.
void UserBagData::WatchVideo(float seconds) {
    timeWatchs += seconds;
    CheckCanOpen();
}

// Moves the state forward only; a bag already OPEN is not put back when the clock changes.
void UserBagData::CheckCanOpen() {
    if (IsCanOpen()) state = BagState::OPEN;
}

void UserBagData::OpenBag() const {
    if (const BagConfig* config = Config()) config->OpenBag();
}

// Leaves a present but empty list. The other methods also accept an absent one and treat it as
// holding no bags.
void UserBagDatas::Init() {
    bags.emplace();
}

void UserBagDatas::OpenGame() {
    BaseUserData::OpenGame();
    // Bags a previous run won but had no time to open are opened once the home screen is up.
    static const char kHomeInitTag = 0;
    // The address of the static tag serves as a key that stays the same for the whole run.
    // Removing it before adding keeps a single subscription when OpenGame runs more than once;
    // otherwise the waiting bags would be opened once per subscription.
    const engine::EventKey key = engine::EventKey::Tag(&kHomeInitTag);
    HomeSceneSignals::onSceneInitCallback.Remove(key);
    HomeSceneSignals::onSceneInitCallback.Add(key, [] { BagHandler::OpenWaitingBags(); });
    if (!bags) return;
    const int64_t now = GameUtils::GetUTCLongTimeNow();
    for (auto& bag : *bags) {
        if (!bag) continue;
        // A timer started "in the future" (the clock was turned back) starts again now rather
        // than waiting for the clock to catch up.
        if (bag->state == BagState::WAITING && bag->timeStartUnlock > now) bag->timeStartUnlock = now;
        // Runs after the timer repair above, so the state is judged on the corrected start.
        // Listeners are told about each bag even if its state did not change.
        bag->CheckCanOpen();
        onChangeBagCallback.Invoke(bag.get());
    }
}

bool UserBagDatas::IsFull() const {
    return bags && bags->size() >= MAX_SLOT;
}
bool UserBagDatas::IsEmpty() const {
    return !bags || bags->empty();
}

bool UserBagDatas::IsContainBag(int32_t slot) const {
    if (!bags) return false;
    return std::any_of(bags->begin(), bags->end(),
                       [slot](const auto& b) { return b && b->slotIndex == slot; });
}

// Gives the lowest unused slot, so a slot freed by OpenBag is filled again first: with slots 0 and
// 2 taken the answer is 1. Gives -1 when every slot is taken.
int32_t UserBagDatas::GetFreeSlot() const {
    for (int32_t slot = 0; slot < MAX_SLOT; ++slot)
        if (!IsContainBag(slot)) return slot;
    return -1;
}

UserBagData* UserBagDatas::GetBagBySlotIndex(int32_t slot) {
    if (!bags) return nullptr;
    for (auto& bag : *bags)
        if (bag && bag->slotIndex == slot) return bag.get();
    return nullptr;
}

bool UserBagDatas::TryGetBagBySlotIndex(int32_t slot, UserBagData*& bag) {
    bag = GetBagBySlotIndex(slot);
    return bag != nullptr;
}

bool UserBagDatas::IsHaveBagOpening() const {
    if (!bags) return false;
    return std::any_of(bags->begin(), bags->end(),
                       [](const auto& b) { return b && b->state == BagState::WAITING; });
}

// With no free slot the bag is dropped silently; a caller that must tell the player has to ask
// IsFull first.
void UserBagDatas::ClaimBag(int32_t bagId) {
    const int32_t slot = GetFreeSlot();
    if (slot < 0) return;
    ClaimBag(slot, bagId);
}

void UserBagDatas::ClaimBag(int32_t slot, int32_t bagId) {
    if (IsFull()) return;
    auto configs = BagConfigs::Instance();
    const BagConfig* config = configs ? configs->GetBagConfigById(bagId) : nullptr;
    if (!config) return;
    ClaimBag(slot, *config);
}

// Repeats the checks of the other overloads because it can be called directly. They keep slot
// numbers unique and within 0 to MAX_SLOT - 1, which the lookups by slot rely on.
void UserBagDatas::ClaimBag(int32_t slot, const BagConfig& config) {
    if (IsFull() || IsContainBag(slot) || slot < 0 || slot >= MAX_SLOT) return;
    if (!bags) bags.emplace();
    bags->push_back(std::make_unique<UserBagData>(slot, config));
    onChangeBagCallback.Invoke(bags->back().get());
    Save();
}

// Does not look at other bags: a caller that wants one timer at a time must ask IsHaveBagOpening
// first.
void UserBagDatas::UnlockBag(int32_t slot) {
    UserBagData* bag = GetBagBySlotIndex(slot);
    if (!bag) return;
    bag->UnlockBag();
    onChangeBagCallback.Invoke(bag);
    Save();
}

void UserBagDatas::BagCanOpen(int32_t slot) {
    UserBagData* bag = GetBagBySlotIndex(slot);
    if (!bag) return;
    bag->CheckCanOpen();
    onChangeBagCallback.Invoke(bag);
    Save();
}

// The callback captures the slot number rather than the bag pointer and looks everything up again,
// because the save or the bag may be gone by the time the ad reports back. A failed ad changes
// nothing.
void UserBagDatas::WatchVideo(int32_t slot) {
    if (!GetBagBySlotIndex(slot)) return;
    CostConfig(CostType::ADS, 0, 0).Use("Popup_Bag_Skiptime", [slot](bool success) {
        if (!success) return;
        UserBagDatas* self = UserBagDatas::Instance();
        UserBagData* bag = self ? self->GetBagBySlotIndex(slot) : nullptr;
        if (!bag) return;
        bag->WatchVideo(TotalSecondTimeWatchSkip);
        onChangeBagCallback.Invoke(bag);
        self->Save();
    });
}

// Does not test IsCanOpen; that is up to the caller. The rewards are granted while the bag is
// still listed, and the mission step counts after it has gone.
void UserBagDatas::OpenBag(int32_t slot) {
    if (!bags) return;
    auto it =
        std::find_if(bags->begin(), bags->end(), [slot](const auto& b) { return b && b->slotIndex == slot; });
    if (it == bags->end()) return;
    (*it)->OpenBag();
    // Ownership is moved out before the erase so that the bag outlives its list entry. Listeners
    // then see the slot as free and can still read the bag, which is destroyed when this method
    // returns.
    std::unique_ptr<UserBagData> removed = std::move(*it);
    bags->erase(it);
    onChangeBagCallback.Invoke(removed.get());
    MissionRouter::DoMissionStep(MissionType::OPEN_BAG, 1);
    Save();
}

// ---------------------------------------------------------------- wheels

const WheelTypePanelConfig* UserWheelData::Config() const {
    // The record holds a shared reference to the asset, which keeps the returned panel pointer
    // valid. A failed load is tried again on the next call.
    if (!configs_) configs_ = WheelConfigs::Instance();
    return configs_ ? configs_->GetWheelTypePanelConfig(eventWheelType) : nullptr;
}

int32_t UserWheelData::CurLevelUI() const {
    return UserLevelDatas::ShownLevel();
}

namespace {
// Gives 0 without the asset; the callers below take zero or less as "no level bonus" and so avoid
// dividing by it.
int32_t LevelsPerBonus() {
    auto configs = WheelConfigs::Instance();
    return configs ? configs->lvPass2ClaimFreeSpin : 0;
}
}  // namespace

// claimFreeSpinBonus counts the level bonuses already settled. With a bonus every 5 levels, level
// 17 has earned 17 / 5 = 3, so one can be claimed while the counter is below 3.
bool UserWheelData::CanClaimFreeTicketBonus() const {
    const int32_t per = LevelsPerBonus();
    return Config() && per > 0 && claimFreeSpinBonus < CurLevelUI() / per;
}

// The part of the way to the next bonus: at level 17 with 5 levels per bonus, 17 % 5 = 2 gives
// 0.4. It falls back to 0 on the level that earns a bonus.
float UserWheelData::FillProcess() const {
    const int32_t per = LevelsPerBonus();
    if (per <= 0) return 0;
    return static_cast<float>(CurLevelUI() % per) / static_cast<float>(per);
}

std::string UserWheelData::ProgressText() const {
    const int32_t per = LevelsPerBonus();
    if (per <= 0) return {};
    return engine::FormatText("{0}/{1}", {CurLevelUI() % per, per});
}

// Sets the counter to the number earned instead of adding one, so a single claim settles all
// outstanding bonuses: at level 17 with 5 per bonus, a counter of 1 goes to 3. No ticket is
// granted here.
void UserWheelData::OnClaimBonus() {
    const int32_t per = LevelsPerBonus();
    claimFreeSpinBonus = per > 0 ? CurLevelUI() / per : 0;
    Save();
}

// Tickets live in the booster wallet under one booster type, so all wheel types share them; the
// type only selects whose callbacks run. Without a wallet no ticket is added, but the callbacks
// and the save still happen.
void UserWheelData::AddSpinFree(int32_t count) {
    if (UserBoosters* wallet = UserBoosters::Instance())
        wallet->AddValueBooster(BoosterType::WheelTicket, count);
    WheelHandler::OnWheelChangeDataInvoke(eventWheelType);
    Save();
}

void UserWheelData::OnStartSpinFree() {
    ++spinedNumber;
    Save();
}

void UserWheelData::OnStartSpinAds() {
    ++spinedNumber;
    Save();
}

void UserWheelData::InitData(EventWheelType type) {
    eventWheelType = type;
    Init();
}

// Stamping today means OnUserOnline gives no daily ticket until a later day. The settled level
// bonuses are left alone, so a reset does not make them claimable again.
void UserWheelData::Init() {
    spinedNumber = 0;
    timeAddSpinFree = engine::Clock::LocalMidnightFileTime();
}

// Gives one ticket on a new day, however many days were missed. Below level 10, or for a type
// numbered 100 or more, it returns without touching the stamp.
void UserWheelData::OnUserOnline() {
    if (CurLevelUI() < 10 || static_cast<int32_t>(eventWheelType) >= 100) return;
    // A day stamped ahead of the clock (turned back) is taken as today: no ticket now, and the
    // next new day gives one again.
    if (IsFutureLocal(timeAddSpinFree)) {
        timeAddSpinFree = engine::Clock::LocalMidnightFileTime();
        return;
    }
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime last = GameUtils::GetLocalTimeByLong(timeAddSpinFree);
    if (!(now > last) || now.DayOfYear() == last.DayOfYear()) return;
    // Stamped before the ticket is added because AddSpinFree saves: the saved record then already
    // shows today as served.
    timeAddSpinFree = engine::Clock::LocalMidnightFileTime();
    AddSpinFree(1);
}

std::shared_ptr<WheelConfigs> UserWheelDatas::WheelConfigs() {
    // The leading :: is needed because inside this class the plain name WheelConfigs means this
    // method, not the asset class.
    if (!configs_) configs_ = ::WheelConfigs::Instance();
    return configs_;
}

int32_t UserWheelDatas::LevelUnlock() const {
    auto levels = LevelConfigs::Instance();
    return levels ? levels->GetLevelUnlockFeature(static_cast<int32_t>(LevelUnlockFeature::Wheel)) : -1;
}

// Never returns null: a missing record is created, though not saved here. Records are held by
// unique_ptr, so a returned pointer survives the list growing.
UserWheelData* UserWheelDatas::GetUserWheelData(EventWheelType type) {
    if (!userWheelDatas) userWheelDatas.emplace();
    for (auto& state : *userWheelDatas)
        if (state && state->eventWheelType == type) return state.get();
    auto state = std::make_unique<UserWheelData>();
    state->InitData(type);
    userWheelDatas->push_back(std::move(state));
    return userWheelDatas->back().get();
}

int32_t UserWheelDatas::GetSpinedNumber(EventWheelType type) {
    return GetUserWheelData(type)->spinedNumber;
}

void UserWheelDatas::GetProcessBonus(EventWheelType type, float& current, float& total) {
    UserWheelData* state = GetUserWheelData(type);
    current = static_cast<float>(state->spinedNumber);
    total = static_cast<float>(state->maxSpinedNumber);
}

// The section ends at local midnight, whatever hour it was stamped. Started on a Monday with 7
// days, it ends the next Monday at 00:00, and on Sunday at 18:00 there are 21600 seconds left.
// Negative once it is over.
int64_t UserWheelDatas::GetTotalTimeSectionRemain() {
    auto configs = WheelConfigs();
    const int32_t days = configs ? configs->durationSectionByDay : 0;
    const engine::DateTime end = GameUtils::GetLocalTimeByLong(timeBeginWheelSection).Date().AddDays(days);
    return economy::TruncToInt64((end - engine::Clock::Now()).TotalSeconds());
}

void UserWheelDatas::OnStartSpinWheel(bool /*isFree*/, EventWheelType type) {
    ++GetUserWheelData(type)->spinedNumber;
    Save();
    onWheelSpinCallback.Invoke(static_cast<int32_t>(type));
}

// Only raises the count; unlike OnStartSpinWheel it neither saves nor fires onWheelSpinCallback.
void UserWheelDatas::OnStartSpinCash(EventWheelType type) {
    ++GetUserWheelData(type)->spinedNumber;
}

void UserWheelDatas::AddSpinFree(int32_t count, EventWheelType type) {
    GetUserWheelData(type)->AddSpinFree(count);
}

void UserWheelDatas::OnClaimBonus(EventWheelType type, int32_t /*turnClaim*/) {
    GetUserWheelData(type)->OnClaimBonus();
}

bool UserWheelDatas::Unlock(bool isOn) {
    isUnlock = isOn;
    onUnlockCallback.Invoke(isOn);
    Save();
    return isUnlock;
}

void UserWheelDatas::ResetDatas(int32_t nextDay) {
    if (UserBoosters* wallet = UserBoosters::Instance()) {
        // Unspent tickets do not carry over: the balance is cleared first, then the new section's
        // single ticket is added.
        wallet->GetBoosterCommodity(BoosterType::WheelTicket).Set(0);
        wallet->AddValueBooster(BoosterType::WheelTicket, 1);
    }
    // Must come before the line below, since Init stamps the section start with today and would
    // overwrite the shifted day.
    Init();
    timeBeginWheelSection =
        GameUtils::GetLocalTimeByLong(engine::Clock::LocalMidnightFileTime()).AddDays(nextDay).ToFileTime();
}

void UserWheelDatas::OnUserOnline() {
    if (!userWheelDatas) {
        Init();
        return;
    }
    for (auto& state : *userWheelDatas)
        if (state) state->OnUserOnline();
}

// Existing records are reset in place rather than replaced, so pointers to them stay valid.
void UserWheelDatas::Init() {
    timeBeginWheelSection = engine::Clock::LocalMidnightFileTime();
    if (!userWheelDatas) userWheelDatas.emplace();
    for (auto& state : *userWheelDatas)
        if (state) state->Init();
}

void UserWheelDatas::OpenGame() {
    BaseUserData::OpenGame();
    auto configs = WheelConfigs();
    if (!configs) return;  // no wheel asset: the wheels stay as they are
    // A section stamped ahead of the clock (turned back) is taken to start today.
    if (timeBeginWheelSection > engine::Clock::LocalMidnightFileTime())
        timeBeginWheelSection = engine::Clock::LocalMidnightFileTime();
    // A finished section is reset and the method stops there: the reset has already given a
    // ticket, so the daily one is not added on top.
    if (configs->IsEndSection(timeBeginWheelSection)) {
        ResetDatas(0);
        return;
    }
    if (userWheelDatas)
        for (auto& state : *userWheelDatas)
            if (state) state->OpenGame();
    OnUserOnline();
}

// The asset name is the enum name without underscores: LUCKY_SPIN gives
// "Configs/LUCKYSPINMissionsConfigs". Renaming an enum value therefore changes which asset is
// loaded.
std::string UserWheelMissionsData::ConfigPath() const {
    std::string name(engine::EnumName(wheelType));
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return "Configs/" + name + "MissionsConfigs";
}

// An empty list is built again on each access, so missions appear once their asset can be loaded.
// The second check gives the returned reference a list to point to when building failed.
std::vector<std::unique_ptr<MissionData>>& UserWheelMissionsData::Missions() {
    if (!missions || missions->empty()) CreateMission();
    if (!missions) missions.emplace();
    return *missions;
}

void UserWheelMissionsData::CreateMission() {
    auto configs = MissionConfigs::GetInstance(ConfigPath());
    if (!configs) return;
    Rebuild(configs->GetWheelMission(), false);
}

void UserWheelMissionsData::InitData(EventWheelType type) {
    wheelType = type;
    Init();
}

void UserWheelMissionsData::OpenGame() {
    // Called for its side effect: the missions must exist before configs can be attached to them.
    Missions();
    AttachConfigs(MissionConfigs::GetInstance(ConfigPath()));
}

// ---------------------------------------------------------------- ads bonus

void UserAdsBonusDatas::Init() {
    currentStep = 0;
    timeCreate = engine::Clock::LocalMidnightFileTime();
}

bool UserAdsBonusDatas::IsNewDay() const {
    return GameUtils::GetLocalTimeByLong(timeCreate).DayOfYear() != engine::Clock::Now().DayOfYear();
}

void UserAdsBonusDatas::OpenGame() {
    BaseUserData::OpenGame();
    if (IsNewDay()) {
        currentStep = 0;
        timeCreate = engine::Clock::LocalMidnightFileTime();
    } else if (IsFutureLocal(timeCreate)) {
        // Stamped ahead of the clock on this same day: the window starts at today's midnight.
        timeCreate = engine::Clock::LocalMidnightFileTime();
    }
}

// More than a getter: once the window has run out, asking for the time resets the ladder, notifies
// listeners, saves and returns the full configured time. With 86400 seconds and a stamp at
// midnight, 21600 remain at 18:00.
double UserAdsBonusDatas::GetTimeRemain() {
    auto configs = AdsBonusConfigs::Instance();
    const double reset = configs ? configs->GetAdsBonusResetTime() : 0;
    const double remaining = reset - SecondsSinceLocal(timeCreate);
    if (remaining > 0) return remaining;
    engine::Log::Info("Ads Bonus Expired!");
    ResetData();
    Save();
    return reset;
}

// Listeners receive 0, the new current step. Saving is left to the caller.
void UserAdsBonusDatas::ResetData() {
    currentStep = 0;
    timeCreate = engine::Clock::LocalMidnightFileTime();
    callbackAdsReward.Invoke(0);
}

// Steps are claimed strictly in order, which also stops a double claim: at step 2 the first
// ClaimStep(2) moves on to 3 and a second one returns false. The reward itself is not granted
// here.
bool UserAdsBonusDatas::ClaimStep(int32_t step) {
    if (step != currentStep) return false;
    currentStep = step + 1;
    callbackAdsReward.Invoke(step + 1);
    Save();
    return true;
}

// ---------------------------------------------------------------- point chest

RewardStepDatas* UserChestPointDatas::RewardStepData() {
    // Created on first use, so the other methods can use the result without a null check even if
    // Init never ran.
    if (!rewardDatas) {
        rewardDatas = std::make_unique<RewardStepDatas>();
        rewardDatas->Init();
    }
    return rewardDatas.get();
}

std::shared_ptr<RewardStepConfigs> UserChestPointDatas::Configs() {
    if (!configs_) configs_ = RewardStepConfigs::GetInstance(PATH_CONFIG);
    return configs_;
}

void UserChestPointDatas::Init() {
    currentStep = 0;
    rewardDatas = std::make_unique<RewardStepDatas>();
    rewardDatas->Init();
}

void UserChestPointDatas::OpenGame() {
    BaseUserData::OpenGame();
    auto configs = Configs();
    // Without the asset the ladder gets an empty step list instead of keeping an earlier one.
    RewardStepData()->SetConfig(configs ? configs->configs : std::vector<RewardStepConfig>{},
                                RewardStepStatus::UNLOCK);
}

void UserChestPointDatas::AddPoint(int64_t point) {
    RewardStepData()->UpdateProgress(point);
}
int64_t UserChestPointDatas::GoalValue() {
    return RewardStepData()->GoalValue();
}
int64_t UserChestPointDatas::CurrentValue() {
    return RewardStepData()->currentValue;
}
::RewardStepData* UserChestPointDatas::CurrentStepData() {
    return RewardStepData()->GetRewardByStep(currentStep);
}

::RewardStepData* UserChestPointDatas::GetCanReward() {
    // Finds the first entry, in list order, that the ladder has passed and that is neither claimed
    // nor locked. With the ladder at step 2, steps 0 and 1 qualify but step 2 does not yet.
    RewardStepDatas* ladder = RewardStepData();
    if (!ladder->rewards) return nullptr;
    for (auto& entry : *ladder->rewards)
        if (entry && entry->status != RewardStepStatus::CLAIM && entry->status != RewardStepStatus::LOCK &&
            entry->step < ladder->currentStep)
            return entry.get();
    return nullptr;
}

float UserChestPointDatas::GetFill() {
    const int64_t goal = GoalValue();
    // Avoids dividing by zero when there is no positive goal. The result is not capped at 1.
    if (goal <= 0) return 0;
    return static_cast<float>(CurrentValue()) / static_cast<float>(goal);
}

std::string UserChestPointDatas::GetProgress() {
    return engine::FormatText("{0}/{1}", {CurrentValue(), GoalValue()});
}

// One claim ends the round: after the step is marked, the whole ladder restarts, so collected
// points and other reached steps do not carry over. Listeners are called before the restart and
// still see the old progress.
bool UserChestPointDatas::ClaimReward() {
    ::RewardStepData* entry = GetCanReward();
    if (!entry) return false;
    RewardStepData()->ClaimStep(entry->step);
    onChangeProgress.Invoke(currentStep);
    ResetStepRewards();
    Save();
    return true;
}

// Clears points, statuses and both step counters together, because GetCanReward compares statuses
// with the ladder's step. It does not save; ClaimReward and ResetMe do that afterwards.
void UserChestPointDatas::ResetStepRewards() {
    currentStep = 0;
    RewardStepDatas* ladder = RewardStepData();
    ladder->currentValue = 0;
    ladder->SetAllRewardsStatus(RewardStepStatus::UNLOCK);
    ladder->SetCurrentStep(0);
}

void UserChestPointDatas::ResetMe() {
    ResetStepRewards();
    Save();
}
