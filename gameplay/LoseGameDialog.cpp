/*
 * Runs the dialogs that follow a lost level. In the normal and daily dialogs a successful payment
 * goes through OnUseBoosting and OnClickButtonContinue, which set isRetry and close the dialog;
 * the effect itself waits for OnCompleteHide, where the virtual OnLogicWhenHide revives the match
 * or, in the daily dialog, replays it. Declining leaves isRetry false, so hiding has no further
 * effect. The normal decline goes through EndLevelLost to the try-again dialog, which replays the
 * level once a life is available or leads home.
 */
#include "gameplay/LoseGameDialog.h"

#include "data/LogGameAnalyticsSeam.h"
#include "data/UserBoosters.h"
#include "data/UserLevelDatas.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/EndGameHandler.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLiveRules.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

namespace {
// Hides by scale and leaves the object active, so GrowLater can bring it back with a tween.
void Shrink(const engine::Ref<engine::Transform>& target) {
    if (target) target->SetLocalScale({0, 0, 0});
}
// Full size comes 2.2 seconds after the call: a delay of 2.0, then 0.2 of growth.
void GrowLater(const engine::Ref<engine::Transform>& target) {
    if (target) engine::DOScale(target.Get(), 1.0f, 0.2f).SetDelay(2.0f);
}
// The ad is paid by the publisher unless a skip-ads ticket covers it.
std::string Sink(const CostConfig& paid) {
    // Whatever is not an ad comes out of the player's own goods, so the wallet is looked up for
    // ads alone.
    if (paid.type != CostType::ADS) return "Own";
    BoosterCommodity* tickets = nullptr;
    const UserBoosters* wallet = UserBoosters::Instance();
    const bool holdsTicket = wallet &&
                             wallet->TryGetBoosterCommodityByType(BoosterType::SkipadsTicket, tickets) &&
                             tickets && tickets->GetValue() > 0;
    return holdsTicket ? "Own" : "Monetize";
}
void LogAnalytics(const char* name) {
    LogGameAnalyticsSeam::LogEvent(name);
}
// Ties a button to a dialog's method. A button that is not assigned is skipped, and the listener
// tests its reference to the dialog before the call instead of holding a bare pointer.
template <class T>
void Bind(engine::Behaviour* owner, const engine::Ref<engine::Button>& button, T* dialog,
          void (T::*click)()) {
    if (!button) return;
    engine::Ref<T> self(dialog);
    button->onClick.AddListener(owner, [self, click] {
        if (self) (self.Get()->*click)();
    });
}
}  // namespace

// ---------------------------------------------------------------- normal loss

void LoseGameDialog::OnLoseGame(EndGameStatus) {
    ShowDialog();
}

void LoseGameDialog::ShowDialog() {
    if (GameManager* manager = GameManager::Instance()) manager->OnShowDialog<LoseGameDialog>(kPath);
}

void LoseGameDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, _btnBooster, this, &LoseGameDialog::ClickUseBooster);
    Bind(this, _btnAds, this, &LoseGameDialog::ClickWatchAds);
    // ClickReject is virtual and a member pointer keeps that, so the daily dialog, which inherits
    // this Awake, gets its own ClickReject from the same line.
    Bind(this, _btnReject, this, &LoseGameDialog::ClickReject);
}

void LoseGameDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // Runs on each show and is virtual: the daily dialog adds its timer and labels here.
    ParseData();
}

std::string LoseGameDialog::LabelTerm() const {
    return LanguageManager::GetString("DES_CONTINUE", LanguageCategory::Common);
}

void LoseGameDialog::ParseData() {
    if (txtBooster) txtBooster->SetText(LabelTerm() + "<br>" + cost().GetCost());
    if (txtAds) txtAds->SetText(LabelTerm() + "<br>" + costAds().GetCost());
    Shrink(btClose);
    // Cleared for a dialog that is shown again; a flag left from an earlier payment would grant a
    // revive after a decline.
    isRetry = false;
}

void LoseGameDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    GrowLater(btClose);
}

void LoseGameDialog::ClickUseBooster() {
    const CostConfig price = cost();
    // A short wallet leads to the shop and leaves this dialog open, so the player can still choose
    // another way.
    if (!price.IsCanUse()) {
        if (openShop)
            openShop();
        else
            engine::Log::Info("Not enough coins for the revive; no shop to open");
        return;
    }
    engine::Ref<LoseGameDialog> self(this);
    // The result arrives through a callback, so the dialog is reached by a checked reference. On
    // failure nothing changes and the dialog stays.
    price.Use(kWhere, [self](bool success) {
        if (success && self) self->OnUseBoosting(cost());
    });
}

void LoseGameDialog::ClickWatchAds() {
    engine::Ref<LoseGameDialog> self(this);
    costAds().Use(kWhere, [self](bool success) {
        if (success && self) self->OnUseBoosting(costAds());
    });
}

// Reports what was paid before closing. The cost is passed in, so coins and ads share this path
// and differ just in the reported name and sink.
void LoseGameDialog::OnUseBoosting(const CostConfig& paid) {
    if (CoreGameManager* core = CoreGameManager::Instance())
        core->InformUseBoosting(paid.GetCostNameNoLanguage(), "Revive", Sink(paid));
    OnClickButtonContinue(true);
}

void LoseGameDialog::OnClickButtonContinue(bool isSuccess) {
    if (!isSuccess) return;
    // Must be set before the close, since ClickCloseDialog reads it for the analytics event and
    // OnLogicWhenHide reads it again once the dialog is hidden.
    isRetry = true;
    ClickCloseDialog();
}

void LoseGameDialog::ClickCloseDialog() {
    if (isRetry) LogAnalytics("Revise_Game");
    BaseDialog::ClickCloseDialog();
}

void LoseGameDialog::OnCompleteHide() {
    OnLogicWhenHide();
    BaseDialog::OnCompleteHide();
}

// Applies the paid revive: the match is revived first, then a parking slot is unlocked if possible
// and the passengers are sorted. Without the flag the dialog was declined and the match stays as
// it is.
void LoseGameDialog::OnLogicWhenHide() {
    if (!isRetry) return;
    CoreGameManager* core = CoreGameManager::Instance();
    if (!core) return;
    core->OnRevive();
    if (core->ParkingLotManager) core->ParkingLotManager->UnlockFirstParkingSlotIfCan();
    if (core->PassengerManager) core->PassengerManager->SortPassenger(3);
}

// The life is charged before the match is closed and the next dialog opened. The steps do not
// depend on each other: a missing handler or manager skips its own step alone.
void LoseGameDialog::EndLevelLost(const std::string& where) {
    LevelLiveRules::OnNormalLoss(where);
    if (EndGameHandler* handler = EndGameHandler::Instance())
        handler->InformEndgame(LevelType::NORMAL, EndGameStatus::FULL_PARKINGLOT);
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<LoseLiveDialog>(LoseLiveDialog::kPath);
}

void LoseGameDialog::ClickReject() {
    EndLevelLost(LevelLiveRules::kWhereLost);
    BaseDialog::ClickCloseDialog();
}

void LoseGameDialog::Button_BackToHome() {
    if (JoinGameManager* launcher = JoinGameManager::Instance()) launcher->JoinHome(nullptr);
    BaseDialog::ClickCloseDialog();
}

// ---------------------------------------------------------------- daily loss

void LoseGameDailyDialog::ParseData() {
    // The base call comes first because it resets isRetry, shrinks the close button and writes the
    // "continue" labels, which the replay labels below then replace.
    LoseGameDialog::ParseData();
    const double sinceMidnight = (engine::Clock::Now() - engine::Clock::LocalMidnight()).TotalSeconds();
    // Seconds left until local midnight: at 18:00, 64800 have passed, so 21600 remain and the text
    // starts near 06:00:00.
    timer = 86400 - sinceMidnight;
    // Update stops at zero or below, so such a result becomes a full day to keep the countdown
    // running.
    if (timer <= 0) timer = 86400;
    const std::string replay = LanguageManager::GetString("GAMES_REPLAY", LanguageCategory::Games);
    if (txtBooster) txtBooster->SetText(replay + "<br>" + cost().GetCost());
    if (txtAds) txtAds->SetText(replay + "<br>" + costAds().GetCost());
}

void LoseGameDailyDialog::Update() {
    if (timer <= 0) return;
    timer -= engine::Time::deltaTime();
    // The last step can take the timer below zero; the text then shows zero, and the next frame
    // returns early.
    const double left = std::max(0.0, timer);
    const std::string text = left > 86400 ? GameUtils::ConvertFloatToDay(left, "hh':'mm':'ss")
                                          : GameUtils::ConvertFloatToTime(left, "hh':'mm':'ss");
    if (txtRemainTime)
        txtRemainTime->SetText(
            LanguageManager::GetStringFormat("DES_RESET_IN", LanguageCategory::Common, text));
}

// Replaces the revive without calling the base version: a paid daily loss starts the board over.
void LoseGameDailyDialog::OnLogicWhenHide() {
    if (!isRetry) return;
    if (CoreGameManager* core = CoreGameManager::Instance()) core->ReplayGame();
}

// Goes home without EndLevelLost, so this path charges no life and opens no try-again dialog.
void LoseGameDailyDialog::ClickReject() {
    Button_BackToHome();
}

// ---------------------------------------------------------------- try again

void LoseLiveDialog::Awake() {
    BaseDialog::Awake();
    Bind(this, _btnTryAgain, this, &LoseLiveDialog::ClickTryAgain);
    Bind(this, _btnHome, this, &LoseLiveDialog::ClickHome);
}

void LoseLiveDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    Shrink(btClose);
    if (txtLevel)
        txtLevel->SetText(LanguageManager::GetStringFormat("DES_LEVEL_FM", LanguageCategory::Common,
                                                           std::to_string(UserLevelDatas::ShownLevel())));
}

void LoseLiveDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // When the configuration offers no way home at this level, the close button keeps the zero
    // scale set in OnShow.
    if (CRemoteConfigManager::OffersWayHome(UserLevelDatas::ShownLevel())) GrowLater(btClose);
}

void LoseLiveDialog::ClickTryAgain() {
    LogAnalytics("Try_Again");
    // The lost level took a life; with none left the replay waits for a bought one, and this
    // dialog stays for the way home.
    engine::Ref<LoseLiveDialog> self(this);
    LevelLiveRules::StartOrOfferRefill([self] {
        // The dialog closes before the replay starts. The replay is outside the reference test, so
        // it runs even if the dialog has gone in the meantime.
        if (self) self->ClickCloseDialog();
        if (CoreGameManager* core = CoreGameManager::Instance()) core->ReplayGame();
    });
}

void LoseLiveDialog::ClickHome() {
    if (JoinGameManager* launcher = JoinGameManager::Instance()) launcher->JoinHome(nullptr);
    ClickCloseDialog();
}
