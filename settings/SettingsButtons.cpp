/*
 * Turns taps on the menu icons into dialogs, links and a way home, and keeps the icons' labels,
 * dots and visibility up to date. A tap arrives in ClickButton, which runs BaseButton's handling
 * before the icon's own action. Icons that follow outside state subscribe when enabled and
 * unsubscribe when disabled, using themselves as the key. The handlers behind the options icon's
 * dot ignore what the event carries and ask the data classes again.
 */
#include "settings/SettingsButtons.h"

#include "data/FeatureConfigs.h"
#include "data/HomeSceneSignals.h"
#include "data/UserAchievementDatas.h"
#include "data/UserLevelDatas.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLiveRules.h"
#include "gameplay/LevelLoader.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/TextFormat.h"
#include "platform/services/DeviceServices.h"
#include "platform/storage/Settings.h"
#include "settings/SettingsDialogs.h"
#include "shell/GameDefine.h"
#include "shell/GameManager.h"
#include "shell/InAppReview.h"
#include "shell/InAppUpdate.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {

// Serves both options dialogs, since the in-game one derives from OptionsDialog and ParseData is
// virtual. With no manager, or when no dialog comes back, nothing is placed.
void OpenOptions(const char* path, BaseButton* icon) {
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<OptionsDialog>(path) : nullptr;
    // A transform that is not a RectTransform casts to null; ParseData then returns and leaves the
    // panel where it is.
    if (dialog) dialog->ParseData(dynamic_cast<engine::RectTransform*>(icon->transform()));
}

}  // namespace

void SettingsIcon::ClickButton() {
    BaseButton::ClickButton();
    SettingsDialog::ShowSettings();
}

void SettingsIcon::OnEnable() {
    auto* language = LanguageManager::Instance();
    if (!language) return;
    engine::Ref<SettingsIcon> self(this);
    // Removing first keeps one entry per icon if it is enabled again. The Ref in the lambda turns
    // a call after the icon is gone into a no-op.
    language->OnLanguageReloaded.Remove(this);
    language->OnLanguageReloaded.Add(this, [self] {
        if (self) self->OnLanguageReloaded();
    });
}

void SettingsIcon::OnDisable() {
    if (auto* language = LanguageManager::Instance()) language->OnLanguageReloaded.Remove(this);
}

void SettingsIcon::OnLanguageReloaded() {
    if (txtLabel) txtLabel->SetText(LanguageManager::GetString("SETTINGS_TITLE", LanguageCategory::Feature));
}

void HomeInGameSettingIcon::Awake() {
    SettingsIcon::Awake();
    if (!btnHome) return;
    engine::Ref<HomeInGameSettingIcon> self(this);
    btnHome->onClick.AddListener(this, [self] {
        if (self) self->ButtonHome();
    });
}

// The limit itself counts as shown: with a remote value of 5, level 4 hides the icon and level 5
// shows it.
void HomeInGameSettingIcon::OnEnable() {
    // No language follow-up here, unlike the home screen's icon.
    gameObject()->SetActive(UserLevelDatas::ShownLevel() >= CRemoteConfigManager::ShowButtonPause());
}

void HomeInGameSettingIcon::ButtonHome() {
    const LevelLoader* loader = LevelLoader::Instance();
    // With no loader, the event is named as for a normal level.
    const ::LevelType type = loader ? loader->TrueLevelType : ::LevelType::NORMAL;
    GameManager::OnButtonClicked.Invoke(
        engine::FormatText("BackHome_Game_{0}", {std::string(engine::EnumName(type))}));
    // The give-up is settled before JoinHome starts the way out of the level.
    LevelLiveRules::OnNormalLoss(LevelLiveRules::kWhereGiveUp);
    if (auto* join = JoinGameManager::Instance()) join->JoinHome();
}

void OptionsDialogIcon::ClickButton() {
    BaseButton::ClickButton();
    OpenOptions(OptionsDialog::kPath, this);
}

void OptionsDialogIcon::OnEnable() {
    engine::Ref<OptionsDialogIcon> self(this);
    DailyRewardHandler::_cbOnDailyChangeDataCb.Remove(this);
    DailyRewardHandler::_cbOnDailyChangeDataCb.Add(this, [self](int32_t day) {
        if (self) self->OnDailyRewardCallback(day);
    });
    UserAchievementDatas::onChangeAchivementCallback.Remove(this);
    UserAchievementDatas::onChangeAchivementCallback.Add(this, [self](AchievementData* achievement) {
        if (self) self->OnChangeAchievementCallback(achievement);
    });
    HomeSceneSignals::onSceneInitCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Add(this, [self] {
        if (self) self->LoadDataDone();
    });
}

void OptionsDialogIcon::OnDisable() {
    DailyRewardHandler::_cbOnDailyChangeDataCb.Remove(this);
    UserAchievementDatas::onChangeAchivementCallback.Remove(this);
    HomeSceneSignals::onSceneInitCallback.Remove(this);
}

void OptionsDialogIcon::OnChangeAchievementCallback(AchievementData*) {
    CheckNoti();
}

void OptionsDialogIcon::OnDailyRewardCallback(int) {
    CheckNoti();
}

// One claimable achievement is enough, and the daily reward is then not asked. Without achievement
// data the daily reward alone decides.
bool OptionsDialogIcon::IsShowNoti() {
    const UserAchievementDatas* achievements = UserAchievementDatas::Instance();
    if (achievements && achievements->IsCanClaim()) return true;
    return DailyRewardHandler::IsCanClaim();
}

// Calls BaseButton's click, not the parent icon's, which would open the plain options dialog as
// well.
void OptionInGameIcon::ClickButton() {
    BaseButton::ClickButton();
    if (CRemoteConfigManager::OffersWayHome(UserLevelDatas::ShownLevel()))
        OpenOptions(OptionsInGameDialog::kPath, this);
    else
        SettingsDialog::ShowSettings();
}

// Opens the same link as DiscordButton but leaves the stored key alone, so using it does not hide
// that button.
void AboutButton::ClickButton() {
    BaseButton::ClickButton();
    engine::DeviceServices::Current().OpenUrl(GameDefine::DISCORD_LINK());
}

// A key that was never stored reads as 0, so a new player sees the button with its dot.
void DiscordButton::ApplyRule() {
    const bool show = engine::Settings::Shared().GetInt(kKey, 0) != 1;
    gameObject()->SetActive(show);
    ShowNoti(show);
}

void DiscordButton::ClickButton() {
    BaseButton::ClickButton();
    // Stored before the link opens, so the use is already recorded when the player is sent out of
    // the game; ApplyRule then reads it back and hides the button.
    engine::Settings::Shared().SetInt(kKey, 1);
    engine::DeviceServices::Current().OpenUrl(GameDefine::DISCORD_LINK());
    ApplyRule();
}

void AppUpdateButton::OnEnable() {
    engine::Ref<AppUpdateButton> self(this);
    InAppUpdate::onNewAppCallback.Remove(this);
    InAppUpdate::onNewAppCallback.Add(this, [self](bool newApp) {
        if (self) self->OnAppUpdateCallback(newApp);
    });
}

void AppUpdateButton::OnDisable() {
    InAppUpdate::onNewAppCallback.Remove(this);
}

// Keeps the last answer in isNewApp; a later false also clears the dot.
void AppUpdateButton::OnAppUpdateCallback(bool newApp) {
    isNewApp = newApp;
    ShowNoti(newApp);
}

void RatingButton::ClickButton() {
    BaseButton::ClickButton();
    if (auto* review = InAppReview::Instance()) review->LinkToStore();
}

void ViewLogSettingIcon::OnClickShow() {
    if (auto* manager = GameManager::Instance())
        manager->OnShowDialog<BaseDialog>("Dialogs/Test_LogHistoryDialog");
}
