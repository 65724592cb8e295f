/*
 * Shows a win-streak record as a dialog and turns its buttons into calls on the record's
 * EventWinStreakAction. Data flows downwards through ParseData: the dialog fills the main and
 * ranking tabs, the main tab fills one card per ladder entry, and a clicked card fills the round
 * details page. Changes come back through the action's events, where each listening screen uses
 * its own address as key and drops the listener in OnDisable. The screens keep a plain pointer to
 * the action, so OnDisable asks Alive before touching it, and the listeners hold a Ref that they
 * test before calling the screen.
 */
#include "events/winstreak/EventWinStreakDialogs.h"

#include "data/EventConfigs.h"
#include "events/common/UiBind.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

void ClickSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
// Whether the action is still one of a held record's: a screen disabled after its record was
// claimed, or while the game shuts down, must not reach into the freed action.
bool Alive(const EventWinStreakAction* action) {
    // The given pointer is only compared with those of the held records and never followed, so it
    // may already be stale.
    UserEventDatas* events = action ? UserEventDatas::Instance() : nullptr;
    if (!events) return false;
    for (UserEventData* record : events->GetAllEventDatas())
        if (record->EventAction() == action) return true;
    return false;
}

// Null for no record and for a record of another event kind; the screens treat both as nothing to
// show.
EventWinStreakAction* ActionOf(UserEventData* data) {
    return data ? dynamic_cast<EventWinStreakAction*>(data->EventAction()) : nullptr;
}
// Steps count from 0 but the player sees rounds from 1, so step 0 is shown as 1.
std::string Round(int step) {
    return LanguageManager::GetStringFormat("DES_GAME_ROUND", LanguageCategory::Common, step + 1);
}
std::string Feature(const char* key, const std::string& price) {
    return LanguageManager::GetStringFormat(key, LanguageCategory::Feature, price);
}

}  // namespace

// ---------------------------------------------------------------- chances bar

void EventWinStreakRemainGamesUI::ParseData(EventWinStreakAction* action) {
    eventAction = action;
    // Called by hand because an earlier enabling may have found no action and returned at once.
    // Registering twice does no harm, since the new listener replaces the one under the same key.
    OnEnable();
    if (eventAction) UpdateRemainGamesCount(eventAction->GetRemainGames());
}

void EventWinStreakRemainGamesUI::OnEnable() {
    if (!eventAction) return;
    engine::Ref<EventWinStreakRemainGamesUI> self(this);
    eventAction->AssignRemainGamesChangeCallback(this, [self](int remain) {
        if (self) self->UpdateRemainGamesCount(remain);
    });
}

// Pairs with OnEnable, so a hidden bar gets no updates until it is enabled or filled again.
void EventWinStreakRemainGamesUI::OnDisable() {
    if (Alive(eventAction)) eventAction->UnAssignRemainGamesChangeCallback(this);
}

// With 2 chances left, image 0 tests 2 < 3 and is filled, while image 1 tests 2 < 2 and is not.
// With 0 left all three are filled, and with 3 none is. Empty slots and images past the third are
// skipped.
void EventWinStreakRemainGamesUI::UpdateRemainGamesCount(int remainGames) {
    // The filled images are the chances already spent, from the first image on.
    for (int k = 0; k < static_cast<int>(imgGamesCount.size()) && k < 3; ++k)
        if (imgGamesCount[k]) imgGamesCount[k]->SetColor(remainGames < 3 - k ? filledBar : unFilledBar);
}

// ---------------------------------------------------------------- round card

void EventWinStreakRound::Awake() {
    eventsui::Bind(btnView, this, &EventWinStreakRound::ClickViewRoundDetail);
}

void EventWinStreakRound::OnEnable() {
    if (!eventAction) return;
    engine::Ref<EventWinStreakRound> self(this);
    eventAction->AssignGameplayEndCallback(this, [self](int endStep, bool isClear) {
        if (self) self->OnGameplayEndCallback(endStep, isClear);
    });
}

void EventWinStreakRound::OnDisable() {
    if (Alive(eventAction)) eventAction->UnAssignGameplayEndCallback(this);
}

void EventWinStreakRound::ParseData(int roundStep, UserEventData* data,
                                    std::function<void(int)> clickViewDetailCallback) {
    step = roundStep;
    eventData = data;
    eventAction = ActionOf(data);
    // Must follow the assignment of eventAction, because OnEnable returns early without one.
    OnEnable();
    // Decoration is optional: a round with no designer entry keeps the sprites its card already
    // has, and the rest is still filled in.
    const EventWinStreakRoundConfig* decoration = eventAction ? eventAction->GetConfigsByStep(step) : nullptr;
    if (txtRoundStep) txtRoundStep->SetText(Round(step));
    if (decoration && imgBackground) imgBackground->SetSprite(decoration->GetBackground());
    if (decoration && imgChestIcon) imgChestIcon->SetSprite(decoration->GetChestIcon());
    UpdateIsStepClearUI();
    viewDetailCallback = std::move(clickViewDetailCallback);
}

// Derives the whole card from the ladder, so it can be called again at any time. With the ladder
// at step 1 and step 0 claimed, card 0 shows its rewards as claimed, card 1 shows the chances bar
// and card 2 is locked because 1 < 2. The claimed test also hides the bar on the last round, where
// the current step stays after a win.
void EventWinStreakRound::UpdateIsStepClearUI() {
    if (!eventAction) return;
    const int current = eventAction->GetCurrentStep();
    const bool claimed = eventAction->IsStepClaimed(step);
    if (remainGamesUI) {
        remainGamesUI->ParseData(eventAction);
        remainGamesUI->gameObject()->SetActive(current == step && !claimed);
    }
    Show(rewardsClaimedUI, claimed);
    Show(pnlLock, current < step);
}

void EventWinStreakRound::ClickViewRoundDetail() {
    if (viewDetailCallback) viewDetailCallback(step);
}

// The arguments are ignored because one result can affect several cards: clearing a round marks
// its own card and unlocks the next. Each card therefore rereads its state.
void EventWinStreakRound::OnGameplayEndCallback(int, bool) {
    UpdateIsStepClearUI();
}

// ---------------------------------------------------------------- round details

void EventWinStreakRoundContent::Awake() {
    eventsui::Bind(btnChallenge, this, &EventWinStreakRoundContent::ClickChallenge);
    eventsui::Bind(btnContinue, this, &EventWinStreakRoundContent::ClickContinue);
    eventsui::Bind(btnReset, this, &EventWinStreakRoundContent::ClickResetStreak);
    eventsui::Bind(btnBack, this, &EventWinStreakRoundContent::ClickBack);
}

void EventWinStreakRoundContent::ClickBack() {
    ClickSound();
    if (mainTab) mainTab->GoToPage(EventWinStreakMainTab::ALL_ROUNDS_PAGE_INDEX);
}

void EventWinStreakRoundContent::OnEnable() {
    if (!eventAction) return;
    engine::Ref<EventWinStreakRoundContent> self(this);
    eventAction->AssignContinueStreakCallback(this, [self](bool isContinue) {
        if (self) self->OnContinueStreakCallback(isContinue);
    });
}

void EventWinStreakRoundContent::OnDisable() {
    if (Alive(eventAction)) eventAction->UnAssignContinueStreakCallback(this);
}

void EventWinStreakRoundContent::ParseData(int roundStep, EventWinStreakAction* action) {
    step = roundStep;
    eventAction = action;
    if (!eventAction) return;
    // The main tab fills this page before showing it, so the listener is registered here and not
    // left to the enabling alone.
    OnEnable();
    const int remain = eventAction->GetRemainGames();
    const bool claimed = eventAction->IsStepClaimed(step);
    if (const EventWinStreakRoundConfig* decoration = eventAction->GetConfigsByStep(step);
        decoration && imgBackground)
        imgBackground->SetSprite(decoration->GetBackground());
    if (remainGamesUI) remainGamesUI->ParseData(eventAction);
    const std::string original = EventWinStreakAction::GetOriginalContinueCost().GetCost();
    // The original price times the stored multiplier: 20 and a multiplier of 3 give 60.
    const std::string current = eventAction->GetCurrentContinueCost().GetCost();
    if (txtRoundStep) txtRoundStep->SetText(Round(step));
    if (txtOriginalCost) txtOriginalCost->SetText(Feature("WIN_STREAK_ORIGINAL_COST", original));
    if (txtCurrentCost) txtCurrentCost->SetText(Feature("WIN_STREAK_CONTINUE_COST", current));
    // Uses the original price because a cleared round takes one off the multiplier, which is worth
    // exactly one original price: 60 falls to 40. At multiplier 1 there is nothing left to take
    // off.
    if (txtCostReducePerWin) txtCostReducePerWin->SetText(Feature("WIN_STREAK_REDUCE_COST", original));
    if (txtContinueBtnContent) txtContinueBtnContent->SetText(Feature("WIN_STREAK_CONTINUE", current));
    // These three tests exclude one another, so one state shows at a time: claimed, chances left,
    // or none left and a choice between buying and resetting. A claimed round shows as claimed
    // whatever the number of chances.
    if (btnChallenge) btnChallenge->gameObject()->SetActive(!claimed && remain > 0);
    Show(pnlContinueOrReset, remain <= 0 && !claimed);
    Show(pnlRewardsClaimed, claimed);
    ParseRewardConfigs();
}

// Rows are kept and reused between rounds. With 3 rows present, a round with 2 rewards hides the
// third, and a round with 4 creates one more. A round without a config counts as 0 rewards and
// hides every row.
void EventWinStreakRoundContent::ParseRewardConfigs() {
    if (!eventAction) {
        engine::Log::Error("Win streak event action not found!!");
        return;
    }
    const RewardStepConfig* config = eventAction->GetRewardsConfigByStep(step);
    const std::size_t count = config ? config->rewards.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= rewards.size()) {
            auto found = rewardItemTemplate.Get();
            engine::GameObject* copy = found && pnlRewardsContainer
                                           ? found->Instantiate(pnlRewardsContainer->gameObject())
                                           : nullptr;
            auto* row = copy ? copy->GetComponent<RewardItemUI>() : nullptr;
            // Rows are matched to rewards by index, so a row that cannot be made ends the loop
            // instead of leaving a gap; the rows made before it stay filled.
            if (!row) break;
            rewards.emplace_back(row);
        }
        if (!rewards[i]) continue;
        rewards[i]->gameObject()->SetActive(true);
        rewards[i]->ParseData(&config->rewards[i], true);
    }
    for (std::size_t i = count; i < rewards.size(); ++i)
        if (rewards[i]) rewards[i]->gameObject()->SetActive(false);
}

// A bought chance only swaps the choice panel for the challenge button, as the chances bar has its
// own listener. A reset concerns every round, so the main tab is told first and the player is then
// taken back to the list.
void EventWinStreakRoundContent::OnContinueStreakCallback(bool isContinue) {
    if (isContinue) {
        if (btnChallenge) btnChallenge->gameObject()->SetActive(true);
        Show(pnlContinueOrReset, false);
        return;
    }
    if (mainTab) {
        mainTab->OnUserResetStreak();
        mainTab->GoToPage(EventWinStreakMainTab::ALL_ROUNDS_PAGE_INDEX);
    }
}

void EventWinStreakRoundContent::ClickChallenge() {
    ClickSound();
    // The button's visibility does not look at the current step; TryJoinStep does, and ignores the
    // click for any other round.
    if (eventAction) eventAction->TryJoinStep(step);
}

void EventWinStreakRoundContent::ClickContinue() {
    ClickSound();
    // The page is not changed here: a paid purchase comes back through OnContinueStreakCallback,
    // and a refused one leaves the panel as it is.
    if (eventAction) eventAction->OnContinueStreak();
}

void EventWinStreakRoundContent::ClickResetStreak() {
    ClickSound();
    if (eventAction) eventAction->OnResetStreak();
}

// ---------------------------------------------------------------- main tab

void EventWinStreakMainTab::ParseData(UserEventData* data) {
    eventData = data;
    auto configs = EventWinStreakConfigs::Instance();
    if (configs && imgEventLogo) imgEventLogo->SetSprite(configs->GetEventLogoSprite());
    eventAction = ActionOf(data);
    RewardStepDatas* ladder = data ? data->rewardDatas.get() : nullptr;
    // The logo is already set by now; without a ladder or a win-streak action, no card is touched.
    if (!ladder || !ladder->rewards || !eventAction) return;
    // The details page needs this link to return to the list, both from its back button and after
    // a reset.
    if (roundContent) roundContent->mainTab = this;
    engine::Ref<EventWinStreakMainTab> self(this);
    for (std::size_t i = 0; i < ladder->rewards->size(); ++i) {
        if (i >= eventRounds.size()) {
            auto found = roundCardTemplate.Get();
            engine::GameObject* copy = found && pnlEventRoundContainer
                                           ? found->Instantiate(pnlEventRoundContainer->gameObject())
                                           : nullptr;
            auto* card = copy ? copy->GetComponent<EventWinStreakRound>() : nullptr;
            // Cards are stored by ladder index, so a failed copy stops the loop here too, leaving
            // the earlier cards in place.
            if (!card) break;
            eventRounds.emplace_back(card);
        }
        if (!eventRounds[i] || !(*ladder->rewards)[i]) continue;
        // The step comes from the ladder entry, not from the index i, since claims, locks and
        // decorations are all looked up by step. The card is filled before it is activated, so its
        // OnEnable already finds an action.
        eventRounds[i]->ParseData((*ladder->rewards)[i]->step, data, [self](int step) {
            if (self) self->ClickViewEventRoundContent(step);
        });
        eventRounds[i]->gameObject()->SetActive(true);
    }
}

void EventWinStreakMainTab::ClickViewEventRoundContent(int step) {
    // Filled before the page is shown, so the previous round's content does not appear first.
    if (roundContent) roundContent->ParseData(step, eventAction);
    GoToPage(ROUND_CONTENT_PAGE_INDEX);
}

// Shows the page at index and hides the others; an index outside the list hides them all.
void EventWinStreakMainTab::GoToPage(int index) {
    currentPage = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (pages[i]) pages[i]->SetActive(i == index);
    OnPageChange(index);
}

void EventWinStreakMainTab::OnPageChange(int index) {
    // The details object is switched separately from the pages list. Switching it off runs its
    // OnDisable, which drops its continue listener.
    if (roundContent) roundContent->gameObject()->SetActive(index == ROUND_CONTENT_PAGE_INDEX);
}

// ---------------------------------------------------------------- rankings tab

void EventWinStreakRankingsTab::ParseData(UserEventData* data, double totalTimeRemain) {
    // The small tab bar has to be initialised before ChangeTab below, and only once even if the
    // dialog is filled again.
    if (rankingTabBase && !rankingTabBase->IsInittialized()) rankingTabBase->Init();
    EventRankingsTab::ParseData(data, totalTimeRemain);
    streakAction = ActionOf(data);
    if (rankingTabBase) rankingTabBase->ChangeTab(0);
}

// Here index is the dialog's tab, while the listener added below gets the small tab bar's board
// index. The listener is removed first in every case, so leaving this tab ends the board updates
// and returning to it does not add a second one.
void EventWinStreakRankingsTab::OnChangeTab(int index) {
    if (!rankingTabBase) return;
    rankingTabBase->changeTabEvent.RemoveListener(this);
    if (index != tabIndex) return;
    // Loads a board at once, as the player may not switch boards after arriving. A negative index,
    // meaning none chosen yet, becomes board 0.
    OnChangeMiniTab(rankingTabBase->TabCurrentIndex() < 0 ? 0 : rankingTabBase->TabCurrentIndex());
    engine::Ref<EventWinStreakRankingsTab> self(this);
    rankingTabBase->changeTabEvent.AddListener(this, [self](int board) {
        if (self) self->OnChangeMiniTab(board);
    });
}

void EventWinStreakRankingsTab::OnChangeMiniTab(int boardIndex) {
    StartCoroutine(DelayLoadingBoard(boardIndex));
}

// Waits for the end of the frame before filling a board. The index is taken by value, so the
// coroutine keeps its own copy across the wait. Board 0 shows total points and any other index the
// longest streak.
engine::Routine EventWinStreakRankingsTab::DelayLoadingBoard(int boardIndex) {
    co_await engine::WaitForEndOfFrame();
    if (boardIndex == 0) {
        if (totalPointBoard) totalPointBoard->ParseData(TotalPoint());
    } else if (maxStreakBoard) {
        maxStreakBoard->ParseData(MaxStreak());
    }
}

// ---------------------------------------------------------------- dialog

EventWinStreakDialogs* EventWinStreakDialogs::ShowDialog(UserEventData* data) {
    // Callers get null when there is no manager or it returns no dialog, so the result must be
    // tested.
    GameManager* manager = GameManager::Instance();
    auto* dialog = manager ? manager->OnShowDialog<EventWinStreakDialogs>(kPath) : nullptr;
    if (dialog) dialog->ParseData(data);
    return dialog;
}

void EventWinStreakDialogs::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnRules, this, &EventWinStreakDialogs::ClickShowEventRules);
    // The cast makes the object's type match the class that the member pointer is named from.
    eventsui::Bind(btnClose, static_cast<BaseDialog*>(this), &BaseDialog::ClickCloseDialog);
}

void EventWinStreakDialogs::ParseData(UserEventData* data) {
    eventData = data;
    eventAction = ActionOf(data);
    remainTimeBySec = data ? data->GetTotalSecondTimeRemain() : 0;
    if (eventAction) {
        engine::Ref<EventWinStreakDialogs> self(this);
        // Entering a round raises this event, which closes the dialog on the way into the game.
        eventAction->AssignJoinGameCallback(this, [self] {
            if (self) self->ClickCloseDialog();
        });
    }
    if (tabBase) {
        if (!tabBase->IsInittialized()) tabBase->Init();
        // Removed before it is added again, so filling an open dialog twice keeps one listener. It
        // is in place before ChangeTab(0), so a change raised by that call also reaches the
        // ranking tab.
        tabBase->changeTabEvent.RemoveListener(this);
        engine::Ref<EventWinStreakDialogs> self(this);
        tabBase->changeTabEvent.AddListener(this, [self](int index) {
            if (self && self->rankingTab) self->rankingTab->OnChangeTab(index);
        });
        tabBase->ChangeTab(0);
    }
    if (eventMainTab) eventMainTab->ParseData(data);
    if (rankingTab) rankingTab->ParseData(data, remainTimeBySec);
}

void EventWinStreakDialogs::OnDisable() {
    if (Alive(eventAction)) eventAction->UnAssignJoinGameCallback(this);
}

// Counts down locally from the seconds read in ParseData and does not ask the record again. The
// frame that reaches 0 still writes its text; later frames return at once.
void EventWinStreakDialogs::Update() {
    if (remainTimeBySec <= 0) return;
    // Clamped because a frame rarely ends exactly on zero: 0.01 s left minus a 0.016 s frame gives
    // 0, not a negative time.
    remainTimeBySec = std::max(0.0, remainTimeBySec - engine::Time::deltaTime());
    if (!txtRemainTime) return;
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(remainTimeBySec);
    // Above one day the text has days and hours only, so 90000 s reads 1d1h; below it a clock is
    // shown, so 3661 s reads 01:01:01.
    const std::string time = remainTimeBySec > 86400
                                 ? std::to_string(span.Days()) + "d" + std::to_string(span.Hours()) + "h"
                                 : span.ToString("hh':'mm':'ss");
    txtRemainTime->SetText(LanguageManager::GetStringFormat("DES_END_IN_FM", LanguageCategory::Common, time));
}

void EventWinStreakDialogs::ClickShowEventRules() {
    ClickSound();
    GameManager* manager = GameManager::Instance();
    auto* rules = manager ? manager->OnShowDialog<EventRuleDialogs>(EventRuleDialogs::kPath) : nullptr;
    if (rules) rules->ParseData(eventData ? eventData->Config() : nullptr);
}
