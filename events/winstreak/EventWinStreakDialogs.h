/*
 * Declares the widgets of one event screen as behaviours that receive their data through ParseData
 * calls instead of looking it up. The dialog, its main tab, the round page and the cards keep raw
 * pointers to the event's record or action; these start null and own nothing, so whatever they
 * point to has to outlive the widget's use of it. Each class names its wired parts in FIELDS,
 * while runtime state such as the current step, page or built cards stays out of that list. A card
 * reports a tap through a callback, and the round page holds a pointer back to its tab.
 */
#pragma once
// The win-streak dialog ("Dialogs/EventWinStreakDialogs"): a main tab whose first page lists one
// card per round and whose second page shows one round with its rewards, the chances left and
// the buttons to play it, buy a chance or reset the streak; and a rankings tab with the total
// points and maximum streak boards and the event's countdown. The main tab's two pages are
// shown one at a time (the page switch has no snapping animation).
#include <vector>

#include "events/page/EventScreens.h"
#include "events/winstreak/EventWinStreakAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/RewardItemUI.h"
#include "widgets/TabBase.h"

// Shared by the round card and the round page, so a change here shows in both places.
class EventWinStreakRemainGamesUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> imgGamesCount;
    // Channels run from 0 to 1, not 0 to 255: the unfilled default is about (64, 84, 128), a dull
    // blue, and the filled one about (224, 74, 59), a red. Both are in FIELDS, unlike eventAction
    // below.
    engine::Color unFilledBar = engine::Color(0.25f, 0.33f, 0.5f, 1),
                  filledBar = engine::Color(0.88f, 0.29f, 0.23f, 1);
    // Null until an action is given. OnEnable can run before that, so code there has to allow for
    // null.
    EventWinStreakAction* eventAction = nullptr;

    FIELDS(EventWinStreakRemainGamesUI, engine::Behaviour, imgGamesCount, unFilledBar, filledBar)

    void ParseData(EventWinStreakAction* action);
    void UpdateRemainGamesCount(int remainGames);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Declared ahead because the round page and the tab refer to each other: the page keeps a plain
// pointer to the tab, and the tab a Ref to the page.
class EventWinStreakMainTab;

class EventWinStreakRound : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgBackground, imgChestIcon;
    engine::Ref<engine::GameObject> pnlLock;
    engine::Ref<engine::Text> txtRoundStep;
    engine::Ref<EventWinStreakRemainGamesUI> remainGamesUI;
    engine::Ref<engine::GameObject> rewardsClaimedUI;
    engine::Ref<engine::Button> btnView;

    FIELDS(EventWinStreakRound, engine::Behaviour, imgBackground, imgChestIcon, pnlLock, txtRoundStep,
           remainGamesUI, rewardsClaimedUI, btnView)

    UserEventData* eventData = nullptr;
    EventWinStreakAction* eventAction = nullptr;
    int step = 0;
    // Has the same signature as EventWinStreakMainTab::ClickViewEventRoundContent, so a card can
    // pass on its step without knowing the tab. It is empty until set, and calling an empty
    // std::function throws std::bad_function_call, so test it first.
    std::function<void(int)> viewDetailCallback;

    void ParseData(int roundStep, UserEventData* data, std::function<void(int)> clickViewDetailCallback);
    void UpdateIsStepClearUI();
    void ClickViewRoundDetail();
    void OnGameplayEndCallback(int endStep, bool isClear);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class EventWinStreakRoundContent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Text> txtRoundStep, txtOriginalCost, txtCurrentCost, txtCostReducePerWin,
        txtContinueBtnContent;
    engine::Ref<engine::Transform> pnlRewardsContainer;
    engine::Ref<EventWinStreakRemainGamesUI> remainGamesUI;
    engine::AssetRef<engine::Template> rewardItemTemplate;
    engine::Ref<engine::Button> btnChallenge, btnContinue, btnReset;
    engine::Ref<engine::Button> btnBack;  // back to the round list, as the pager's swipe does
    engine::Ref<engine::GameObject> pnlContinueOrReset, pnlRewardsClaimed;

    FIELDS(EventWinStreakRoundContent, engine::Behaviour, imgBackground, txtRoundStep, txtOriginalCost,
           txtCurrentCost, txtCostReducePerWin, txtContinueBtnContent, pnlRewardsContainer, remainGamesUI,
           rewardItemTemplate, btnChallenge, btnContinue, btnReset, btnBack, pnlContinueOrReset,
           pnlRewardsClaimed)

    EventWinStreakMainTab* mainTab = nullptr;
    EventWinStreakAction* eventAction = nullptr;
    int step = 0;
    // Built at run time, which is why it is missing from FIELDS; the template above is the wired
    // part.
    std::vector<engine::Ref<RewardItemUI>> rewards;

    void ParseData(int roundStep, EventWinStreakAction* action);
    void ParseRewardConfigs();
    void OnContinueStreakCallback(bool isContinue);
    void ClickChallenge();
    void ClickContinue();
    void ClickResetStreak();
    void ClickBack();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class EventWinStreakMainTab : public TabContent {
public:
    // These numbers are what GoToPage takes and currentPage holds, so the order of the entries in
    // pages has to agree with them: the list at 0, the single round at 1.
    static constexpr int ALL_ROUNDS_PAGE_INDEX = 0;
    static constexpr int ROUND_CONTENT_PAGE_INDEX = 1;

    engine::Ref<engine::Image> imgEventLogo;
    std::vector<engine::Ref<engine::GameObject>> pages;  // the two pages, shown one at a time
    engine::Ref<engine::Transform> pnlEventRoundContainer;
    engine::AssetRef<engine::Template> roundCardTemplate;
    engine::Ref<EventWinStreakRoundContent> roundContent;

    FIELDS(EventWinStreakMainTab, TabContent, imgEventLogo, pages, pnlEventRoundContainer, roundCardTemplate,
           roundContent)

    UserEventData* eventData = nullptr;
    EventWinStreakAction* eventAction = nullptr;
    std::vector<engine::Ref<EventWinStreakRound>> eventRounds;
    int currentPage = ALL_ROUNDS_PAGE_INDEX;

    void ParseData(UserEventData* data);
    void ClickViewEventRoundContent(int step);
    void GoToPage(int index);
    void OnPageChange(int index);
    // Rebuilds the tab from the record it already holds, because a reset brings no new one. The
    // pointer must therefore still be valid here, and it is null if nothing was parsed before.
    void OnUserResetStreak() { ParseData(eventData); }

protected:
    // Leaving the tab on a round's page does not carry over: the next time it is enabled it goes
    // from page 1 back to page 0.
    void OnEnable() override { GoToPage(ALL_ROUNDS_PAGE_INDEX); }
};

// Adds nothing to the shared leaderboard but its board type. Being a class of its own lets the
// rankings tab hold the two boards in separately typed fields.
class EventWinStreakTotalPointBoard : public EventTabContentLeaderBoard {
public:
    FIELDS(EventWinStreakTotalPointBoard, EventTabContentLeaderBoard)
    TypeBoard typeBoard() const override { return TypeBoard::TOTAL_POINT_STREAK; }
};

class EventWinStreakMaxStreakBoard : public EventTabContentLeaderBoard {
public:
    FIELDS(EventWinStreakMaxStreakBoard, EventTabContentLeaderBoard)
    TypeBoard typeBoard() const override { return TypeBoard::MAX_STREAK; }
};

class EventWinStreakRankingsTab : public EventRankingsTab {
public:
    engine::Ref<TabBase> rankingTabBase;
    engine::Ref<EventWinStreakTotalPointBoard> totalPointBoard;
    engine::Ref<EventWinStreakMaxStreakBoard> maxStreakBoard;

    FIELDS(EventWinStreakRankingsTab, EventRankingsTab, rankingTabBase, totalPointBoard, maxStreakBoard)

    EventWinStreakAction* streakAction = nullptr;

    void ParseData(UserEventData* data, double totalTimeRemain) override;
    void OnChangeTab(int index) override;
    void OnChangeMiniTab(int boardIndex);
    // The index is taken by value, so the coroutine keeps its own copy while suspended. The tab
    // itself is not copied and has to stay alive until the routine ends.
    engine::Routine DelayLoadingBoard(int boardIndex);
    // Gives 0 while there is no action, so both totals can be read before the tab has data.
    int64_t TotalPoint() const { return streakAction ? streakAction->GetTotalPoint() : 0; }
    int64_t MaxStreak() const { return streakAction ? streakAction->GetMaxStreak() : 0; }
};

class EventWinStreakDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventWinStreakDialogs";

    engine::Ref<engine::Text> txtRemainTime;
    engine::Ref<TabBase> tabBase;
    engine::Ref<EventWinStreakMainTab> eventMainTab;
    engine::Ref<EventWinStreakRankingsTab> rankingTab;
    engine::Ref<engine::Button> btnRules, btnClose;

    FIELDS(EventWinStreakDialogs, BaseDialog, txtRemainTime, tabBase, eventMainTab, rankingTab, btnRules,
           btnClose)

    UserEventData* eventData = nullptr;
    EventWinStreakAction* eventAction = nullptr;
    // A double keeps small steps on long events. At 30 days, 2,592,000 seconds, neighbouring
    // floats are 0.25 apart, so taking off a frame of 0.016 would change nothing.
    double remainTimeBySec = 0;

    static EventWinStreakDialogs* ShowDialog(UserEventData* data);
    void ParseData(UserEventData* data);
    void ClickShowEventRules();

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
};
