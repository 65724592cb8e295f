/*
 * Builds one card per configured day, pairs it with the saved entry of the same index, and turns
 * the pair plus the current day index into what the card shows. ShowDialog opens the dialog and
 * fills it; each card then listens to DailyRewardHandler's change event while enabled and fetches
 * its entry again by day. A claim goes from the card to the handler, and the card's own look
 * changes only when the event comes back. The home icon hears the same event for its badge, and
 * the readiness flag tells it whether a check at start makes sense yet.
 */
#include "features/progression/DailyRewardScreens.h"

#include "data/SaveManager.h"
#include "features/progression/ProgressionUi.h"
#include "platform/core/Log.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

using progression::Bind;
using progression::PlayClick;
using progression::Show;
using progression::Write;

namespace {
// Nothing here sets it back to false: once the data has loaded it stays loaded.
bool loadDone = false;

// Without a saved part the answer is false, which IsCanClaim reads as "missed days need no ad";
// its separate test for a saved entry keeps a card without one unclaimable.
bool IsAdsPolicy() {
    const UserDailyRewardDatas* data = UserDailyRewardDatas::Instance();
    return data && data->IsClaimMissingByAds();
}
}  // namespace

void DailyRewardReadiness::Install() {
    // There is no object to key the callback with, so the address of this static serves; it is the
    // same on every call.
    static int tag = 0;
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&tag), [] {
        // Set before the event is raised, so a listener that asks IsLoadDone gets true. The 0
        // carries no meaning for the cards or the icon, which ignore the argument.
        loadDone = true;
        DailyRewardHandler::_cbOnDailyChangeDataCb.Invoke(0);
    });
}

bool DailyRewardReadiness::IsLoadDone() {
    return loadDone;
}

// ---------------------------------------------------------------- reward row

void DailyRewardUI::ParseData(const RewardConfig* value, bool isAnimation) {
    RewardItemUI::ParseData(value, isAnimation);
    // Kept as a copy; a null value leaves the previously remembered reward in place.
    if (value) _rewardConfig = *value;
}

// ---------------------------------------------------------------- day card

void DailyRewardItem::Awake() {
    Bind(buttonClaim, this, &DailyRewardItem::B_ClickClaim);
    Bind(buttonClaimAds, this, &DailyRewardItem::B_WatchAds);
}

void DailyRewardItem::OnEnable() {
    DailyRewardHandler::_cbOnDailyChangeDataCb.Add(this, [this](int32_t day) { OnDailyDataChange(day); });
    Write(_tmpAdsTitle, LanguageManager::GetString("DES_CLAIM", LanguageCategory::Common));
}

void DailyRewardItem::OnDisable() {
    DailyRewardHandler::_cbOnDailyChangeDataCb.Remove(this);
}

void DailyRewardItem::ParseData(const DailyRewardData* data, const DailyRewardDayConfig* config,
                                int32_t configDay, int32_t currentDayIndex) {
    if (!config) return;
    // The day number and reward rows are fixed by the first call that has a config. Later calls
    // refresh only the label, the saved entry and the day flags, so another configDay cannot move
    // the card.
    if (!_isParseConfigFirstTime) {
        dayIndex = configDay;
        hasConfig_ = true;
        engine::GameObject* parent = rewardItemsContent ? rewardItemsContent->gameObject() : gameObject();
        for (std::size_t i = 0; i < config->rewards.size(); ++i) {
            DailyRewardUI* row = i < rewardUIList.size() ? rewardUIList[i].Get() : nullptr;
            if (!row) {
                row = progression::MakeRow(rewardUIPf, parent);
                if (!row) break;
                rewardUIList.emplace_back(row);
            }
            row->ParseData(&config->rewards[i], false);
        }
        // True means the first fill is done, not that it is still to come.
        _isParseConfigFirstTime = true;
    }
    Write(_tmpDayIndex,
          LanguageManager::GetStringFormat("DAILYREWARD_DAY", LanguageCategory::Feature, dayIndex + 1));
    _dailyRewardData = data;
    // With current day 3, card 3 is current and card 4 is next; all other cards have both flags
    // false.
    _isCurrentDay = dayIndex == currentDayIndex;
    _isNextDay = dayIndex == currentDayIndex + 1;
    DrawVisuals();
}

// At most one of the two buttons shows. For an unclaimed day 1 when today is 3, policy off gives
// the plain claim here, while policy on gives false here and true in IsCanWatchAds.
bool DailyRewardItem::IsCanClaim() const {
    return hasConfig_ && _dailyRewardData && (_isCurrentDay || !IsAdsPolicy()) &&
           !_dailyRewardData->isClaimed && !_isNextDay;
}

bool DailyRewardItem::IsCanWatchAds() const {
    return !_isCurrentDay && IsAdsPolicy() && _dailyRewardData && !_dailyRewardData->isClaimed && !_isNextDay;
}

void DailyRewardItem::DrawVisuals() {
    Show(iconCheckClaimed, _dailyRewardData && _dailyRewardData->isClaimed);
    Show(focusTomorrow, _dailyRewardData && (_isNextDay || IsCanClaim()));
    Show(buttonClaim, IsCanClaim());
    Show(buttonClaimAds, IsCanWatchAds());
}

// The changed day is ignored on purpose: when the current day moves, cards other than the changed
// one get new flags too.
void DailyRewardItem::OnDailyDataChange(int32_t) {
    if (!hasConfig_) return;
    UserDailyRewardDatas* data = UserDailyRewardDatas::Instance();
    if (!data) return;
    _dailyRewardData = data->GetData(dayIndex);
    _isCurrentDay = dayIndex == data->currentDayIndex;
    _isNextDay = dayIndex == data->currentDayIndex + 1;
    DrawVisuals();
}

void DailyRewardItem::B_ClickClaim() {
    // The second test is needed because B_WatchAds ends here after the ad; with IsCanClaim alone,
    // a missed day under the ad policy would be dropped.
    if (!IsCanClaim() && !IsCanWatchAds()) return;
    PlayClick();
    DailyRewardHandler::ClaimDay(dayIndex);
}

void DailyRewardItem::B_WatchAds() {
    PlayClick();
    // The ad can finish after the card is gone, so the callback holds a Ref and tests it before
    // use.
    engine::Ref<DailyRewardItem> self(this);
    costAds.Use(kWhere, [self](bool paid) {
        if (self && paid) self->B_ClickClaim();
    });
}

// ---------------------------------------------------------------- dialog

DailyRewardDialog* DailyRewardDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    DailyRewardDialog* dialog = manager ? manager->OnShowDialog<DailyRewardDialog>(kPath) : nullptr;
    // The dialog is returned even if this call closes it for lack of data, so a non-null result
    // does not prove it is open.
    if (dialog) dialog->ParseData();
    return dialog;
}

void DailyRewardDialog::ParseData() {
    UserDailyRewardDatas* data = UserDailyRewardDatas::Instance();
    auto configs = DailyRewardConfigs::Instance();
    if (!data || !configs || configs->dailyReward.empty()) {
        if (configs && configs->dailyReward.empty())
            engine::Log::Error(std::string(DailyRewardConfigs::PATH) +
                               ": a calendar of no days; the daily login stays closed");
        ClickCloseDialog();
        return;
    }
    const std::size_t days = configs->dailyReward.size();
    engine::GameObject* parent = rewardContent ? rewardContent->gameObject() : gameObject();
    // Cards are only added, so reopening reuses them; the fill below checks both sizes because
    // MakeRow can fail.
    while (dailyRewardItems.size() < days) {
        DailyRewardItem* card = progression::MakeRow(dailyRewardPf, parent);
        if (!card) break;
        dailyRewardItems.emplace_back(card);
    }
    const auto* saved = data->dailyRewardDatas ? &*data->dailyRewardDatas : nullptr;
    for (std::size_t i = 0; i < days && i < dailyRewardItems.size(); ++i) {
        // With 7 days and 3 saved entries, cards 3 to 6 get null and cannot be claimed.
        const DailyRewardData* entry = saved && i < saved->size() ? (*saved)[i].get() : nullptr;
        if (dailyRewardItems[i])
            dailyRewardItems[i]->ParseData(entry, &configs->dailyReward[i], static_cast<int32_t>(i),
                                           data->currentDayIndex);
    }
    // On day 2 the frame goes to card 3; on the last of 7 days the result is 7, past the end, and
    // the frame is hidden. An index of -1 wraps round to card 0.
    const std::size_t tomorrow = static_cast<std::size_t>(data->currentDayIndex) + 1;
    const bool showTomorrow = tomorrow < dailyRewardItems.size() && dailyRewardItems[tomorrow];
    Show(tomorrowFocusRect, showTomorrow);
    if (showTomorrow && tomorrowFocusRect) {
        tomorrowFocusRect->SetParent(dailyRewardItems[tomorrow]->transform(), false);
        tomorrowFocusRect->SetLocalScale(engine::Vector3::one);
        tomorrowFocusRect->SetLocalPosition(engine::Vector3::zero);
        tomorrowFocusRect->SetAsLastSibling();
    }
}

// ---------------------------------------------------------------- home icon

void DailyRewardIcon::OnEnable() {
    DailyRewardHandler::_cbOnDailyChangeDataCb.Add(this, [this](int32_t) { CheckNoti(); });
    if (auto* language = LanguageManager::Instance())
        language->OnLanguageReloaded.Add(this, [this] { OnLanguageReloaded(); });
    OnLanguageReloaded();
}

void DailyRewardIcon::OnDisable() {
    DailyRewardHandler::_cbOnDailyChangeDataCb.Remove(this);
}

void DailyRewardIcon::Start() {
    // Before the load this check is skipped; the event raised by Install's callback does it later.
    if (DailyRewardReadiness::IsLoadDone()) CheckNoti();
}

void DailyRewardIcon::CheckNoti() {
    BaseButton::CheckNoti();
    ShowNoti(DailyRewardHandler::IsCanClaim());
}

void DailyRewardIcon::ClickButton() {
    BaseButton::ClickButton();
    DailyRewardDialog::ShowDialog();
    GameManager::OnButtonClicked.Invoke("Popup_DailyLogin");
}

void DailyRewardIcon::OnLanguageReloaded() {
    Write(txtLabel, LanguageManager::GetString("DAILYREWARD_TITLE", LanguageCategory::Feature));
}
