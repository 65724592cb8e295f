/*
 * Drives the star event's dialogs: ShowDialog asks GameManager for a screen and hands it data
 * through ParseData, after which timers, tweens and button callbacks carry it on. In the star
 * dialog that call fans out to the ticket timer and both tabs, which read their figures from the
 * same EventStarAction. The win dialog sets its parts to a starting state first and then chains
 * their tweens into one sequence. The lose dialog runs a countdown that ends in GiveUp or
 * Continued, and both stop it first.
 */
#include "events/star/EventStarDialogs.h"

#include <cmath>

#include "events/common/UiBind.h"
#include "gameplay/JoinGameData.h"
#include "gameplay/JoinGameManager.h"
#include "home/RewardStepLayout.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/MessageBox.h"
#include "shell/SoundManager.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

void ClickSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
void Play(const char* clip) {
    if (auto* sound = SoundManager::Instance()) sound->Play(clip);
}
// Gives null both for missing event data and for an event whose action is not a star action, so
// one null test covers the two cases.
EventStarAction* ActionOf(UserEventData* data) {
    return data ? dynamic_cast<EventStarAction*>(data->EventAction()) : nullptr;
}
engine::Vector3 Scale(float s) {
    return engine::Vector3(s, s, s);
}
GameManager* Dialogs() {
    return GameManager::Instance();
}

}  // namespace

// ---------------------------------------------------------------- ticket widgets

void BoosterTimerUI::ParseData(int resetValue, float timeWaiting, std::function<void()> whenTimeEnd,
                               bool twoUnits, bool resetWhenNotEndTime, const std::string& textPrefix) {
    timeResetValue = resetValue;
    callbackWhenTimeEnd = std::move(whenTimeEnd);
    time2Digit = twoUnits;
    isResetWhenNotEndTime = resetWhenNotEndTime;
    prefix = textPrefix;
    timer = timeWaiting;
    // The text shows only for a wait that is under way: with a reset value of 600, a wait of 599
    // is shown, while 0 and a full 600 are hidden. A hidden timer still counts down in Update.
    ShowText(timeWaiting > 0 && timeWaiting < static_cast<float>(timeResetValue));
    if (boosterType == -1) return;
    engine::Ref<BoosterTimerUI> self(this);
    // Removing first keeps one subscription per widget when ParseData is called again; the
    // widget's address is the key.
    UserBoosters::callbackBoosters.Remove(this);
    UserBoosters::callbackBoosters.Add(this, [self](BoosterCommodity item) {
        if (self) self->OnChangeBoosters(item);
    });
}

void BoosterTimerUI::ShowText(bool on) {
    Show(txtTimer, on);
}

void BoosterTimerUI::OnDisable() {
    // ParseData is what subscribes, so after a disable the timer does not react to item changes
    // until ParseData runs again.
    UserBoosters::callbackBoosters.Remove(this);
}

void BoosterTimerUI::OnChangeBoosters(const BoosterCommodity& item) {
    if (static_cast<int>(item.type) != boosterType) return;
    // The limit is 1 rather than 0, so a change in the last second also restarts the wait: with a
    // reset value of 600, a change at 0.5 sets the timer to 600 and the end callback does not run
    // for that round.
    if (isResetWhenNotEndTime || timer < 1) ResetTimer();
}

void BoosterTimerUI::Update() {
    if (timer <= 0) return;
    timer -= engine::Time::deltaTime();
    if (timer < 0) {
        // Zero and hide before the callback, since the callback may restart the timer or show the
        // text, and doing this afterwards would undo it.
        timer = 0;
        ShowText(false);
        if (callbackWhenTimeEnd) callbackWhenTimeEnd();
    }
    if (!txtTimer) return;
    // One second is added so that the last second does not read as zero: 0.4 left is formatted as
    // 1.4. If the callback restarted the timer, the new value is written here.
    const double shown = static_cast<double>(timer) + 1.0;
    std::string time;
    if (time2Digit)
        time = GameUtils::ConvertFloatToTimeLargestTwoUnit(shown);
    else
        time = GameUtils::ConvertFloatToTime(shown, shown > 86400 ? "d\\d':'h\\h':'m\\m" : "hh':'mm':'ss");
    txtTimer->SetText(prefix + " " + time);
}

void TicketCurrencyUI::OnChangeBoosters(const BoosterCommodity* changed) {
    // Both the incoming item and the one this widget holds must be star tickets; other wallet
    // changes leave the counter as it is.
    if (!changed || changed->type != BoosterType::STAR_TICKET || booster.type != BoosterType::STAR_TICKET)
        return;
    booster = *changed;
    if (txtValue)
        txtValue->SetText(std::to_string(static_cast<int64_t>(changed->value)) + "/" +
                          std::to_string(EventStarAction::MAX_TICKET));
}

void TicketCurrencyUI::ClickBooster() {
    ClickSound();
}

// ---------------------------------------------------------------- entry tab

void EventStarEntryTab::Awake() {
    // The join and rewards buttons are bound by EventStarDialogs::Awake instead, because their
    // handlers belong to the dialog.
    eventsui::Bind(btnRules, this, &EventStarEntryTab::Buton_ShowRules);
}

void EventStarEntryTab::ParseData(UserEventData* data, double totalTimeRemain) {
    eventData = data;
    rewardSteps = data ? data->rewardDatas.get() : nullptr;
    // In other states the text keeps its last value, which is the header's default until one of
    // these two states has been seen.
    if (data && data->state == EventState::WAITING)
        tmpTimerFormat = LanguageManager::GetString("DES_START_IN", LanguageCategory::Common);
    else if (data && data->state == EventState::STARTING)
        tmpTimerFormat = LanguageManager::GetString("DES_END_IN", LanguageCategory::Common);
    eventTimerLeft = totalTimeRemain;
    if (normalPackage) normalPackage->ParseData(totalTimeRemain);
    if (specialPackage) specialPackage->ParseData(totalTimeRemain);
    auto configs = EventStarConfigs::Instance();
    if (imgLogo && configs) imgLogo->SetSprite(configs->sprIcon);
    if (const RewardConfig* next = data ? data->GetNextReward() : nullptr; next && imgNextReward)
        imgNextReward->SetSprite(next->GetSpriteIconReward());
    if (imgProgress) {
        // Fill is the ladder's current value over its goal, capped at 1: 30 of 40 gives 0.75 and
        // 50 of 40 gives 1. Without a ladder it is 0 over 1, an empty bar, and a goal of 0 skips
        // the division.
        const double goal = rewardSteps ? static_cast<double>(rewardSteps->GoalValue()) : 1.0;
        const double value = rewardSteps ? static_cast<double>(rewardSteps->currentValue) : 0.0;
        imgProgress->SetFillAmount(goal > 0 ? static_cast<float>(std::min(1.0, value / goal)) : 0.0f);
    }
    EventStarAction* action = ActionOf(data);
    if (txtTotalPoints) txtTotalPoints->SetText(std::to_string(action ? action->GetTotalPoint() : 0));
    // Event time alone decides here; whether the action allows a game is tested on the press, in
    // Button_JoinGame.
    Show(btnJoin, eventTimerLeft > 0);
}

void EventStarEntryTab::Update() {
    eventTimerLeft = std::max(0.0, eventTimerLeft - engine::Time::deltaTime());
    if (txtTime)
        txtTime->SetText(tmpTimerFormat + " " + GameUtils::ConvertFloatToTimeLargestTwoUnit(eventTimerLeft));
}

void EventStarEntryTab::Buton_ShowRules() {
    ClickSound();
    if (GameManager* manager = Dialogs()) manager->OnShowDialog<EventRuleDialogs>(EventRuleDialogs::kPath);
}

// ---------------------------------------------------------------- rankings tab

void EventStarRankingsTab::ParseData(UserEventData* data, double totalTimeRemain) {
    if (rankingTabBase && !rankingTabBase->IsInittialized()) rankingTabBase->Init();
    EventRankingsTab::ParseData(data, totalTimeRemain);
    // Set ahead of ChangeTab, so that a board load it triggers finds the action.
    starAction = ActionOf(data);
    if (rankingTabBase) rankingTabBase->ChangeTab(0);
}

void EventStarRankingsTab::OnChangeTab(int index) {
    if (!rankingTabBase) return;
    // Detaching comes first: when another tab is selected the inner strip stops calling back, and
    // returning to this one does not add a second listener.
    rankingTabBase->changeTabEvent.RemoveListener(this);
    if (index != tabIndex) return;
    // A negative index means no board is current, and board 0 is loaded in its place. The load is
    // started by hand because the listener is added after it and hears later changes only.
    StartCoroutine(
        DelayLoadingBoard(rankingTabBase->TabCurrentIndex() < 0 ? 0 : rankingTabBase->TabCurrentIndex()));
    engine::Ref<EventStarRankingsTab> self(this);
    rankingTabBase->changeTabEvent.AddListener(this, [self](int board) {
        if (self) self->OnChangeMiniTab(board);
    });
}

void EventStarRankingsTab::OnChangeMiniTab(int boardIndex) {
    StartCoroutine(DelayLoadingBoard(boardIndex));
}

engine::Routine EventStarRankingsTab::DelayLoadingBoard(int boardIndex) {
    // Waits out the frame before reading points. EventStarDialogs::ParseData switches tabs before
    // it passes the data on, so an immediate read could still see the previous action or none.
    co_await engine::WaitForEndOfFrame();
    const int64_t total = starAction ? starAction->GetTotalPoint() : 0;
    // Board 1 takes the best round; board 0 and the global board, which answers to every other
    // index, take the total.
    if (boardIndex == 1) {
        if (bestGroundBoard) bestGroundBoard->ParseData(starAction ? starAction->GetPointBestRound() : 0);
    } else if (boardIndex == 0) {
        if (totalStarsBoard) totalStarsBoard->ParseData(total);
    } else if (globalBoard) {
        globalBoard->ParseData(total);
    }
}

// ---------------------------------------------------------------- star dialog

EventStarDialogs* EventStarDialogs::ShowDialog(UserEventData* data) {
    // The result is null when there is no GameManager or it gives no dialog, so callers must test
    // it.
    GameManager* manager = Dialogs();
    auto* dialog = manager ? manager->OnShowDialog<EventStarDialogs>(kPath) : nullptr;
    if (dialog) dialog->ParseData(data);
    return dialog;
}

void EventStarDialogs::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnClose, static_cast<BaseDialog*>(this), &BaseDialog::ClickCloseDialog);
    if (entryTab) {
        eventsui::Bind(entryTab->btnJoin, this, &EventStarDialogs::Button_JoinGame);
        eventsui::Bind(entryTab->btnRewards, this, &EventStarDialogs::ClickViewReward);
    }
}

EventStarAction* EventStarDialogs::StarAction() const {
    return ActionOf(eventData);
}

double EventStarDialogs::TotalTimeRemain() const {
    return eventData ? eventData->GetTotalSecondTimeRemain() : 0;
}

double EventStarDialogs::TimerAddTicketRemain() const {
    EventStarAction* action = StarAction();
    return action ? action->timerAddTicketRemain : 0;
}

bool EventStarDialogs::IsCanJoinGame() const {
    EventStarAction* action = StarAction();
    return action && action->IsCanJoinGame();
}

void EventStarDialogs::ParseData(UserEventData* data) {
    if (!data) return;
    eventData = data;
    if (tabBase) {
        if (!tabBase->IsInittialized()) tabBase->Init();
        engine::Ref<EventStarDialogs> self(this);
        // The listener goes in before ChangeTab(0) below, so that the first switch can reach the
        // rankings tab; removing the old one keeps a repeated ParseData from doubling it.
        tabBase->changeTabEvent.RemoveListener(this);
        tabBase->changeTabEvent.AddListener(this, [self](int index) {
            if (self) self->OnChangeTab(index);
        });
    }
    if (ticketTimerUI) {
        engine::Ref<EventStarDialogs> self(this);
        // Starts from the ticket wait still left and restarts from the full interval. The false
        // flag keeps a ticket change in mid-countdown from starting the wait over.
        ticketTimerUI->ParseData(
            EventStarAction::TIME_INTERVEL_ADD_TICKET, static_cast<float>(TimerAddTicketRemain()),
            [self] {
                if (self) self->OnEndTimeAddTicket();
            },
            true, false, "");
    }
    if (tabBase) tabBase->ChangeTab(0);
    // One reading goes to both tabs, so they count from the same remaining time.
    const double remain = TotalTimeRemain();
    if (entryTab) entryTab->ParseData(data, remain);
    if (rankingsTab) rankingsTab->ParseData(data, remain);
}

void EventStarDialogs::OnEndTimeAddTicket() {
    EventStarAction* action = StarAction();
    if (!action) return;
    // The timer already stands at 0 when this runs, so a change reported for the item it follows
    // restarts it through OnChangeBoosters.
    action->AddTicket(1);
    // BoosterTimerUI::Update has just hidden the text. It comes back while there is room for more
    // tickets and stays hidden at the maximum.
    if (!action->IsMaxTicket() && ticketTimerUI) ticketTimerUI->ShowText(true);
}

void EventStarDialogs::OnChangeTab(int index) {
    if (rankingsTab) rankingsTab->OnChangeTab(index);
}

void EventStarDialogs::Button_JoinGame() {
    ClickSound();
    EventStarAction* action = StarAction();
    if (!eventData || !action) return;
    // A refused game is logged and leaves the dialog open.
    if (!action->IsCanJoinGame()) {
        engine::Log::Error("You Can not Join Game");
        return;
    }
    action->JoinGameEvent();
    ClickCloseDialog();
}

void EventStarDialogs::ClickViewReward() {
    ClickSound();
    GameManager* manager = Dialogs();
    auto* dialog =
        manager ? manager->OnShowDialog<EventStartRewardDialogs>(EventStartRewardDialogs::kPath) : nullptr;
    if (dialog && eventData) dialog->ParseData(eventData->rewardDatas.get());
}

// ---------------------------------------------------------------- reward ladder dialog

void EventStartRewardDialogs::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnClose, static_cast<BaseDialog*>(this), &BaseDialog::ClickCloseDialog);
}

void EventStartRewardDialogs::ParseData(RewardStepDatas* ladder) {
    if (!rewardStepLayout) return;
    rewardStepLayout->SetCallbackClaimReward([](const RewardStepConfig&) {});
    rewardStepLayout->ParseData(ladder);
}

void EventStartRewardDialogs::ClickMoveToReward() {
    ClickSound();
}

// ---------------------------------------------------------------- win dialog

void BallPointInfo::ParseData(EventStarValueModel& multiplier, const EventStarValueModel& bonus) {
    if (txtMultiplier) txtMultiplier->SetText("x" + std::to_string(multiplier.value));
    // A bonus of 0 means none: its text is hidden and DoShowAnim leaves its step out.
    isHaveBonus = bonus.value != 0;
    if (isHaveBonus && txtBonus) txtBonus->SetText("+" + std::to_string(bonus.value));
    Show(txtBonus, isHaveBonus);
    if (imgIcon) {
        imgIcon->SetSprite(multiplier.Icon());
        // Scales start at 0 so that DoShowAnim can grow the parts to 1; without this they would
        // already be at full size and show no growth.
        imgIcon->transform()->SetLocalScale(Scale(0));
    }
    if (txtMultiplier) txtMultiplier->transform()->SetLocalScale(Scale(0));
    if (txtBonus) txtBonus->transform()->SetLocalScale(Scale(0));
    // Only the width starts at 0, so the background opens sideways at full height.
    if (imgBackground) imgBackground->transform()->SetLocalScale(engine::Vector3(0, 1, 1));
}

engine::Sequence BallPointInfo::DoShowAnim() {
    engine::Sequence sequence = engine::DOTween::Sequence();
    if (imgIcon)
        sequence.Append(engine::DOScale(imgIcon->transform(), 1.0f, duration).SetEase(engine::Ease::Linear));
    sequence.AppendInterval(0.1f);
    if (imgBackground)
        sequence.Append(
            engine::DOScale(imgBackground->transform(), 1.0f, duration).SetEase(engine::Ease::InCirc));
    sequence.AppendInterval(0.1f);
    if (txtMultiplier)
        sequence.Append(
            engine::DOScale(txtMultiplier->transform(), 1.0f, duration).SetEase(engine::Ease::InElastic));
    if (isHaveBonus && txtBonus)
        sequence.Append(
            engine::DOScale(txtBonus->transform(), 1.0f, duration).SetEase(engine::Ease::InElastic));
    return sequence;
}

void EventStarTotalPointsAnim::Awake() {
    // The layout sizes are read once. DoAnim shrinks the boxes, so measuring again later could
    // take a shrunken size for the full one.
    if (sized) return;
    sized = true;
    if (totalBox) {
        wideSize = totalBox->sizeDelta();
        // The total box starts at 60 percent of its width: a box 500 wide begins at 300 and widens
        // when the bonus box opens.
        initialSize = engine::Vector2(wideSize.x * 0.6f, wideSize.y);
    }
    if (bonusBox) bonusSize = bonusBox->sizeDelta();
}

void EventStarTotalPointsAnim::ParseData(int64_t total, double bonusMultiplier) {
    totalPoint = total;
    multiplier = bonusMultiplier;
    // The cast drops the fraction: a total of 101 with a multiplier of 1.25 gives 126.25, stored
    // as 126.
    finalPoint = static_cast<int64_t>(bonusMultiplier * static_cast<double>(total));
    if (txtMultiplier) txtMultiplier->SetText(engine::FormatText("{0:0.00}", {bonusMultiplier}));
}

engine::Sequence EventStarTotalPointsAnim::DoAnim() {
    // Called by hand in case the engine has not run it yet, as the lines below need the sizes; a
    // second call returns at once.
    Awake();
    if (totalBox) totalBox->SetSizeDelta(initialSize);
    if (bonusBox) bonusBox->SetSizeDelta(engine::Vector2(0, bonusSize.y));
    shownPoint = 0;
    if (txtTotal) txtTotal->SetText("0");
    // Time grows with the points, so the counting speed is constant: at 0.005 seconds a point, 200
    // points take 1 second, and going on to 250 adds 0.25.
    firstSectionDuration = iconStarAnimTime * static_cast<float>(totalPoint);
    secondSectionDuration = iconStarAnimTime * static_cast<float>(finalPoint - totalPoint);
    engine::Ref<EventStarTotalPointsAnim> self(this);
    // Both count tweens share shownPoint through these two, so the second goes on from where the
    // first stopped. They hold a Ref, so a tween that outlives the widget reads 0 and writes
    // nothing.
    auto getter = [self] { return self ? self->shownPoint : int64_t{0}; };
    auto setter = [self](const int64_t& value) {
        if (!self) return;
        self->shownPoint = value;
        if (self->txtTotal) self->txtTotal->SetText(std::to_string(value));
    };
    engine::Sequence sequence = engine::DOTween::Sequence();
    if (totalBox) {
        totalBox->SetLocalScale(Scale(0));
        sequence.Append(engine::DOScale(totalBox.Get(), 1.0f, 0.2f).SetEase(engine::Ease::Linear));
    }
    sequence.AppendInterval(0.1f);
    sequence.Append(
        engine::DOTween::To(getter, setter, totalPoint, firstSectionDuration).SetEase(engine::Ease::Linear));
    sequence.AppendInterval(0.1f);
    if (totalBox)
        sequence.Append(engine::DOSizeDelta(totalBox.Get(), wideSize, 0.4f).SetEase(engine::Ease::Linear));
    // Join runs this beside the widening of the total box, so the two open together over 0.4
    // seconds.
    if (bonusBox)
        sequence.Join(engine::DOSizeDelta(bonusBox.Get(), bonusSize, 0.4f).SetEase(engine::Ease::Linear));
    sequence.AppendInterval(0.1f);
    sequence.Append(
        engine::DOTween::To(getter, setter, finalPoint, secondSectionDuration).SetEase(engine::Ease::Linear));
    return sequence;
}

EventStarEndWinDialog* EventStarEndWinDialog::ShowDialog(EventStarModel& model,
                                                         std::function<void()> onClose) {
    GameManager* manager = Dialogs();
    auto* dialog = manager ? manager->OnShowDialog<EventStarEndWinDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData(model, std::move(onClose));
    return dialog;
}

void EventStarEndWinDialog::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnBack, this, &EventStarEndWinDialog::ClickToContinue);
    // Makes one full turn per lightDecoDuration, without end. FastBeyond360 is needed because the
    // default mode does not rotate beyond 360 degrees and takes the shortest way, which for a full
    // turn is no movement.
    if (lightDeco)
        engine::DOLocalRotate(lightDeco.Get(), engine::Vector3(0, 0, -360), lightDecoDuration,
                              engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
}

void EventStarEndWinDialog::ParseData(EventStarModel& model, std::function<void()> onClose) {
    // Drops every handler on OnClosing, not just the one added here, so a callback from an earlier
    // call cannot run for this game.
    OnClosing.Clear();
    if (onClose) OnClosing.Add(engine::EventKey::Tag(this), std::move(onClose));
    if (imgLogo) imgLogo->SetSprite(model.LogoEvent());
    for (std::size_t i = 0; i < ballPoints.size(); ++i) {
        if (!ballPoints[i]) continue;
        // The game decides how many rows are used: with 5 rows and 3 multipliers, the rows at
        // index 3 and 4 are switched off. DoShowAnim reads that active state, so this loop must
        // come before it.
        const bool shown = i < model.ballMultipliers.size();
        ballPoints[i]->gameObject()->SetActive(shown);
        if (shown)
            ballPoints[i]->ParseData(model.ballMultipliers[i], i < model.ballBonuses.size()
                                                                   ? model.ballBonuses[i]
                                                                   : EventStarValueModel());
    }
    if (pointAnim) pointAnim->ParseData(model.TotalBallPoints(), model.BonusMultiplier());
    // Kept at scale 0 until the last step of the animation, after the points have been counted.
    if (btnBack) btnBack->transform()->SetLocalScale(Scale(0));
    DoShowAnim();
    if (JoinGameManager* launcher = JoinGameManager::Instance()) launcher->PreloadHomeScene(nullptr);
}

void EventStarEndWinDialog::DoShowAnim() {
    Play("spectator_applause_1");
    engine::Sequence sequence = engine::DOTween::Sequence();
    // Tracks the first active row rather than index 0, since that row may be missing. It is
    // appended and the others are joined to it, so the rows play together and the total waits for
    // the longest.
    bool first = true;
    for (auto& row : ballPoints) {
        if (!row || !row->gameObject()->activeSelf()) continue;
        if (first)
            sequence.Append(row->DoShowAnim());
        else
            sequence.Join(row->DoShowAnim());
        first = false;
    }
    if (pointAnim) sequence.Append(pointAnim->DoAnim());
    if (btnBack)
        sequence.Append(engine::DOScale(btnBack->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutQuad));
}

void EventStarEndWinDialog::ClickToContinue() {
    // Closing is handed to JoinHome as its callback, and the Ref covers a dialog that is gone by
    // then. With no launcher it closes at once.
    engine::Ref<EventStarEndWinDialog> self(this);
    auto close = [self] {
        if (self) self->ClickCloseDialog();
    };
    if (JoinGameManager* launcher = JoinGameManager::Instance())
        launcher->JoinHome(close);
    else
        close();
}

// ---------------------------------------------------------------- lose dialog

EventEndLoseDialog* EventEndLoseDialog::ShowDialog(JoinGameDataStarEvent* joinData, EventStarAction* action,
                                                   std::function<void(bool)> onContinue,
                                                   std::function<void()> onQuit) {
    GameManager* manager = Dialogs();
    auto* dialog = manager ? manager->OnShowDialog<EventEndLoseDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData(joinData, action, std::move(onContinue), std::move(onQuit));
    return dialog;
}

void EventEndLoseDialog::Awake() {
    BaseDialog::Awake();
    formatTimer = LanguageManager::GetString("DES_END_IN_FM", LanguageCategory::Common);
    // Both buttons share one handler, which tells the first press from the second by isConfirm.
    eventsui::Bind(btnGiveUp, this, &EventEndLoseDialog::Button_GiveUp);
    eventsui::Bind(btnGiveUpConfirm, this, &EventEndLoseDialog::Button_GiveUp);
    eventsui::Bind(btnPrice, this, &EventEndLoseDialog::Button_CostContinue);
    eventsui::Bind(btnWatchAds, this, &EventEndLoseDialog::Button_WatchAds);
}

void EventEndLoseDialog::ParseData(JoinGameDataStarEvent* joinData, EventStarAction* action,
                                   std::function<void(bool)> onContinue, std::function<void()> onQuit) {
    // Returning here leaves timerLeft alone, and it is 0 on a new dialog, so no countdown starts.
    if (!joinData || !action) return;
    Play("spectator_lose");
    joinGameData = joinData;
    costConfig = EventStarAction::GetCostContinue(joinData->continueTimes);
    timerLeft = EventStarAction::TIME_COUNT_DOWN_CONTINUE;
    onContinueCb = std::move(onContinue);
    onQuittingCb = std::move(onQuit);
    isConfirm = false;
    if (txtPrice)
        txtPrice->SetText(costConfig.GetCost() + " " +
                          LanguageManager::GetString("DES_CONTINUE", LanguageCategory::Common));
    Show(firstContent, true);
    Show(confirmContent, false);
    const int64_t points = action->model->TotalBallPointsWithBonusMulti();
    const std::string icon = GameUtils::GetTextMeshSpriteIcon("exp", 36);
    if (txtCurrentPoints) txtCurrentPoints->SetText(icon + " " + std::to_string(points));
    if (txtCurrentPointsConfirm) txtCurrentPointsConfirm->SetText(icon + " " + std::to_string(points));
    // Shows a quarter of the points, rounded down by integer division: 250 gives 62.
    if (txtQuittingPoints) txtQuittingPoints->SetText(icon + " " + std::to_string(points / 4));
    // These two swap places: with no continue used yet the ad button shows, and from the first one
    // on the give-up button does.
    Show(btnGiveUp, joinData->continueTimes > 0);
    Show(btnWatchAds, joinData->continueTimes == 0);
}

void EventEndLoseDialog::Update() {
    // Zero means no countdown: before ParseData, after time has run out, and once GiveUp or
    // Continued has settled the outcome.
    if (timerLeft <= 0) return;
    timerLeft -= engine::Time::deltaTime();
    if (timerLeft <= 0) {
        timerLeft = 0;
        // Running out of time skips the confirm step.
        GiveUp();
        return;
    }
    if (txtTimer)
        txtTimer->SetText(
            engine::FormatText(formatTimer, {GameUtils::ConvertFloatToTimeLargestTwoUnit(timerLeft + 1)}));
}

void EventEndLoseDialog::Button_GiveUp() {
    ClickSound();
    // The first press only swaps to the confirm view. The countdown keeps running there, so the
    // dialog still ends by itself if no second press comes.
    if (!isConfirm) {
        isConfirm = true;
        Show(firstContent, false);
        Show(confirmContent, true);
        return;
    }
    GiveUp();
}

void EventEndLoseDialog::GiveUp() {
    // Stops Update first, so that the time cannot run out and call this again while the home scene
    // loads.
    timerLeft = 0;
    if (onQuittingCb) onQuittingCb();
    JoinGameManager* launcher = JoinGameManager::Instance();
    engine::Ref<EventEndLoseDialog> self(this);
    // Last step of leaving, which may run well after the click. It looks the event record up at
    // that moment instead of holding a pointer, and closes the dialog only if it still exists.
    auto home = [self] {
        UserEventDatas* events = UserEventDatas::Instance();
        UserEventData* record =
            events ? events->GetEventById(static_cast<int>(GameEventType::STAR)) : nullptr;
        if (record) record->ClickEvent();
        if (self) self->OnCloseDialog();
    };
    // With a launcher the order is preload, JoinHome, then this lambda; without one it runs at
    // once. The callback takes a copy, because this function may have returned by then.
    if (!launcher) return home();
    launcher->PreloadHomeScene([home] {
        if (JoinGameManager* back = JoinGameManager::Instance()) back->JoinHome(home);
    });
}

void EventEndLoseDialog::Continued() {
    // Stops the countdown, so that Update cannot give up a game that is being continued.
    timerLeft = 0;
    if (onContinueCb) onContinueCb(true);
    if (joinGameData) joinGameData->OnUserContinue();
    OnCloseDialog();
}

void EventEndLoseDialog::Button_CostContinue() {
    ClickSound();
    if (!costConfig.IsCanUse()) {
        const std::string name = costConfig.GetCostName();
        if (MessageBox* box = MessageBox::Instance())
            box->ShowMessageBox("Enough " + name, "You enough " + name + ", go to shop?").SetButtonYes("OK");
        return;
    }
    engine::Ref<EventEndLoseDialog> self(this);
    // Continued runs only on a reported success; a failure is logged and the dialog stays open.
    costConfig.Use("Popup_Event_Star_Continue", [self](bool paid) {
        if (!paid) {
            engine::Log::Error("User booster fail");
            return;
        }
        if (self) self->Continued();
    });
}

void EventEndLoseDialog::Button_WatchAds() {
    ClickSound();
    if (!joinGameData) return;
    engine::Ref<EventEndLoseDialog> self(this);
    // Same path as the paid continue, with costAds in place of the price.
    costAds.Use("Popup_Event_Star_Continue", [self](bool watched) {
        if (!watched) {
            engine::Log::Error("Watch Ads fail");
            return;
        }
        if (self) self->Continued();
    });
}
