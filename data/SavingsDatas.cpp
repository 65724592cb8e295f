// The saved rules of VIP, the piggy bank, idle income and the daily login calendar.
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/EconomyNumbers.h"
#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/UserDailyRewardDatas.h"
#include "data/UserIdleIncomeDatas.h"
#include "data/UserPiggyBankData.h"
#include "data/UserVIPDatas.h"
#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

engine::Event<int32_t, int64_t, std::vector<PrivilegeBoostingData>, std::vector<PrivilegeBoostingData>>
    UserVIPDatas::onChangeVIPLevel;
engine::Event<int32_t> UserPiggyBankData::onGemChangeCallback;
int32_t UserPiggyBankData::pendingFlyAmount = 0;
engine::Event<bool> UserIdleIncomeDatas::onUnlockCallback;

namespace {

UserVIPDatas::LevelUpPresenter& VIPPresenter() {
    static engine::Fresh<UserVIPDatas::LevelUpPresenter> presenter;
    return presenter;
}

bool IsFutureLocal(int64_t fileTime) {
    return fileTime > GameUtils::GetLocalLongTime();
}

}  // namespace

// ---------------------------------------------------------------- VIP

void UserVIPDatas::SetLevelUpPresenter(LevelUpPresenter presenter) {
    VIPPresenter() = std::move(presenter);
}

bool UserVIPDatas::HasLevelUpPresenter() {
    return static_cast<bool>(VIPPresenter());
}

int32_t UserVIPDatas::CurrentVIPLevel() const {
    return rewardDatas ? rewardDatas->currentStep : 0;
}
int64_t UserVIPDatas::CurrentVP() const {
    return rewardDatas ? rewardDatas->currentValue : 0;
}

const VIPLevelConfig* UserVIPDatas::Config() {
    if (!_config) {
        auto configs = VIPConfigs::Instance();
        const VIPLevelConfig* level = configs ? configs->GetVIPLevel(CurrentVIPLevel()) : nullptr;
        if (level) _config = std::shared_ptr<const VIPLevelConfig>(configs, level);
    }
    return _config.get();
}

const std::vector<PrivilegeBoostingData>* UserVIPDatas::CurrentPrivilege() {
    const VIPLevelConfig* level = Config();
    return level ? &level->privileges : nullptr;
}

int64_t UserVIPDatas::GoalVP() {
    const VIPLevelConfig* level = Config();
    return level ? level->goalValue : std::numeric_limits<int64_t>::max();
}

float UserVIPDatas::ProgressFill() {
    const VIPLevelConfig* level = Config();
    const float goal = level ? static_cast<float>(level->goalValue) : 9.223372036854775808e18f;
    // The last level's goal of 0 holds the player at the top: a full bar, not a division by zero.
    if (!(goal > 0)) return 1.0f;
    return static_cast<float>(CurrentVP()) / goal;
}

std::string UserVIPDatas::Progress() {
    return GameUtils::ToIddleUnitString(CurrentVP()) + "/" + GameUtils::ToIddleUnitString(GoalVP());
}

void UserVIPDatas::AddVP(int64_t vp) {
    const std::vector<PrivilegeBoostingData>* current = CurrentPrivilege();
    std::vector<PrivilegeBoostingData> oldBoosts = current ? *current : std::vector<PrivilegeBoostingData>{};
    if (rewardDatas && rewardDatas->UpdateProgress(vp)) LevelUp(oldBoosts);
    onChangeVIPPoint.Invoke(CurrentVIPLevel(), CurrentVP());
    Save();
}

void UserVIPDatas::LevelUp(const std::vector<PrivilegeBoostingData>& oldBoosts) {
    _config.reset();
    const VIPLevelConfig* level = Config();
    if (VIPPresenter()) VIPPresenter()(CurrentVIPLevel());
    const std::vector<PrivilegeBoostingData> newBoosts =
        level ? level->privileges : std::vector<PrivilegeBoostingData>{};
    onChangeVIPLevel.Invoke(CurrentVIPLevel(), CurrentVP(), oldBoosts, newBoosts);
    PrivilegeBoostHandler::UpdateYourCurrentNewBoosts(newBoosts, oldBoosts);
    for (const PrivilegeBoostingData& p : newBoosts)
        engine::Log::Info(
            engine::FormatText("{0}:{1}", {std::string(engine::EnumName(p.type)), GetBoostString(p)}));
}

void UserVIPDatas::Init() {
    rewardDatas = std::make_unique<RewardStepDatas>();
}

void UserVIPDatas::OpenGame() {
    BaseUserData::OpenGame();
    if (!rewardDatas) rewardDatas = std::make_unique<RewardStepDatas>();
    auto configs = VIPConfigs::Instance();
    rewardDatas->SetConfig(configs ? configs->configs : std::vector<VIPLevelConfig>{},
                           RewardStepStatus::UNLOCK);
    _config.reset();
    if (const std::vector<PrivilegeBoostingData>* privileges = CurrentPrivilege())
        PrivilegeBoostHandler::InformMeYourBoosts(*privileges);
}

// ---------------------------------------------------------------- piggy bank

std::shared_ptr<PiggyBankConfig> UserPiggyBankData::Config() {
    if (!_config) _config = PiggyBankConfig::Instance();
    return _config;
}

int32_t UserPiggyBankData::BankCapacity() {
    if (bankCapacity == 0) {
        auto config = Config();
        bankCapacity = config ? config->GetBankCapacity() : 0;
    }
    return bankCapacity;
}

float UserPiggyBankData::FillProgress() {
    const int32_t capacity = BankCapacity();
    return capacity > 0 ? static_cast<float>(currentGem) / static_cast<float>(capacity) : 0.0f;
}

bool UserPiggyBankData::IsCanClaim() {
    auto config = Config();
    if (!config) return false;
    auto first = config->GetReward(0);
    return first && currentGem >= first->value;
}

bool UserPiggyBankData::IsFull() {
    return Config() && currentGem >= BankCapacity();
}

void UserPiggyBankData::AddGem(int32_t addValue) {
    currentGem = std::min(economy::SaturatingAdd(currentGem, addValue), BankCapacity());
    onGemChangeCallback.Invoke(addValue);
    pendingFlyAmount = economy::SaturatingAdd(pendingFlyAmount, addValue);
    Save();
}

bool UserPiggyBankData::IsEndEvent() {
    auto config = Config();
    if (!config) return true;
    return GetTotalSecondTimeRemain() <= 0;
}

double UserPiggyBankData::GetTotalSecondTimeRemain() {
    auto config = Config();
    const int64_t days = config ? config->duringTimeByDay : 0;
    const engine::DateTime end =
        GameUtils::GetLocalTimeByLong(timeStart).Date().AddDays(static_cast<double>(days));
    return (end - engine::Clock::Now()).TotalSeconds();
}

bool UserPiggyBankData::GrantPurchasedLevel(int32_t level, const std::string& where) {
    std::shared_ptr<PiggyBankConfig> config = Config();
    std::optional<RewardConfig> reward = config ? config->GetReward(level) : std::nullopt;
    if (!reward) return false;
    RewardList grant{*reward};
    if (config->vippoint) grant.push_back(*config->vippoint);
    const RewardList shown = RewardConfig::GetUIFinalListReward(grant, where);
    if (!shown.empty()) RewardDisplay::ShowRewards(shown);
    // The grant is the level's amount with its bonus; gems banked beyond it go with the reset.
    ResetData();
    return true;
}

void UserPiggyBankData::ResetData() {
    Init();
    onGemChangeCallback.Invoke(0);
    Save();
}

std::string UserPiggyBankData::GetDescription() {
    auto config = Config();
    if (!config) return {};
    const std::vector<std::string>& keys =
        IsFull() ? config->fullGemDes : (IsCanClaim() ? config->canClaimDes : config->cannotClaimDes);
    if (keys.empty()) return {};
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i) out += "\n";
        out += LanguageManager::GetString("PIGGY_BANK_" + keys[i], LanguageCategory::Feature);
    }
    return out;
}

void UserPiggyBankData::Init() {
    currentGem = 0;
    timeStart = engine::Clock::LocalMidnightFileTime();
}

void UserPiggyBankData::OpenGame() {
    BaseUserData::OpenGame();
    // A period stamped ahead of the clock (turned back) starts today, keeping its gems.
    if (IsFutureLocal(timeStart)) timeStart = engine::Clock::LocalMidnightFileTime();
    if (IsEndEvent()) ResetData();
}

// ---------------------------------------------------------------- idle income

std::shared_ptr<IdleIncomeConfigs> UserIdleIncomeDatas::Configs() {
    if (!_configs) _configs = IdleIncomeConfigs::Instance();
    return _configs;
}

float UserIdleIncomeDatas::MaxTimeAllowStack() {
    auto configs = Configs();
    return configs ? configs->defaultMaxStackSecond : 0;
}

float UserIdleIncomeDatas::TotalSecondSinceLastClaim() {
    if (lastClaimTimeStamp <= 0) return 0;
    const double seconds =
        (engine::Clock::Now() - GameUtils::GetLocalTimeByLong(lastClaimTimeStamp)).TotalSeconds();
    // A stamp ahead of the clock (turned back) counts nothing rather than a negative time.
    if (!(seconds > 0)) return 0;
    return static_cast<float>(std::min(seconds, static_cast<double>(MaxTimeAllowStack())));
}

RewardList UserIdleIncomeDatas::CalculateOfflineEarn() {
    auto configs = Configs();
    return configs ? configs->GenerateRewardByTimeIdle(TotalSecondSinceLastClaim()) : RewardList{};
}

RewardList UserIdleIncomeDatas::OnClaimReward() {
    RewardList rewards = CalculateOfflineEarn();
    lastClaimTimeStamp = GameUtils::GetLocalLongTime();
    Save();
    return rewards;
}

bool UserIdleIncomeDatas::Unlock(bool isOn) {
    isUnlock = isOn;
    lastClaimTimeStamp = GameUtils::GetLocalLongTime();
    onUnlockCallback.Invoke(isUnlock);
    Save();
    return isUnlock;
}

void UserIdleIncomeDatas::OpenGame() {
    BaseUserData::OpenGame();
    if (lastClaimTimeStamp > 0 && IsFutureLocal(lastClaimTimeStamp))
        lastClaimTimeStamp = GameUtils::GetLocalLongTime();
}

void UserIdleIncomeDatas::CheckUnlock() {
    onUnlockCallback.Invoke(isUnlock);
}
void UserIdleIncomeDatas::OnFeatureUnlockInvoke(bool isOn) {
    onUnlockCallback.Invoke(isOn);
}

// ---------------------------------------------------------------- daily reward

namespace {
constexpr int32_t Policy(MissingDayActionType type) {
    return static_cast<int32_t>(type);
}
}  // namespace

bool UserDailyRewardDatas::IsResetWhenMissing() const {
    return _missingActionDay == Policy(MissingDayActionType::MISSING_1_DAY_RESET_ALL);
}
bool UserDailyRewardDatas::IsClaimMissingByAds() const {
    return _missingActionDay == Policy(MissingDayActionType::CLAIM_ADS_MISSING_DAY_NOT_RESET);
}
bool UserDailyRewardDatas::IsClaimContinueOldDay() const {
    return _missingActionDay == Policy(MissingDayActionType::CLAIM_CONTINUE_OLD_DAY_NO_ADS_NOT_RESET);
}

bool UserDailyRewardDatas::IsCanClaim() const {
    if (!dailyRewardDatas) return false;
    for (std::size_t p = 0; p < dailyRewardDatas->size() && static_cast<int64_t>(p) <= currentDayIndex; ++p)
        if ((*dailyRewardDatas)[p] && !(*dailyRewardDatas)[p]->isClaimed) return true;
    return false;
}

bool UserDailyRewardDatas::IsMissingReward() const {
    if (!dailyRewardDatas) return false;
    return std::any_of(dailyRewardDatas->begin(), dailyRewardDatas->end(), [this](const auto& d) {
        return d && !d->isClaimed && d->dayIndex != currentDayIndex;
    });
}

DailyRewardData* UserDailyRewardDatas::GetData(int32_t dayIndex) {
    if (!dailyRewardDatas) return nullptr;
    for (auto& d : *dailyRewardDatas)
        if (d && d->dayIndex == dayIndex) return d.get();
    return nullptr;
}

bool UserDailyRewardDatas::OnClaimDailyReward(int32_t dayIndex) {
    DailyRewardData* day = GetData(dayIndex);
    if (!day) return false;
    day->isClaimed = true;
    if (dayIndex == currentDayIndex)
        dailyRewardDatas->push_back(std::make_unique<DailyRewardData>(dayIndex + 1, false));
    Save();
    return true;
}

void UserDailyRewardDatas::ResetData() {
    dailyRewardDatas.emplace();
    currentDayIndex = 0;
    dailyRewardDatas->push_back(std::make_unique<DailyRewardData>(0, false));
    Save();
}

void UserDailyRewardDatas::AddDays(int32_t addDays) {
    currentDayIndex =
        IsClaimContinueOldDay() ? currentDayIndex + 1 : economy::SaturatingAdd(currentDayIndex, addDays);
    if (IsResetWhenMissing() && IsMissingReward()) {
        ResetData();
        return;
    }
    auto configs = DailyRewardConfigs::Instance();
    const int32_t length = configs ? static_cast<int32_t>(configs->dailyReward.size()) : 0;
    if (currentDayIndex >= length) {
        ResetData();
        return;
    }
    if (!dailyRewardDatas) dailyRewardDatas.emplace();
    for (int32_t i = static_cast<int32_t>(dailyRewardDatas->size()); i <= currentDayIndex; ++i)
        dailyRewardDatas->push_back(std::make_unique<DailyRewardData>(i, false));
    Save();
}

// Days are counted between local dates: counted by the day of the year alone, 1 January after
// 31 December would be no day later, and a claimed streak would restart at every new year.
bool UserDailyRewardDatas::IsNewDay(int32_t& addDays) const {
    const engine::DateTime today = engine::Clock::Now().Date();
    const engine::DateTime last = GameUtils::GetLocalTimeByLong(timeLogin).Date();
    const double days = std::round((today - last).TotalDays());
    addDays = days > 0 ? economy::ClampToInt32(static_cast<int64_t>(days)) : 0;
    return today != last;
}

void UserDailyRewardDatas::Init() {
    timeLogin = GameUtils::GetLocalLongTime();
    currentDayIndex = 0;
    dailyRewardDatas.emplace();
    dailyRewardDatas->push_back(std::make_unique<DailyRewardData>(0, false));
}

void UserDailyRewardDatas::OpenGame() {
    BaseUserData::OpenGame();
    auto configs = DailyRewardConfigs::Instance();
    _missingActionDay =
        Policy(configs ? configs->missingActionType : MissingDayActionType::MISSING_1_DAY_RESET_ALL);
    int32_t addDays = 0;
    if (IsNewDay(addDays)) {
        if (!dailyRewardDatas) dailyRewardDatas.emplace();
        AddDays(addDays);
    }
    timeLogin = GameUtils::GetLocalLongTime();
}

// ---------------------------------------------------------------- daily reward controller

bool DailyRewardHandler::IsCanClaim() {
    UserDailyRewardDatas* data = UserDailyRewardDatas::Instance();
    // A calendar of no days has nothing to claim: the login pop-up and its badge stay away.
    auto configs = DailyRewardConfigs::Instance();
    return data && configs && !configs->dailyReward.empty() && data->IsCanClaim();
}

bool DailyRewardHandler::IsCanClaimMissingByAds() {
    const UserDailyRewardDatas* data = UserDailyRewardDatas::Instance();
    return data && data->IsClaimMissingByAds();
}

bool DailyRewardHandler::ClaimDay(int32_t dayIndex) {
    UserDailyRewardDatas* data = UserDailyRewardDatas::Instance();
    DailyRewardData* day = data ? data->GetData(dayIndex) : nullptr;
    if (!day || day->isClaimed || dayIndex > data->CurrentDayIndex()) return false;
    auto configs = DailyRewardConfigs::Instance();
    if (!configs || dayIndex < 0 || dayIndex >= static_cast<int32_t>(configs->dailyReward.size()))
        return false;
    if (!data->OnClaimDailyReward(dayIndex)) return false;
    RewardList granted = RewardConfig::GetUIFinalListReward(
        configs->dailyReward[static_cast<std::size_t>(dayIndex)].rewards, "Popup_DailyLogin");
    RewardDisplay::ShowRewards(granted);
    _cbOnDailyChangeDataCb.Invoke(dayIndex);
    return true;
}
