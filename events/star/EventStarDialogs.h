/*
 * Declares widgets and dialogs that are filled through ParseData. Widget references and tuning
 * values are listed in FIELDS, while the other members hold what the current event or game
 * brought. Pointers to event, action and join data are borrowed and must stay valid while a screen
 * uses them. The star dialog's tab strip switches between pages, and the rankings page has a strip
 * of its own for its boards.
 */
#pragma once
// The star event's screens: the star dialog (an entry tab with the points, the ladder and the
// play button, and a rankings tab with three boards), the reward-ladder dialog, the win dialog
// that counts a game's points up, the lose dialog that offers a continue for gems or an ad, and
// the two ticket widgets (the counter and the timer that drives the ticket clock while the star
// dialog is open).
#include <functional>
#include <string>
#include <vector>

#include "data/UserBoosters.h"
#include "events/page/EventScreens.h"
#include "events/star/EventStarAction.h"
#include "home/RewardStepLayout.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BoosterWidgets.h"
#include "widgets/TabBase.h"

class JoinGameDataStarEvent;

// A countdown tied to one wallet item: restarts when that item changes while it is idle.
class BoosterTimerUI : public engine::Behaviour {
public:
    int boosterType = -1;  // the BoosterType followed; -1 follows none
    engine::Ref<engine::Text> txtTimer;

    FIELDS(BoosterTimerUI, engine::Behaviour, boosterType, txtTimer)

    float timer = 0;
    // In seconds; ResetTimer loads it, and ParseData compares the wait with it to decide whether
    // the text shows.
    int timeResetValue = 0;
    bool time2Digit = false;
    // True lets a change of the item restart a running countdown; false waits until less than a
    // second is left.
    bool isResetWhenNotEndTime = false;
    std::string prefix;
    std::function<void()> callbackWhenTimeEnd;

    void ParseData(int resetValue, float timeWaiting, std::function<void()> whenTimeEnd, bool twoUnits,
                   bool resetWhenNotEndTime, const std::string& textPrefix);
    virtual void OnChangeBoosters(const BoosterCommodity& item);
    // Sets the time alone, so a timer whose text is hidden restarts hidden until ShowText(true) is
    // called.
    virtual void ResetTimer() { timer = static_cast<float>(timeResetValue); }
    void ShowText(bool on);

protected:
    void OnDisable() override;
    void Update() override;
};

class TicketCurrencyUI : public CurrencyBoosterUI {
public:
    FIELDS(TicketCurrencyUI, CurrencyBoosterUI)
    void OnChangeBoosters(const BoosterCommodity* changed) override;
    void ClickBooster() override;
};

// Counts the event time down itself from the value given to ParseData, and leaves joining and
// rewards to the dialog that holds it.
class EventStarEntryTab : public TabContent {
public:
    engine::Ref<engine::Image> imgLogo, imgNextReward;
    engine::Ref<engine::Text> txtTime, txtTotalPoints;
    engine::Ref<engine::Image> imgProgress;  // a filled bar
    engine::Ref<engine::Button> btnJoin, btnRules, btnRewards;
    engine::Ref<SidePackageUI> normalPackage, specialPackage;

    FIELDS(EventStarEntryTab, TabContent, imgLogo, imgNextReward, txtTime, txtTotalPoints, imgProgress,
           btnJoin, btnRules, btnRewards, normalPackage, specialPackage)

    UserEventData* eventData = nullptr;
    RewardStepDatas* rewardSteps = nullptr;
    double eventTimerLeft = 0;
    // Placed in front of the time as it stands; no placeholder is filled in, despite the name.
    std::string tmpTimerFormat = "New Event in :";

    void ParseData(UserEventData* data, double totalTimeRemain);
    // Looks at the event time alone; EventStarDialogs::IsCanJoinGame asks the action instead.
    bool IsCanJoin() const { return eventTimerLeft > 0; }
    void Buton_ShowRules();
    void OnChangeTab(int) {}

protected:
    void Awake() override;
    void Update() override;
};

// Listens to its inner strip only while it is the selected outer tab.
class EventStarRankingsTab : public EventRankingsTab {
public:
    engine::Ref<TabBase> rankingTabBase;
    engine::Ref<EventStarTotalStarsBoard> totalStarsBoard;
    engine::Ref<EventStarBestRoundBoard> bestGroundBoard;
    engine::Ref<EventStarGlobalBoard> globalBoard;

    FIELDS(EventStarRankingsTab, EventRankingsTab, rankingTabBase, totalStarsBoard, bestGroundBoard,
           globalBoard)

    EventStarAction* starAction = nullptr;

    void ParseData(UserEventData* data, double totalTimeRemain) override;
    void OnChangeTab(int index) override;
    void OnChangeMiniTab(int boardIndex);
    // A coroutine, so it has to be started with StartCoroutine.
    engine::Routine DelayLoadingBoard(int boardIndex);
};

class EventStarDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventStarDialogs";

    engine::Ref<TabBase> tabBase;
    engine::Ref<EventStarEntryTab> entryTab;
    engine::Ref<EventStarRankingsTab> rankingsTab;
    // Its end callback is what adds a ticket in this dialog.
    engine::Ref<BoosterTimerUI> ticketTimerUI;
    engine::Ref<engine::Button> btnClose;

    FIELDS(EventStarDialogs, BaseDialog, tabBase, entryTab, rankingsTab, ticketTimerUI, btnClose)

    UserEventData* eventData = nullptr;

    static EventStarDialogs* ShowDialog(UserEventData* data);
    void ParseData(UserEventData* data);
    EventStarAction* StarAction() const;
    void OnEndTimeAddTicket();
    void OnChangeTab(int index);
    void Button_JoinGame();
    void ClickViewReward();
    double TotalTimeRemain() const;
    double TimerAddTicketRemain() const;
    bool IsCanJoinGame() const;

protected:
    void Awake() override;
};

class EventStartRewardDialogs : public BaseDialog {
public:
    // Spelled differently from the class name, so one cannot be derived from the other.
    static constexpr const char* kPath = "Dialogs/EventStarRewardDialogs";

    engine::Ref<RewardStepLayout> rewardStepLayout;
    engine::Ref<engine::Button> btnClose;

    FIELDS(EventStartRewardDialogs, BaseDialog, rewardStepLayout, btnClose)

    void ParseData(RewardStepDatas* ladder);
    void ClickMoveToReward();

protected:
    void Awake() override;
};

// One row of the win dialog. ParseData must run before DoShowAnim, as it sets the starting scales
// and decides whether there is a bonus step.
class BallPointInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon, imgBackground;
    engine::Ref<engine::Text> txtMultiplier, txtBonus;
    // Seconds for each growth step, not for the row as a whole.
    float duration = 0.5f;

    FIELDS(BallPointInfo, engine::Behaviour, imgIcon, imgBackground, txtMultiplier, txtBonus, duration)

    bool isHaveBonus = false;

    void ParseData(EventStarValueModel& multiplier, const EventStarValueModel& bonus);
    engine::Sequence DoShowAnim();
};

// Counts up to the plain total, opens the bonus box, then counts on to the multiplied total.
// ParseData comes first, then DoAnim.
class EventStarTotalPointsAnim : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> totalBox, bonusBox;
    engine::Ref<engine::Text> txtMultiplier, txtTotal;
    float iconStarAnimTime = 0.005f;
    // DoAnim works this out again from totalPoint, which replaces the starting value.
    float firstSectionDuration = 1.5f;

    FIELDS(EventStarTotalPointsAnim, engine::Behaviour, totalBox, bonusBox, txtMultiplier, txtTotal,
           iconStarAnimTime, firstSectionDuration)

    int64_t totalPoint = 0;
    double multiplier = 1;
    int64_t finalPoint = 0;
    float secondSectionDuration = 0;
    // The number on screen during the count; the tweens read and write it.
    int64_t shownPoint = 0;

    void ParseData(int64_t total, double bonusMultiplier);
    engine::Sequence DoAnim();

protected:
    void Awake() override;

private:
    // The first is the narrowed start of the total box; the other two are full sizes taken from
    // the layout.
    engine::Vector2 initialSize, wideSize, bonusSize;
    bool sized = false;
};

// Reads the model during ParseData and keeps no reference to it.
class EventStarEndWinDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventStarEndWinDialog";

    engine::Ref<engine::Image> imgLogo;
    // Matched by index with the model's multipliers; entries may be null.
    std::vector<engine::Ref<BallPointInfo>> ballPoints;
    engine::Ref<EventStarTotalPointsAnim> pointAnim;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Transform> lightDeco;
    float lightDecoDuration = 8.0f;

    FIELDS(EventStarEndWinDialog, BaseDialog, imgLogo, ballPoints, pointAnim, btnBack, lightDeco,
           lightDecoDuration)

    static EventStarEndWinDialog* ShowDialog(EventStarModel& model, std::function<void()> onClose);
    void ParseData(EventStarModel& model, std::function<void()> onClose);
    void ClickToContinue();

protected:
    void Awake() override;

private:
    void DoShowAnim();
};

// Offers a continue against the clock. Payment or a watched ad leads to Continued, while giving up
// or running out of time leads to GiveUp, and each reports through its own callback.
class EventEndLoseDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventEndLoseDialog";

    engine::Ref<engine::GameObject> firstContent, confirmContent;
    engine::Ref<engine::Text> txtTimer, txtCurrentPoints, txtCurrentPointsConfirm, txtQuittingPoints,
        txtPrice;
    engine::Ref<engine::Button> btnGiveUp, btnGiveUpConfirm, btnPrice, btnWatchAds;

    FIELDS(EventEndLoseDialog, BaseDialog, firstContent, confirmContent, txtTimer, txtCurrentPoints,
           txtCurrentPointsConfirm, txtQuittingPoints, txtPrice, btnGiveUp, btnGiveUpConfirm, btnPrice,
           btnWatchAds)

    JoinGameDataStarEvent* joinGameData = nullptr;
    // Price of the next continue, chosen by ParseData from the number already used.
    CostConfig costConfig;
    CostConfig costAds{CostType::ADS, 0, 1};
    float timerLeft = 0;
    // False while the offer is on view, true once the confirm view is.
    bool isConfirm = false;
    // Called with true when the game goes on; giving up uses onQuittingCb rather than passing
    // false.
    std::function<void(bool)> onContinueCb;
    std::function<void()> onQuittingCb;
    // The {0} takes the remaining time; Awake replaces this default with the localised text.
    std::string formatTimer = "Ends in : {0}";

    static EventEndLoseDialog* ShowDialog(JoinGameDataStarEvent* joinData, EventStarAction* action,
                                          std::function<void(bool)> onContinue, std::function<void()> onQuit);
    void ParseData(JoinGameDataStarEvent* joinData, EventStarAction* action,
                   std::function<void(bool)> onContinue, std::function<void()> onQuit);
    void Button_GiveUp();
    void Button_CostContinue();
    void Button_WatchAds();

protected:
    void Awake() override;
    void Update() override;

private:
    // Leaves without asking; Button_GiveUp is the step that asks first.
    void GiveUp();
    void Continued();
};
