/*
 * Presents one bracket run on several screens that all read the same EventTourEightBracket action
 * and the matches of its lobby. The event's ClickEvent opens the bracket dialog with a record;
 * after a level the event reopens it with null and then reports the result through its
 * gameplay-end event. Simulator news arrives as a match id with a countdown value or a status.
 * Records, actions and matches are held as plain pointers, so their owners must outlive the use
 * made of them here.
 */
#pragma once
// The bracket screens: the bracket dialog with its entry, lobby and match pages, the full tree
// of seven matches and the end dialog, with the match box and participant slot they share. The
// dialogs follow the lobby simulator through its callbacks and drive the event's join, leave
// and end steps. The bracket dialog keeps its record, action and subscriptions while the
// player's level is played, so it comes back where it was.
#include <string>
#include <vector>

#include "events/bracket/BracketModel.h"
#include "events/bracket/EventTourEightBracket.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/ProfileWidgets.h"
#include "widgets/TabBase.h"

class UserEventData;
class EventBracketConfigs;

class BracketParticipantUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> imgDefault, winnerBadge, loserPanel, ownFrame;
    engine::Ref<PlayerUI> playerUI;

    FIELDS(BracketParticipantUI, engine::Behaviour, imgDefault, winnerBadge, loserPanel, ownFrame, playerUI)

    void ParseData(const BracketParticipantPtr& participant);
    void OnMatchCompleted(bool isWinner);
    void Clear();
};

class BracketMatchUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<BracketParticipantUI>> participantsUI;
    engine::Ref<engine::Text> txtNotice;

    FIELDS(BracketMatchUI, engine::Behaviour, participantsUI, txtNotice)

    BracketMatchModel* match = nullptr;  // in the lobby's tournament; dropped by Clear
    // Follows the plain pointer on each call, so the box has to let go of its match before the
    // tournament is freed. The handler keeps a tournament that was left only until the player's
    // next join. -1 means that no match is shown.
    int Id() const { return match ? match->MatchId() : -1; }

    void ParseData(BracketMatchModel* shown);
    void OnStatusChanged(BracketMatchStatus status);
    // The handler sends whole seconds from 5 down to 1, one a second, and never 0: the match
    // starts a second after the 1.
    void OnStartMatchCountdown(float seconds);
    void Clear();
};

class EventBracketPageEntry : public TabContent {
public:
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Button> btnPlay;

    FIELDS(EventBracketPageEntry, TabContent, txtPrice, btnPlay)

    EventTourEightBracket* eventAction = nullptr;
    void ParseData(EventTourEightBracket* action);
};

// In a fresh lobby the handler's first announcement is 2, because the player takes the first seat
// unannounced, and the last is 8, when the lobby is full.
class EventBracketPagePending : public TabContent {
public:
    std::vector<engine::Ref<engine::GameObject>> imgUsers;

    FIELDS(EventBracketPagePending, TabContent, imgUsers)

    void OnParticipantsJoined(int total);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class EventBracketPageMatch : public TabContent {
public:
    // Rounds count down towards the final, so the winners of round 2 meet in round 1.
    // EventTourEightBracket::RoundToStep reverses this order for the reward ladder.
    static constexpr int QUARTER_FINAL_ROUND = 2;
    static constexpr int SEMI_FINAL_ROUND = 1;
    static constexpr int FINAL_ROUND = 0;

    engine::Ref<engine::Image> imgChest;
    engine::Ref<engine::Text> txtStatus, txtRound;
    engine::Ref<PlayerUI> userUI, opponentUI;
    engine::Ref<engine::GameObject> userPendingUI, opponentPendingUI;
    engine::Ref<engine::Button> btnFullTree;

    FIELDS(EventBracketPageMatch, TabContent, imgChest, txtStatus, txtRound, userUI, opponentUI,
           userPendingUI, opponentPendingUI, btnFullTree)

    EventTourEightBracket* eventAction = nullptr;

    void ParseData(EventTourEightBracket* action) { eventAction = action; }
    BracketMatchModel* CurrentMatch() const;
    void OnUserJoinBracket();
    void OnStartMatchCountdown(float seconds);
    void OnMatchStatusChanged(BracketMatchStatus status);
    static std::string ParseRoundUI(int round);
};

class EventBracketDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventBracketDialogs";
    static constexpr int ENTRY_PAGE_INDEX = 0;
    static constexpr int PENDING_PAGE_INDEX = 1;
    static constexpr int MATCH_PAGE_INDEX = 2;

    engine::Ref<engine::Image> imgLogo;
    engine::Ref<engine::Button> btnBack, btnRules;
    engine::Ref<engine::Text> txtRemainTime;
    engine::Ref<TabBase> tabBase;
    engine::Ref<EventBracketPageEntry> pageEntry;
    engine::Ref<EventBracketPagePending> pagePending;
    engine::Ref<EventBracketPageMatch> pageMatch;

    FIELDS(EventBracketDialogs, BaseDialog, imgLogo, btnBack, btnRules, txtRemainTime, tabBase, pageEntry,
           pagePending, pageMatch)

    UserEventData* eventData = nullptr;
    // Belongs to the event record and goes with it once the record is claimed, so it must not be
    // used after that.
    EventTourEightBracket* eventAction = nullptr;
    double remainTimeBySec = 0;

    // Opens the dialog; a record fills it, none shows it as it was.
    static EventBracketDialogs* ShowDialog(UserEventData* data);
    void ParseData(UserEventData* data);
    void OnUserJoinBracket();
    void ClickCloseDialog() override;
    void OnUserLeaveBracket();
    void OnUserPlayAgain();
    void ClickShowEventRules();
    void ClickShowMatchPage();
    void ClickShowFullBracket();
    void OnPageChange(int index);
    // Arrives for every match of the tournament, those between two generated opponents included,
    // so the id has to be compared before it is taken for the player's match.
    void OnMatchCountdownCallback(int id, float seconds);
    void OnMatchStatusChangedCallback(int id, BracketMatchStatus status);
    // The match is looked up by id after the trip home, so it is null if the handler has no
    // tournament by then; won is the player's result.
    void OnGameplayEndCallback(BracketMatchModel* match, bool won);
    void OnRewardsDialogClose(BaseDialog* dialog);

    static std::string FormatRemain(double seconds);

protected:
    void Awake() override;
    void Update() override;
};

class EventBracketFullTreeDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventBracketFullTreeDialog";

    std::vector<engine::Ref<BracketMatchUI>> matchesUI;
    engine::Ref<engine::Text> txtRemainTime;
    engine::Ref<engine::Button> btnClose;

    FIELDS(EventBracketFullTreeDialog, BaseDialog, matchesUI, txtRemainTime, btnClose)

    EventTourEightBracket* eventAction = nullptr;
    double remainTimeBySec = 0;  // never set: the tree's countdown stays idle

    void ParseData(EventTourEightBracket* action);
    void OnUserJoinBracket();
    void OnUserLeaveBracket();
    void OnMatchStatusChanged(int id, BracketMatchStatus status);
    void OnStartMatchCountdown(int id, float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The handler's Assign calls replace a callback with the same key, so subscribing there again
    // does not double it.
    void Subscribe();
};

class EventBracketEndDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventBracketEndDialog";

    engine::Ref<engine::Text> txtMessage, txtNotifier;
    engine::Ref<engine::Image> imgTrophy;
    engine::Ref<engine::Button> btnPlayAgain;

    FIELDS(EventBracketEndDialog, BaseDialog, txtMessage, txtNotifier, imgTrophy, btnPlayAgain)

    std::function<void()> playAgainCallback;

    // No member keeps config, so the caller's shared pointer to the configs has to live for the
    // length of the call only.
    void ParseData(bool isWin, const EventBracketConfigs* config, std::function<void()> playAgain);
    void ClickPlayAgain();

protected:
    void Awake() override;
};
