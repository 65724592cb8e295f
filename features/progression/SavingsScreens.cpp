/*
 * Runs three reward features: a piggy bank bought by level, income that builds up while the player
 * is away, and a chain of ad rewards. Their dialogs read config and user data singletons, draw
 * from them, and pay through CostConfig::Use, whose callback hands out the reward and moves the
 * stored state on. That callback may come after the dialog has gone, so it captures a Ref and
 * copies of what it grants. The dialogs keep local copies of times and steps, which have to be
 * read again after a claim or a period's end. Icons open the dialogs and follow data signals while
 * enabled.
 */
#include "features/progression/SavingsScreens.h"

#include <algorithm>
#include <cmath>

#include "data/FeatureSeams.h"
#include "data/HomeSceneSignals.h"
#include "data/SaveManager.h"
#include "features/progression/ProgressionUi.h"
#include "platform/core/Application.h"
#include "platform/core/TextFormat.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/InfoDialogs.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "widgets/PoolBoosterRewardManager.h"
#include "widgets/RewardDialogs.h"

using progression::Bind;
using progression::PlayClick;
using progression::Show;
using progression::Write;

namespace {

// Shared last step of the claims here. An empty list stops early, so no empty reward dialog opens;
// where labels the source of the reward.
void GrantAndShow(const RewardList& rewards, const std::string& where) {
    if (rewards.empty()) return;
    RewardDialogs::ShowDialog(RewardConfig::GetUIFinalListReward(rewards, where));
}

// The function-local static is created on first use, so the order in which start-up code reaches
// it doesn't matter. It starts empty, and calling an empty std::function throws, so callers test
// it first.
std::function<void()>& IdleQueuePresenter() {
    static std::function<void()> presenter;
    return presenter;
}

}  // namespace

// ---------------------------------------------------------------- piggy bank

engine::Ref<engine::Transform> PiggyBankIcon::iconTf;

// ratioPos is the marker's place along the bar, from 0 at the left end to 1 at the right. Text and
// icon are set at once, but the position follows later through Place.
MilestoneBoosterItem* MilestoneBoosterItem::ParseData(float ratioPos, const RewardConfig& reward,
                                                      engine::RectTransform* bar) {
    Write(txtValue, reward.GetRewardValue());
    if (imgIcon) imgIcon->SetSprite(reward.GetSpriteIconReward());
    StartCoroutine(Place(ratioPos, engine::Ref<engine::RectTransform>(bar)));
    return this;
}

// The bar is passed as a Ref by value, so the coroutine keeps its own copy while suspended and can
// tell afterwards whether the bar still exists.
engine::Routine MilestoneBoosterItem::Place(float ratioPos, engine::Ref<engine::RectTransform> bar) {
    co_await engine::WaitForSeconds(0.1f);
    if (!bar) co_return;
    // The width is read after the wait, so a layout change in the first moments is taken into
    // account. Subtracting 0.5 measures from the bar's middle: at width 400, ratio 0.25 gives -100
    // and ratio 1 gives 200.
    transform()->SetLocalPosition({bar->rect().width * (ratioPos - 0.5f), 0, 0});
}

PiggyBankDialog* PiggyBankDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    PiggyBankDialog* dialog = manager ? manager->OnShowDialog<PiggyBankDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData();
    return dialog;
}

void PiggyBankDialog::Awake() {
    BaseDialog::Awake();
    // The slot number of a button is its level number, so btnBuys must keep the same order as the
    // config's levels. Each listener captures its own copy of that number.
    for (std::size_t i = 0; i < btnBuys.size(); ++i) {
        if (!btnBuys[i]) continue;
        engine::Ref<PiggyBankDialog> self(this);
        const int level = static_cast<int>(i);
        btnBuys[i]->onClick.AddListener(this, [self, level] {
            if (self) self->Button_ClickLevel(level);
        });
    }
    Bind(btnDetail, this, &PiggyBankDialog::Button_ClickDetail);
}

// Redraws the whole dialog from config and bank. It runs on opening and again when the period
// ends, so it must stay repeatable.
void PiggyBankDialog::ParseData() {
    auto config = PiggyBankConfig::Instance();
    UserPiggyBankData* bank = UserPiggyBankData::Instance();
    if (!config || !bank) return;
    durationSectionBySec = config->GetDuringTotalSecound();
    timer = static_cast<float>(bank->GetTotalSecondTimeRemain());
    // A period of no days would end again at once: one reset is all it can take.
    for (int guard = 0; timer <= 0 && guard < 2; ++guard) {
        bank->ResetData();
        timer = static_cast<float>(bank->GetTotalSecondTimeRemain());
    }
    timeFormat = LanguageManager::GetString("DES_END_IN_FM", LanguageCategory::Common);
    Write(tmpCurrentGem, LanguageManager::GetStringFormat("PIGGY_BANK_CURRENT_GEMS",
                                                          LanguageCategory::Feature, bank->currentGem));
    const int32_t capacity = config->GetBankCapacity();
    engine::GameObject* markerParent = milestoneContent ? milestoneContent->gameObject() : gameObject();
    auto* bar = milestoneContent.Get();
    for (std::size_t i = 0; i < config->levelEarnes.size(); ++i) {
        const PiggyBankLevelConfig& level = config->levelEarnes[i];
        // Markers made by an earlier call are used again, so a redraw doesn't pile up copies on
        // the bar.
        MilestoneBoosterItem* marker = i < milestoneItems.size() ? milestoneItems[i].Get() : nullptr;
        if (!marker && (marker = progression::MakeRow(milestonePf, markerParent)))
            milestoneItems.emplace_back(marker);
        // A level worth 500 in a bank of 2000 sits at 0.25. A capacity of zero puts the markers at
        // 0 instead of dividing by it.
        const float ratio =
            capacity > 0 ? static_cast<float>(level.reward.value) / static_cast<float>(capacity) : 0;
        if (marker) marker->ParseData(ratio, level.reward, bar);
        // A level can be bought once the bank holds at least that level's reward amount, so
        // several buttons can be open at the same time.
        if (i < btnBuys.size() && btnBuys[i])
            btnBuys[i]->SetInteractable(bank->currentGem >= level.reward.value);
        if (i < tmpCostLevels.size()) Write(tmpCostLevels[i], level.cost.GetCost());
        // bonusPercent is a fraction: 0.25 is written as +25%. Rounding keeps a product that lands
        // just under a whole number from showing one less. The label's parent is switched on as
        // well, because the label can't be seen inside an inactive holder.
        if (level.bonusPercent > 0 && i < tmpBonuses.size() && tmpBonuses[i]) {
            if (auto* holder = tmpBonuses[i]->transform()->parent()) holder->gameObject()->SetActive(true);
            tmpBonuses[i]->SetText(
                engine::FormatText("+{0}%", {static_cast<int>(std::lround(level.bonusPercent * 100.0f))}));
        }
    }
    if (progress) progress->UpdateFill(bank->FillProgress());
    const std::string description = bank->GetDescription();
    // An empty description leaves the text that the label already has.
    if (!description.empty()) Write(tmpTitleDescribe, description);
    if (config->vippoint && privillegePointUI) privillegePointUI->ParseData(&*config->vippoint, true);
}

// Reward and VIP points are copied before payment starts, so the callback doesn't depend on the
// dialog or on the config still being at hand.
void PiggyBankDialog::Button_ClickLevel(int i) {
    PlayClick();
    auto config = PiggyBankConfig::Instance();
    if (!config) return;
    const CostConfig* price = config->GetCost(i);
    std::optional<RewardConfig> reward = config->GetReward(i);
    if (!price || !reward) return;
    std::optional<RewardConfig> vip = config->vippoint;
    engine::Ref<PiggyBankDialog> self(this);
    // The grant and the reset run even if the dialog was closed during payment; only the closing
    // step needs it alive. A failed payment leaves the bank as it was.
    price->Use(kWhere, [self, reward, vip](bool paid) {
        if (!paid) return;
        RewardList grant{*reward};
        if (vip) grant.push_back(*vip);
        GrantAndShow(grant, kWhere);
        // The grant is the level's amount with its bonus; gems banked beyond it go with the reset.
        if (auto* bank = UserPiggyBankData::Instance()) bank->ResetData();
        if (self) self->ClickCloseDialog();
    });
}

void PiggyBankDialog::Button_ClickDetail() {
    PlayClick();
    if (auto config = PiggyBankConfig::Instance())
        InfoDialogs::ShowDialog(
            LanguageManager::GetString("PIGGY_BANK_DETAIL_TITLE", LanguageCategory::Feature),
            config->GetDetail());
}

// Counts down locally between reads of the bank. A timer at or below zero means nothing is
// running, which also covers a ParseData that returned before setting it.
void PiggyBankDialog::Update() {
    if (timer <= 0) return;
    timer -= static_cast<float>(engine::Time::deltaTime());
    // The added second keeps the text from reaching zero while time is left: with 0.4 seconds to
    // go, 1.4 is formatted. The clamp stops the last frame's overshoot from going negative.
    Write(tmpTimerLeft,
          engine::FormatText(timeFormat,
                             {GameUtils::ConvertFloatToTimeLargestTwoUnit(std::max(0.0f, timer) + 1.0)}));
    if (timer > 0) return;
    // The reset comes first so that ParseData draws the new period's gems and not the old ones.
    if (auto* bank = UserPiggyBankData::Instance()) bank->ResetData();
    ParseData();
    // ParseData has just read the time left from the bank; the countdown is then restarted from
    // the full period length instead.
    timer = static_cast<float>(durationSectionBySec);
}

void PiggyBankIcon::Awake() {
    BaseButton::Awake();
    // Kept in a static Ref so that the gem animation can find its place without a pointer to the
    // icon. If several icons wake up, the last one is used.
    iconTf = engine::Ref<engine::Transform>(transform());
}

// Both listeners capture a bare this, so OnDisable has to remove both before the icon can go away.
// The scene signal gives the first check, and gem changes give the later ones.
void PiggyBankIcon::OnEnable() {
    UserPiggyBankData::onGemChangeCallback.Add(this, [this](int32_t) { CheckNoti(); });
    HomeSceneSignals::onSceneInitCallback.Add(this, [this] { CheckNoti(); });
}

void PiggyBankIcon::OnDisable() {
    UserPiggyBankData::onGemChangeCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void PiggyBankIcon::CheckNoti() {
    UserPiggyBankData* bank = UserPiggyBankData::Instance();
    const bool can = bank && bank->IsCanClaim();
    ShowNoti(can);
    animateOn = can;
}

void PiggyBankIcon::ClickButton() {
    BaseButton::ClickButton();
    PiggyBankDialog::ShowDialog();
}

// Plays the gems gained since the last call as one flight. Without a reward to draw, the amount
// stays pending for a later call.
void PiggyBankIcon::AniamateCollectGemsDelay(const RewardConfig* reward) {
    if (!reward || UserPiggyBankData::pendingFlyAmount <= 0) return;
    if (auto* pool = PoolBoosterRewardManager::Instance())
        pool->ShowReward(iconTf.Get(), reward, UserPiggyBankData::pendingFlyAmount);
    // Cleared even when there was no pool to play it, so an old amount isn't added to a later
    // flight.
    UserPiggyBankData::pendingFlyAmount = 0;
}

// ---------------------------------------------------------------- idle income

void IdleIncomeHandler::SetQueuePresenter(std::function<void()> presenter) {
    // Replaces the presenter set before; an empty function removes it. It has to be set before the
    // data-loaded callback runs, since OnDataLoaded looks for it only then.
    IdleQueuePresenter() = std::move(presenter);
}

bool IdleIncomeHandler::HasQueuePresenter() {
    return static_cast<bool>(IdleQueuePresenter());
}

void IdleIncomeHandler::OnEnable() {
    engine::Ref<IdleIncomeHandler> self(this);
    SaveManager::RegisterCallbackOnDataLoaded(this, [self] {
        if (self) self->OnDataLoaded();
    });
}

void IdleIncomeHandler::OnDisable() {
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
}

void IdleIncomeHandler::OnDataLoaded() {
    _isLoadDone = true;
    const UserIdleIncomeDatas* data = UserIdleIncomeDatas::Instance();
    // The pop-up is queued only for an unlocked feature, after an absence of at least
    // kQueueAfterSeconds, and with a presenter set. The short-circuit order also keeps the time
    // from being read when there is no data.
    if (data && data->isUnlock && GetTotalTimeHasIdle() >= kQueueAfterSeconds && IdleQueuePresenter())
        IdleQueuePresenter()();
}

// This getter and the two after it answer zero or an empty list when there is no user data, so the
// dialog can draw without checking for it.
float IdleIncomeHandler::GetTotalTimeHasIdle() {
    UserIdleIncomeDatas* data = UserIdleIncomeDatas::Instance();
    return data ? data->TotalSecondSinceLastClaim() : 0;
}

float IdleIncomeHandler::GetMaxTimeIdleAllowStack() {
    UserIdleIncomeDatas* data = UserIdleIncomeDatas::Instance();
    return data ? data->MaxTimeAllowStack() : 0;
}

RewardList IdleIncomeHandler::GetRewardStacked() {
    UserIdleIncomeDatas* data = UserIdleIncomeDatas::Instance();
    return data ? data->CalculateOfflineEarn() : RewardList{};
}

RewardList IdleIncomeHandler::OnClaimReward() {
    UserIdleIncomeDatas* data = UserIdleIncomeDatas::Instance();
    if (!data) return {};
    RewardList rewards = data->OnClaimReward();
    GrantAndShow(rewards, kWhere);
    return rewards;
}

// The stacked income is claimed first, because the ad bonus is worked out from the claimed list.
// If the configs are absent, the player still receives the plain income.
RewardList IdleIncomeHandler::OnClaimAds() {
    UserIdleIncomeDatas* data = UserIdleIncomeDatas::Instance();
    if (!data) return {};
    RewardList rewards = data->OnClaimReward();
    if (auto configs = IdleIncomeConfigs::Instance())
        rewards = RewardConfig::CombineListRewards(rewards, configs->GenerateRewardByAdsWatch(rewards));
    GrantAndShow(rewards, kWhere);
    return rewards;
}

void IdleIncomeHandler::ShowDialog() {
    if (GameManager* manager = GameManager::Instance()) manager->OnShowDialog<IdleIncomeDialog>(kDialogPath);
}

void IdleIncomeValueItem::ParseData(const IdleIncomeConfig& config) {
    Write(tmpValueIncomePerMinute, config.GetStringIncome());
}

void IdleIncomeDialog::Awake() {
    BaseDialog::Awake();
    Bind(_btnClaim, this, &IdleIncomeDialog::OnClickClaimReward);
    Bind(_btnClaimAds, this, &IdleIncomeDialog::OnClickClaimAds);
}

void IdleIncomeDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // Runs on each showing, not just in Awake, so a dialog that is opened again shows current
    // values.
    ParseData();
}

void IdleIncomeDialog::OnCloseDialog() {
    // A claim may have left RefreshAtFrameEnd waiting; stopping it keeps it from redrawing a
    // dialog that is closing.
    StopAllCoroutines();
    BaseDialog::OnCloseDialog();
}

void IdleIncomeDialog::ParseData() {
    _totalIdleTime = IdleIncomeHandler::GetTotalTimeHasIdle();
    _maxTimeAllowStack = IdleIncomeHandler::GetMaxTimeIdleAllowStack();
    // The free claim is also expressed as a cost, so both buttons go through the same Claim path
    // and differ only in cost and flag.
    _costClaimFree = CostConfig(CostType::FREE, 0, 0);
    _costClaimAds = CostConfig(CostType::ADS, 0, 0);
    auto configs = IdleIncomeConfigs::Instance();
    const IdleIncomeConfig* coins = configs ? configs->GetConfig(RewardType::Booster, 0) : nullptr;
    if (!_itemsIncome.empty() && _itemsIncome.front()) {
        // The income row is hidden when no config exists for booster 0, instead of showing an
        // outdated rate.
        Show(_itemsIncome.front(), coins != nullptr);
        if (coins) _itemsIncome.front()->ParseData(*coins);
    }
    RefreshRewardEarned();
    DrawWaiting();
}

void IdleIncomeDialog::DrawWaiting() {
    if (!_progressWaiting) return;
    // 1800 seconds of an allowed 7200 fill a quarter of the bar. Time past the limit stays at
    // full, and a limit of zero gives an empty bar instead of a division by zero.
    _progressWaiting->UpdateFill(_maxTimeAllowStack > 0 ? std::min(1.0f, _totalIdleTime / _maxTimeAllowStack)
                                                        : 0.0f);
    // Elapsed time is cut to whole minutes, so 119 seconds shows as 1; the limit is passed as a
    // fractional number of minutes.
    _progressWaiting->UpdateProgress(LanguageManager::GetStringFormat(
        "IDLEEARN_TIMER", LanguageCategory::Feature, static_cast<int64_t>(std::floor(_totalIdleTime / 60.0f)),
        _maxTimeAllowStack / 60.0f));
}

void IdleIncomeDialog::RefreshRewardEarned() {
    ShowEarnings(true);
}

void IdleIncomeDialog::ShowEarnings(bool isShowAnimation) {
    // The list is remembered because Update compares against it to decide whether the rewards need
    // drawing again.
    _shownEarnings = IdleIncomeHandler::GetRewardStacked();
    if (_layoutReward) _layoutReward->ParseData(_shownEarnings, isShowAnimation);
    if (_btnClaim) _btnClaim->SetInteractable(!_shownEarnings.empty());
    if (_btnClaimAds) _btnClaimAds->SetInteractable(!_shownEarnings.empty());
}

void IdleIncomeDialog::Update() {
    // Stops all work once the limit is reached. A claim lowers _totalIdleTime, which starts the
    // updates again.
    if (!(_totalIdleTime < _maxTimeAllowStack)) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    _totalIdleTime = std::min(_maxTimeAllowStack, _totalIdleTime + dt);
    DrawWaiting();
    const RewardList stacked = IdleIncomeHandler::GetRewardStacked();
    // The income is recalculated every frame, but the layout is rebuilt only when type, id, value,
    // order or length differs. The four-iterator form of equal returns false for lists of
    // different length.
    const bool same = std::equal(stacked.begin(), stacked.end(), _shownEarnings.begin(), _shownEarnings.end(),
                                 [](const RewardConfig& a, const RewardConfig& b) {
                                     return a.type == b.type && a.id == b.id && a.value == b.value;
                                 });
    // Small steps while the dialog is open are drawn without the animation, which would otherwise
    // restart at each change.
    if (!same) ShowEarnings(false);
}

// The claim itself goes through static functions, so a paid claim completes even if the dialog is
// gone; only the redraw depends on self.
void IdleIncomeDialog::Claim(const CostConfig& cost, bool withAd) {
    PlayClick();
    engine::Ref<IdleIncomeDialog> self(this);
    cost.Use(IdleIncomeHandler::kWhere, [self, withAd](bool paid) {
        if (!paid) return;
        if (withAd)
            IdleIncomeHandler::OnClaimAds();
        else
            IdleIncomeHandler::OnClaimReward();
        if (!self) return;
        // The time is read again at once so that Update counts from the claimed state, while the
        // reward list and bar wait for the end of the frame.
        self->_totalIdleTime = IdleIncomeHandler::GetTotalTimeHasIdle();
        self->StartCoroutine(self->RefreshAtFrameEnd());
    });
}

engine::Routine IdleIncomeDialog::RefreshAtFrameEnd() {
    co_await engine::WaitForEndOfFrame();
    RefreshRewardEarned();
    DrawWaiting();
}

void IdleIncomeDialog::OnClickClaimReward() {
    Claim(_costClaimFree, false);
}

void IdleIncomeDialog::OnClickClaimAds() {
    Claim(_costClaimAds, true);
}

void IdleIncomeIcon::OnEnable() {
    UserIdleIncomeDatas::onUnlockCallback.Add(this, [this](bool on) {
        Show(Icon, on);
        // Once shown it stays shown.
        if (on) UserIdleIncomeDatas::onUnlockCallback.Remove(this);
    });
    // The unlock listener is added first, so it is already in place when the scene signal asks for
    // CheckUnlock.
    HomeSceneSignals::onSceneInitCallback.Add(this, [] {
        if (auto* data = UserIdleIncomeDatas::Instance()) data->CheckUnlock();
    });
}

void IdleIncomeIcon::OnDisable() {
    UserIdleIncomeDatas::onUnlockCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void IdleIncomeIcon::ClickButton() {
    BaseButton::ClickButton();
    IdleIncomeHandler::ShowDialog();
}

// ---------------------------------------------------------------- ads bonus

void AdsBonusItem::Awake() {
    Bind(btnClaim, this, &AdsBonusItem::OnClickClaimAdsBonus);
}

void AdsBonusItem::OnEnable() {
    if (auto* language = LanguageManager::Instance())
        language->OnLanguageReloaded.Add(this, [this] { WriteName(); });
}

void AdsBonusItem::WriteName() {
    // config is optional: a language reload that arrives before ParseData finds no entry and
    // writes nothing.
    if (config) Write(txtRewardName, config->reward.GetNameReward());
}

void AdsBonusItem::ParseData(const AdsBonusConfig& entry) {
    config = entry;
    // The pointer goes to the card's own copy of the entry, not to the caller's, so it doesn't
    // depend on how long the caller's object lives.
    if (rewardItem) rewardItem->ParseData(&config->reward, true);
    WriteName();
}

void AdsBonusItem::HideArrows() {
    Show(arrowNext, false);
    Show(arrowDown, false);
    Show(arrowLeft, false);
}

void AdsBonusItem::OnClickClaimAdsBonus() {
    PlayClick();
    if (!config) return;
    // The entry is copied because the card may be refilled or destroyed before payment ends. The
    // claimed mark needs the card, but the grant doesn't.
    const AdsBonusConfig entry = *config;
    engine::Ref<AdsBonusItem> self(this);
    entry.cost.Use(AdsBonusDialog::kWhere, [self, entry](bool paid) {
        if (!paid) return;
        if (self) Show(self->claimedPanel, true);
        AdsBonusDialog::GrantEntry(entry);
    });
}

AdsBonusDialog* AdsBonusDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<AdsBonusDialog>(kPath) : nullptr;
}

// Common end of both ways to claim, from a card or from the dialog's button. It gives the reward,
// records the step and adds one to the video-watching mission.
void AdsBonusDialog::GrantEntry(const AdsBonusConfig& entry) {
    GrantAndShow(RewardList{entry.reward}, kWhere);
    if (auto* data = UserAdsBonusDatas::Instance()) data->ClaimStep(entry.step);
    MissionRouter::DoMissionStep(MissionType::WATCH_VIDEO, 1);
}

void AdsBonusDialog::Awake() {
    BaseDialog::Awake();
    Bind(btnWatchAds, this, &AdsBonusDialog::ClickWatchAds);
}

void AdsBonusDialog::OnEnable() {
    UserAdsBonusDatas::callbackAdsReward.Add(this, [this](int32_t step) { OnNextAdsBonusAvailable(step); });
    if (auto* language = LanguageManager::Instance())
        language->OnLanguageReloaded.Add(this, [this] { WriteTitle(); });
    // Written now as well, since the listener above only acts on a later language reload.
    WriteTitle();
}

void AdsBonusDialog::OnDisable() {
    UserAdsBonusDatas::callbackAdsReward.Remove(this);
}

void AdsBonusDialog::WriteTitle() {
    Write(txtTitle, LanguageManager::GetString("ADS_BONUS_TITLE", LanguageCategory::Feature));
}

void AdsBonusDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // Must come before ParseData, which takes the step's price from the loaded list and sets
    // panels only on cards that already have an entry.
    LoadConfig();
    ParseData();
}

void AdsBonusDialog::LoadConfig() {
    auto configs = AdsBonusConfigs::Instance();
    adsBonusConfigs = configs ? configs->configs : std::vector<AdsBonusConfig>{};
    for (int i = 0; i < static_cast<int>(adsBonusConfigs.size()); ++i) ParseItemData(i);
    // The last card has no next step to point to. The size check covers the case where some cards
    // could not be made.
    if (!adsBonusConfigs.empty() && adsBonusItems.size() >= adsBonusConfigs.size())
        if (AdsBonusItem* last = adsBonusItems[adsBonusConfigs.size() - 1].Get()) last->HideArrows();
}

void AdsBonusDialog::ParseItemData(int itemIndex) {
    // A negative index turns into a very large unsigned number, so the one upper bound check
    // rejects it too.
    const std::size_t i = static_cast<std::size_t>(itemIndex);
    if (i >= adsBonusConfigs.size()) return;
    AdsBonusItem* card = i < adsBonusItems.size() ? adsBonusItems[i].Get() : nullptr;
    if (!card) {
        engine::GameObject* parent = panelItemsContainer ? panelItemsContainer->gameObject() : gameObject();
        card = progression::MakeRow(itemPf, parent);
        if (!card) return;
        adsBonusItems.emplace_back(card);
    }
    card->gameObject()->SetActive(true);
    card->ParseData(adsBonusConfigs[i]);
}

// currentStep is the index of the next reward to claim. At step 2, cards with steps 0 and 1 show
// as claimed, 2 is open and 3 onwards is blocked. When it equals the number of entries, the
// completed text replaces the watch button.
void AdsBonusDialog::ParseData() {
    UserAdsBonusDatas* data = UserAdsBonusDatas::Instance();
    if (adsBonusConfigs.empty() || !data) return;
    const int s = data->currentStep;
    const bool open = s < static_cast<int>(adsBonusConfigs.size());
    Show(desComplete, !open);
    Show(btnWatchAdsContain, open);
    if (open) Write(tmpWatchAds, adsBonusConfigs[static_cast<std::size_t>(s)].cost.GetCost());
    for (auto& card : adsBonusItems) {
        if (!card || !card->config) continue;
        Show(card->claimedPanel, card->config->step < s);
        Show(card->blockPanel, card->config->step > s);
        Show(card->focusPanel, false);
    }
    remainTime = data->GetTimeRemain();
    // Has to follow the loop, which switched off the focus mark on the cards; this call puts it
    // back on the current one.
    ScrollToCenter(s);
}

void AdsBonusDialog::ScrollToCenter(int currentStep) {
    // After the last claim the step equals the number of entries, so it can lie past the last card
    // and nothing is focused.
    if (currentStep < 0 || currentStep >= static_cast<int>(adsBonusItems.size())) return;
    if (AdsBonusItem* card = adsBonusItems[static_cast<std::size_t>(currentStep)].Get())
        Show(card->focusPanel, true);
}

void AdsBonusDialog::RefreshAdsBonus() {
    if (auto* data = UserAdsBonusDatas::Instance()) remainTime = data->GetTimeRemain();
    ParseData();
}

// Opens the card whose entry carries this step, matching by the stored step and not by position in
// the list.
void AdsBonusDialog::OnNextAdsBonusAvailable(int nextStep) {
    for (auto& card : adsBonusItems)
        if (card && card->config && card->config->step == nextStep) {
            Show(card->blockPanel, false);
            Show(card->focusPanel, true);
        }
}

void AdsBonusDialog::ClickWatchAds() {
    PlayClick();
    UserAdsBonusDatas* data = UserAdsBonusDatas::Instance();
    if (!data) return;
    const int s = data->currentStep;
    if (s < 0 || s >= static_cast<int>(adsBonusConfigs.size())) return;
    // Copied so that the grant matches the price that was paid, even if the dialog reloads its
    // list meanwhile.
    const AdsBonusConfig entry = adsBonusConfigs[static_cast<std::size_t>(s)];
    engine::Ref<AdsBonusDialog> self(this);
    entry.cost.Use(kWhere, [self, entry](bool paid) {
        if (!paid) return;
        GrantEntry(entry);
        // Redrawn after GrantEntry, because ParseData reads the step that the grant has just
        // recorded.
        if (self) self->ParseData();
    });
}

void AdsBonusDialog::Update() {
    if (remainTime > 0) {
        remainTime -= engine::Time::deltaTime();
        Write(txtAdsBonusRemainTime,
              GameUtils::ConvertFloatToTimeLargestTwoUnit(std::max(0.0, remainTime) + 1.0));
        // When the countdown runs out, the remaining time and step are read again; a new positive
        // time restarts the counting.
        if (remainTime <= 0) RefreshAdsBonus();
    }
}

// Lays the chain out as a grid three cards wide that winds back and forth, with arrows leading
// from each card to the next.
void AdsBonusDialogV2::ParseItemData(int itemIndex) {
    AdsBonusDialog::ParseItemData(itemIndex);
    const std::size_t i = static_cast<std::size_t>(itemIndex);
    if (i >= adsBonusItems.size() || !adsBonusItems[i]) return;
    AdsBonusItem* card = adsBonusItems[i].Get();
    card->HideArrows();
    const int count = static_cast<int>(adsBonusConfigs.size());
    // Adding 2 rounds the row count up. Eight cards give 3 rows: cards 2 and 5 point down, 3 and 4
    // point left, 0, 1 and 6 point onward, and 7 has no arrow.
    const int row = itemIndex / 3, column = itemIndex % 3, rows = (count + 2) / 3;
    if (column == 2 && row < rows - 1) {
        Show(card->arrowDown, true);
        return;
    }
    // Reached by the last card even in a full last row, because the test above excludes that row
    // from the downward arrow.
    if (itemIndex == count - 1) return;
    Show(row % 2 == 1 ? card->arrowLeft : card->arrowNext, true);
}

void AdsBonusDialogV2::ScrollToCenter(int currentStep) {
    if (currentStep < 0 || currentStep >= static_cast<int>(adsBonusItems.size())) return;
    if (AdsBonusItem* card = adsBonusItems[static_cast<std::size_t>(currentStep)].Get())
        Show(card->focusPanel, true);
}

void AdsBonusIcon::ClickButton() {
    BaseButton::ClickButton();
    AdsBonusDialog::ShowDialog();
}
