/*
 * Shows the bracket event as a dialog whose tabs lead from entry through pending to the match
 * page, with a full-tree dialog and an end dialog beside it. Joining subscribes the dialog to the
 * event action and the handler; their callbacks then drive the match page, and the end of a game
 * either claims the round's rewards or opens the end dialog. Callbacks capture an engine::Ref and
 * test it before use, and a stored action goes through Live before its methods are called. Leaving
 * drops the subscriptions first and the event second.
 */
#include "events/bracket/EventBracketDialogs.h"

#include "data/UserEventDatas.h"
#include "data/UserInfoDatas.h"
#include "events/bracket/EventBracketConfigs.h"
#include "events/bracket/EventBracketHandler.h"
#include "events/common/UiBind.h"
#include "events/page/EventScreens.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "widgets/RewardDialogs.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;

void ClickSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
std::string Common(const char* key) {
    return LanguageManager::GetString(key, LanguageCategory::Common);
}
// Empty when there is no user data. Seats are compared with this id to tell the player from the
// opponents.
std::string PlayerId() {
    UserInfoDatas* info = UserInfoDatas::Instance();
    return info ? info->GetUserId() : std::string();
}
EventBracketHandler* Handler() {
    return EventBracketHandler::Instance();
}
// The countdown's whole seconds as the lobby shows them.
int WholeSeconds(float seconds) {
    // The fraction is cut, not rounded, so 3.9 shows as 3.
    return static_cast<int>(seconds) % 60;
}
std::string StartingIn(float seconds) {
    return LanguageManager::GetStringFormat("BRACKET_EVENT_STARTING_IN", LanguageCategory::Feature,
                                            WholeSeconds(seconds));
}
// Whether the action is still a held record's: a screen reached after its record was claimed
// must not reach into the freed action.
EventTourEightBracket* Live(EventTourEightBracket* action) {
    UserEventDatas* events = action ? UserEventDatas::Instance() : nullptr;
    if (!events) return nullptr;
    // Only addresses are compared, so a stale pointer is never dereferenced here. The caller gets
    // null when the action is null, when there is no event data, or when no record holds it. The
    // walk is repeated on each call; callers should ask again in each callback instead of keeping
    // an earlier answer.
    for (UserEventData* record : events->GetAllEventDatas())
        if (record->EventAction() == action) return action;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- participant slot

void BracketParticipantUI::ParseData(const BracketParticipantPtr& participant) {
    // A slot is parsed again on every status change of its match, so the result marks of an
    // earlier state are taken down first.
    Show(winnerBadge, false);
    Show(loserPanel, false);
    // A null participant is an empty seat and shows the placeholder in place of the player card.
    if (!participant) {
        Show(imgDefault, true);
        Show(playerUI, false);
        Show(ownFrame, false);
        return;
    }
    Show(imgDefault, false);
    Show(playerUI, true);
    if (playerUI) playerUI->ParseData(participant->Model());
    Show(ownFrame, participant->ParticipantId() == PlayerId());
}

// Has to come after ParseData, which hides both marks.
void BracketParticipantUI::OnMatchCompleted(bool isWinner) {
    Show(winnerBadge, isWinner);
    Show(loserPanel, !isWinner);
}

// Leaves the slot looking like an empty seat.
void BracketParticipantUI::Clear() {
    Show(imgDefault, true);
    Show(winnerBadge, false);
    Show(loserPanel, false);
    Show(ownFrame, false);
    Show(playerUI, false);
}

// ---------------------------------------------------------------- match box

void BracketMatchUI::ParseData(BracketMatchModel* shown) {
    // The match belongs to the tournament and the box only borrows it, so Clear must drop the
    // pointer when the tree is left. The current status is painted at once, because a box can be
    // opened in the middle of a tournament.
    match = shown;
    if (match) OnStatusChanged(match->Status());
}

void BracketMatchUI::OnStatusChanged(BracketMatchStatus status) {
    if (!match) return;
    const auto& seats = match->Participants();
    // All slots are refreshed whatever the status, since participants arrive one at a time. With
    // one seat taken, slot 0 shows that player and slot 1 gets null, the placeholder.
    for (std::size_t i = 0; i < participantsUI.size(); ++i)
        if (participantsUI[i]) participantsUI[i]->ParseData(i < seats.size() ? seats[i] : nullptr);
    std::string notice;
    switch (status) {
        case BracketMatchStatus::LOCKED:
            notice = Common("DES_LOCKED");
            break;
        case BracketMatchStatus::WAITING:
            notice = Common("DES_PENDING");
            break;
        case BracketMatchStatus::READY:
            notice = Common("DES_READY");
            break;
        case BracketMatchStatus::ONGOING:
            notice = Common("DES_ONGOING");
            break;
        case BracketMatchStatus::COMPLETED: {
            // The winner is null when the match was completed with an id that had no seat; the
            // name line is then blank and the seated players are marked as losers.
            const BracketParticipantPtr& winner = match->Winner();
            notice = (winner ? winner->Name() : std::string()) + "\n" + Common("DES_WIN");
            // Comparing pointers is enough, as the winner is the same shared object as the one in
            // its seat. This runs after the slots were parsed above, which would otherwise wipe
            // the marks.
            for (std::size_t i = 0; i < participantsUI.size() && i < seats.size(); ++i)
                if (participantsUI[i]) participantsUI[i]->OnMatchCompleted(seats[i] == winner);
            break;
        }
    }
    if (txtNotice) txtNotice->SetText(notice);
}

void BracketMatchUI::OnStartMatchCountdown(float seconds) {
    // The countdown overwrites the status notice, and the next status change writes over it in
    // turn.
    if (txtNotice) txtNotice->SetText(StartingIn(seconds));
}

void BracketMatchUI::Clear() {
    // With no match set, a late OnStatusChanged returns without touching the emptied box.
    match = nullptr;
    if (txtNotice) txtNotice->SetText("");
    for (auto& slot : participantsUI)
        if (slot) slot->Clear();
}

// ---------------------------------------------------------------- pages

void EventBracketPageEntry::ParseData(EventTourEightBracket* action) {
    eventAction = action;
    // The price comes from a static call, so it is filled in even when the action is null.
    if (txtPrice)
        txtPrice->SetText(LanguageManager::GetStringFormat(
            "DES_PLAY_FM", LanguageCategory::Common, EventTourEightBracket::GetCostJoinBracket().GetCost()));
}

void EventBracketPagePending::OnEnable() {
    // The page starts with the first image alone; the others appear as OnParticipantsJoined
    // reports a growing total.
    for (std::size_t i = 0; i < imgUsers.size(); ++i) Show(imgUsers[i], i == 0);
    engine::Ref<EventBracketPagePending> self(this);
    // The subscription follows the page's enabled state, with `this` as the key that OnDisable
    // removes.
    if (EventBracketHandler* handler = Handler())
        handler->AssignParticipantsJoinedCallback(this, [self](int total) {
            if (self) self->OnParticipantsJoined(total);
        });
}

void EventBracketPagePending::OnDisable() {
    // Checked before Handler() is asked for, so the handler is not touched during shutdown.
    if (EventBracketHandler::IsShuttingDown()) return;
    if (EventBracketHandler* handler = Handler()) handler->UnAssignParticipantsJoinedCallback(this);
}

void EventBracketPagePending::OnParticipantsJoined(int total) {
    // The total counts everyone who has joined so far, so 3 shows images 0 to 2 and hides the
    // rest.
    for (std::size_t i = 0; i < imgUsers.size(); ++i) Show(imgUsers[i], static_cast<int>(i) < total);
    // Only the report of a full bracket moves the dialog on to the match page.
    if (total == EventBracketHandler::TotalParticipants && tabBase)
        tabBase->ChangeTab(EventBracketDialogs::MATCH_PAGE_INDEX);
}

BracketMatchModel* EventBracketPageMatch::CurrentMatch() const {
    // Looked up on each call, as the player's match changes with every round won and the action
    // itself can go away. Null means there is nothing to draw.
    EventTourEightBracket* action = Live(eventAction);
    return action ? action->CurrentMatch() : nullptr;
}

// Puts the page back to its waiting look, so nothing from an earlier tournament shows. The cards,
// chest and texts return one by one with the first status or countdown of the player's match.
void EventBracketPageMatch::OnUserJoinBracket() {
    Show(imgChest, false);
    Show(txtRound, false);
    Show(txtStatus, false);
    Show(userUI, false);
    Show(opponentUI, false);
    Show(userPendingUI, true);
    Show(opponentPendingUI, true);
}

void EventBracketPageMatch::OnStartMatchCountdown(float seconds) {
    if (!txtStatus) return;
    txtStatus->SetText(StartingIn(seconds));
    // The text was hidden on joining, and a countdown can arrive before any status has shown it
    // again.
    txtStatus->gameObject()->SetActive(true);
}

std::string EventBracketPageMatch::ParseRoundUI(int round) {
    // Rounds count down towards the final: eight players start in round 2, then play 1 and 0. A
    // number without a name of its own gets the general label with the number in it.
    switch (round) {
        case FINAL_ROUND:
            return LanguageManager::GetString("BRACKET_EVENT_FINAL", LanguageCategory::Feature);
        case SEMI_FINAL_ROUND:
            return LanguageManager::GetString("BRACKET_EVENT_SEMI_FINAL", LanguageCategory::Feature);
        case QUARTER_FINAL_ROUND:
            return LanguageManager::GetString("BRACKET_EVENT_QUARTER_FINAL", LanguageCategory::Feature);
        default:
            return LanguageManager::GetStringFormat("BRACKET_EVENT_ROUND", LanguageCategory::Feature, round);
    }
}

void EventBracketPageMatch::OnMatchStatusChanged(BracketMatchStatus status) {
    // The page draws the player's current match, which may already be a later one than the match
    // that raised the status.
    BracketMatchModel* match = CurrentMatch();
    if (!match) return;
    auto configs = EventBracketConfigs::Instance();
    const EventBracketRoundConfig* round =
        configs ? configs->GetConfigByRound(match->CurrentRound()) : nullptr;
    if (imgChest) {
        // Without a config for the round the chest keeps the sprite it had, but is still shown.
        if (round) imgChest->SetSprite(round->spriteChest);
        imgChest->gameObject()->SetActive(true);
    }
    if (txtRound) {
        txtRound->SetText(ParseRoundUI(match->CurrentRound()));
        txtRound->gameObject()->SetActive(true);
    }
    if (txtStatus) {
        std::string text;
        // The passed status decides only whether the result is shown; the other texts follow the
        // status of the match itself. A completed match without a winner reads as lost.
        if (status == BracketMatchStatus::COMPLETED)
            text =
                Common(match->Winner() && match->Winner()->ParticipantId() == PlayerId() ? "DES_PLAYER_WIN"
                                                                                         : "DES_PLAYER_LOSE");
        else if (match->Status() == BracketMatchStatus::WAITING)
            text = Common("DES_PENDING");
        else if (match->Status() == BracketMatchStatus::READY)
            text = Common("DES_READY");
        else
            text = Common("DES_ONGOING");
        txtStatus->SetText(text);
        txtStatus->gameObject()->SetActive(true);
    }
    const std::string me = PlayerId();
    for (const BracketParticipantPtr& seat : match->Participants()) {
        if (!seat) continue;
        const bool mine = seat->ParticipantId() == me;
        // The seat order says nothing about who is who, so the id decides which card a participant
        // fills. Each seat filled also removes its own pending placeholder.
        const engine::Ref<PlayerUI>& card = mine ? userUI : opponentUI;
        if (card) {
            card->ParseData(seat->Model());
            card->gameObject()->SetActive(true);
        }
        Show(mine ? userPendingUI : opponentPendingUI, false);
    }
    // After a win the player can be the first to reach the next match while the opponent card
    // still shows the beaten one. The card is hidden and the placeholder put back until the second
    // seat is filled.
    if (match->Participants().size() == 1) {
        Show(opponentPendingUI, true);
        Show(opponentUI, false);
    }
}

// ---------------------------------------------------------------- bracket dialog

EventBracketDialogs* EventBracketDialogs::ShowDialog(UserEventData* data) {
    GameManager* manager = GameManager::Instance();
    // Null when there is no manager or the dialog could not be shown, so callers must check the
    // result.
    auto* dialog = manager ? manager->OnShowDialog<EventBracketDialogs>(kPath) : nullptr;
    if (dialog && data) dialog->ParseData(data);
    return dialog;
}

void EventBracketDialogs::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnBack, this, &EventBracketDialogs::ClickCloseDialog);
    eventsui::Bind(btnRules, this, &EventBracketDialogs::ClickShowEventRules);
    // The page buttons are bound here because their actions, joining and opening the tree, belong
    // to the dialog and not to the page.
    if (pageEntry) eventsui::Bind(pageEntry->btnPlay, this, &EventBracketDialogs::OnUserJoinBracket);
    if (pageMatch) eventsui::Bind(pageMatch->btnFullTree, this, &EventBracketDialogs::ClickShowFullBracket);
}

void EventBracketDialogs::ParseData(UserEventData* data) {
    eventData = data;
    // The cast gives null for a record with another kind of action. The dialog still opens,
    // without a logo, and its play button does nothing because Live rejects null.
    eventAction = data ? dynamic_cast<EventTourEightBracket*>(data->EventAction()) : nullptr;
    auto configs = EventBracketConfigs::Instance();
    if (imgLogo) imgLogo->SetSprite(eventAction && configs ? configs->eventLogo : std::string());
    remainTimeBySec = data ? data->GetTotalSecondTimeRemain() : 0;
    if (pageEntry) pageEntry->ParseData(eventAction);
    if (pageMatch) pageMatch->ParseData(eventAction);
    if (tabBase) {
        engine::Ref<EventBracketDialogs> self(this);
        // ParseData can run again on the same dialog; removing the old listener first keeps one
        // page change from being handled twice.
        tabBase->changeTabEvent.RemoveListener(this);
        tabBase->changeTabEvent.AddListener(this, [self](int index) {
            if (self) self->OnPageChange(index);
        });
        if (!tabBase->IsInittialized()) tabBase->Init();
        tabBase->ChangeTab(ENTRY_PAGE_INDEX);
    }
    // Sets the back button directly as well, which also covers a dialog without a tab control.
    OnPageChange(tabBase ? tabBase->TabCurrentIndex() : ENTRY_PAGE_INDEX);
}

std::string EventBracketDialogs::FormatRemain(double seconds) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(seconds);
    // Above one day the minutes and seconds are dropped: 90000 seconds read "1d1h", while 3661
    // read "01:01:01".
    return seconds > 86400 ? std::to_string(span.Days()) + "d" + std::to_string(span.Hours()) + "h"
                           : span.ToString("hh':'mm':'ss");
}

void EventBracketDialogs::Update() {
    if (remainTimeBySec <= 0) return;
    // The time is read from the record once, in ParseData, and counted down locally. Clamping at 0
    // lets the last frame write zero, after which the check above stops further updates.
    remainTimeBySec = std::max(0.0, remainTimeBySec - engine::Time::deltaTime());
    if (txtRemainTime)
        txtRemainTime->SetText(LanguageManager::GetStringFormat("DES_RESET_IN", LanguageCategory::Common,
                                                                FormatRemain(remainTimeBySec)));
}

void EventBracketDialogs::OnUserJoinBracket() {
    EventTourEightBracket* action = Live(eventAction);
    // A refused join leaves the entry page as it is, with nothing subscribed.
    if (!action || !action->TryJoinGameEvent()) return;
    // The match page is reset while still out of view, and the callbacks are set before the
    // pending page opens, so no report made after that is missed.
    if (pageMatch) pageMatch->OnUserJoinBracket();
    engine::Ref<EventBracketDialogs> self(this);
    action->AssignOnGameplayEndCallback(this, [self](BracketMatchModel* match, bool won) {
        if (self) self->OnGameplayEndCallback(match, won);
    });
    if (EventBracketHandler* handler = Handler()) {
        handler->AssignMatchStatusChangedCallback(this, [self](int id, BracketMatchStatus status) {
            if (self) self->OnMatchStatusChangedCallback(id, status);
        });
        handler->AssignMatchCountdownCallback(this, [self](int id, float seconds) {
            if (self) self->OnMatchCountdownCallback(id, seconds);
        });
    }
    if (tabBase) tabBase->ChangeTab(PENDING_PAGE_INDEX);
}

// Closing the dialog counts as leaving the tournament.
void EventBracketDialogs::ClickCloseDialog() {
    BaseDialog::ClickCloseDialog();
    OnUserLeaveBracket();
}

void EventBracketDialogs::OnUserLeaveBracket() {
    // The callbacks go before LeaveGameEvent, so whatever leaving sets off no longer reaches this
    // dialog. The action is then looked up again instead of being kept across the handler calls.
    if (EventTourEightBracket* action = Live(eventAction)) action->UnAssignOnGameplayEndCallback(this);
    if (EventBracketHandler* handler = Handler()) {
        handler->UnAssignMatchStatusChangedCallback(this);
        handler->UnAssignMatchCountdownCallback(this);
    }
    if (EventTourEightBracket* action = Live(eventAction)) action->LeaveGameEvent();
}

// Handed to the end dialog as its play again callback, for a win as well as a loss. The old
// tournament is left first, so the entry page starts a new join.
void EventBracketDialogs::OnUserPlayAgain() {
    OnUserLeaveBracket();
    if (tabBase) tabBase->ChangeTab(ENTRY_PAGE_INDEX);
}

void EventBracketDialogs::ClickShowEventRules() {
    ClickSound();
    GameManager* manager = GameManager::Instance();
    auto* rules = manager ? manager->OnShowDialog<EventRuleDialogs>(EventRuleDialogs::kPath) : nullptr;
    if (rules) rules->ParseData(eventData ? eventData->Config() : nullptr);
}

void EventBracketDialogs::ClickShowMatchPage() {
    if (tabBase) tabBase->ChangeTab(MATCH_PAGE_INDEX);
}

void EventBracketDialogs::ClickShowFullBracket() {
    ClickSound();
    GameManager* manager = GameManager::Instance();
    auto* tree = manager
                     ? manager->OnShowDialog<EventBracketFullTreeDialog>(EventBracketFullTreeDialog::kPath)
                     : nullptr;
    if (!tree) return;
    // The same two steps as the tree's ParseData. An action that is gone is passed as null, and
    // the tree then opens without filling its boxes.
    tree->eventAction = Live(eventAction);
    tree->OnUserJoinBracket();
}

void EventBracketDialogs::OnPageChange(int index) {
    // The back button is hidden while the bracket fills up, so the player cannot leave with it
    // from the pending page.
    if (btnBack) btnBack->gameObject()->SetActive(index != PENDING_PAGE_INDEX);
}

void EventBracketDialogs::OnMatchCountdownCallback(int id, float seconds) {
    EventTourEightBracket* action = Live(eventAction);
    BracketMatchModel* mine = action ? action->CurrentMatch() : nullptr;
    // The handler reports every match of the bracket here. With the player in match 3, a countdown
    // for match 4 is dropped.
    if (mine && mine->MatchId() == id && pageMatch) pageMatch->OnStartMatchCountdown(seconds);
}

void EventBracketDialogs::OnMatchStatusChangedCallback(int id, BracketMatchStatus status) {
    EventTourEightBracket* action = Live(eventAction);
    BracketMatchModel* mine = action ? action->CurrentMatch() : nullptr;
    // Filtered by id like the countdown, so the bots' matches do not redraw the player's page.
    if (mine && mine->MatchId() == id && pageMatch) pageMatch->OnMatchStatusChanged(status);
}

void EventBracketDialogs::OnGameplayEndCallback(BracketMatchModel* match, bool won) {
    EventTourEightBracket* action = Live(eventAction);
    if (!action || !match) return;
    GameManager* manager = GameManager::Instance();
    // A loss claims nothing and goes straight to the end dialog.
    if (!won) {
        auto* end =
            manager ? manager->OnShowDialog<EventBracketEndDialog>(EventBracketEndDialog::kPath) : nullptr;
        engine::Ref<EventBracketDialogs> self(this);
        auto configs = EventBracketConfigs::Instance();
        if (end)
            end->ParseData(false, configs.get(), [self] {
                if (self) self->OnUserPlayAgain();
            });
        return;
    }
    const bool isFinal = match->CurrentRound() == 0;
    if (isFinal && manager) {
        // After the final, the end dialog has to wait until the rewards have been seen. The
        // listener is set before the claim below so that the closing of the reward dialog cannot
        // be missed, and the Remove keeps a second win from adding it twice.
        engine::Ref<EventBracketDialogs> self(this);
        manager->OnADialogClosed.Remove(this);
        manager->OnADialogClosed.Add(this, [self](BaseDialog* closed) {
            if (self) self->OnRewardsDialogClose(closed);
        });
    }
    action->ClaimRewardsByRound(match->CurrentRound());
    // The current match is asked for again after the claim, so the page shows whichever match the
    // player is in now.
    if (pageMatch && action->CurrentMatch())
        pageMatch->OnMatchStatusChanged(action->CurrentMatch()->Status());
}

void EventBracketDialogs::OnRewardsDialogClose(BaseDialog* dialog) {
    // Every dialog that closes is reported here; only the reward dialog leads on to the end
    // dialog.
    if (!dynamic_cast<RewardDialogs*>(dialog)) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // Removed before the end dialog opens, so the listener works once per final and later reward
    // dialogs do not bring the end dialog back.
    manager->OnADialogClosed.Remove(this);
    auto* end = manager->OnShowDialog<EventBracketEndDialog>(EventBracketEndDialog::kPath);
    engine::Ref<EventBracketDialogs> self(this);
    auto configs = EventBracketConfigs::Instance();
    if (end)
        end->ParseData(true, configs.get(), [self] {
            if (self) self->OnUserPlayAgain();
        });
}

// ---------------------------------------------------------------- full tree

void EventBracketFullTreeDialog::Awake() {
    BaseDialog::Awake();
    // The cast makes the object's type match the class named in the member pointer.
    eventsui::Bind(btnClose, static_cast<BaseDialog*>(this), &BaseDialog::ClickCloseDialog);
}

void EventBracketFullTreeDialog::ParseData(EventTourEightBracket* action) {
    eventAction = action;
    OnUserJoinBracket();
}

// Reached from both OnEnable and OnUserJoinBracket, each time with `this` as the key, the same one
// OnUserLeaveBracket removes.
void EventBracketFullTreeDialog::Subscribe() {
    EventBracketHandler* handler = Handler();
    if (!handler) return;
    engine::Ref<EventBracketFullTreeDialog> self(this);
    handler->AssignMatchStatusChangedCallback(this, [self](int id, BracketMatchStatus status) {
        if (self) self->OnMatchStatusChanged(id, status);
    });
    handler->AssignMatchCountdownCallback(this, [self](int id, float seconds) {
        if (self) self->OnStartMatchCountdown(id, seconds);
    });
}

void EventBracketFullTreeDialog::OnUserJoinBracket() {
    EventTourEightBracket* action = Live(eventAction);
    EventBracketHandler* handler = Handler();
    if (!action || !handler) return;
    // The position in matchesUI is the match id, so the boxes must be laid out in id order: box 0
    // is the final, boxes 3 to 6 the first round. They are filled before subscribing, so each
    // report finds its match already set.
    for (std::size_t i = 0; i < matchesUI.size(); ++i)
        if (matchesUI[i]) matchesUI[i]->ParseData(handler->GetMatchById(static_cast<int>(i)));
    Subscribe();
}

void EventBracketFullTreeDialog::OnEnable() {
    // A tree enabled before it was given an action does not subscribe here; OnUserJoinBracket does
    // it once the action is set.
    if (Live(eventAction)) Subscribe();
}

void EventBracketFullTreeDialog::OnDisable() {
    OnUserLeaveBracket();
}

// Despite its name this does not leave the event: it only ends the tree's subscriptions and
// empties its boxes. The tournament goes on under the bracket dialog, and OnUserJoinBracket fills
// the boxes again.
void EventBracketFullTreeDialog::OnUserLeaveBracket() {
    if (!EventBracketHandler::IsShuttingDown())
        if (EventBracketHandler* handler = Handler()) {
            handler->UnAssignMatchStatusChangedCallback(this);
            handler->UnAssignMatchCountdownCallback(this);
        }
    // Done during shutdown too. The boxes hold borrowed match pointers, which must not outlast the
    // view of the tournament.
    for (auto& box : matchesUI)
        if (box) box->Clear();
}

void EventBracketFullTreeDialog::OnMatchStatusChanged(int id, BracketMatchStatus status) {
    for (auto& box : matchesUI)
        if (box && box->Id() == id) box->OnStatusChanged(status);
}

void EventBracketFullTreeDialog::OnStartMatchCountdown(int id, float seconds) {
    for (auto& box : matchesUI)
        if (box && box->Id() == id) box->OnStartMatchCountdown(seconds);
}

void EventBracketFullTreeDialog::Update() {
    if (remainTimeBySec <= 0) return;
    remainTimeBySec = std::max(0.0, remainTimeBySec - engine::Time::deltaTime());
    // Shares the bracket dialog's time format but shows the bare time, without the sentence around
    // it.
    if (txtRemainTime) txtRemainTime->SetText(EventBracketDialogs::FormatRemain(remainTimeBySec));
}

// ---------------------------------------------------------------- end dialog

void EventBracketEndDialog::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnPlayAgain, this, &EventBracketEndDialog::ClickPlayAgain);
}

void EventBracketEndDialog::ParseData(bool isWin, const EventBracketConfigs* config,
                                      std::function<void()> playAgain) {
    // The config is read only during this call and not kept, so the caller's pointer need not live
    // longer. Without one the icon stays as it was.
    if (config && imgTrophy) imgTrophy->SetSprite(isWin ? config->trophyIcon : config->loseIcon);
    if (txtMessage) txtMessage->SetText(Common(isWin ? "DES_CONGRATULATION" : "DES_BETTER_LUCK_NEXT_TIME"));
    if (txtNotifier) {
        txtNotifier->SetText(Common(isWin ? "DES_PLAYER_WIN" : "DES_PLAYER_LOSE"));
        // Green for a win, red for a loss.
        txtNotifier->SetColor(isWin ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
    }
    // Replaces the callback of an earlier showing, so a reused dialog does not act for an old
    // tournament.
    playAgainCallback = std::move(playAgain);
}

void EventBracketEndDialog::ClickPlayAgain() {
    // The callback runs before closing, so the bracket dialog has already left the old tournament
    // and gone back to its entry page when this dialog closes.
    if (playAgainCallback) playAgainCallback();
    ClickCloseDialog();
}
