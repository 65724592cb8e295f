/*
 * Each screen here that shows changing data takes it through ParseData and then runs by itself:
 * the timed ones subtract frame time in Update, and a leaderboard tab binds its list to the key
 * its typeBoard names. The board tabs share one loading path in their base class and differ in
 * that key alone.
 */
#pragma once
// The screens the event kinds share: the rules dialog, the rankings tab with the event's
// countdown, the leaderboard tabs (one per board key) and the timed side offer of the star tab.
#include <string>

#include "data/UserEventDatas.h"
#include "events/leaderboard/LeaderBoardLayout.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/TabBase.h"

class EventConfig;

class EventRuleDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/EventRuleDialogs";
    FIELDS(EventRuleDialogs, BaseDialog)
    // The rules are the template's own text.
    void ParseData(const EventConfig*) {}
};

class EventRankingsTab : public TabContent {
public:
    engine::Ref<engine::Text> txtTimer;
    UserEventData* eventData = nullptr;
    // Seconds left; Update holds it at 0 once the time is over.
    double eventTimerLeft = 0;
    // Used until OnInit loads the translated text; {0} marks where the remaining time goes.
    std::string tmpTimerFormat = "New Event in : {0}";

    FIELDS(EventRankingsTab, TabContent, txtTimer)

    void OnInit() override;
    virtual void ParseData(UserEventData* data, double totalTimeRemain);
    virtual void OnChangeTab(int) {}

protected:
    void Update() override;
};

// The enumerator names double as leaderboard keys through engine::EnumName, so renaming one binds
// its tab to a different board.
enum class TypeBoard : int32_t {
    TOTAL_STARS_BOARD = 0,
    BEST_ROUND_BOARD = 1,
    GLOBAL_BOARD = 2,
    TOTAL_POINT_STREAK = 3,
    MAX_STREAK = 4,
};
ENUM_NAMES(TypeBoard, TOTAL_STARS_BOARD, BEST_ROUND_BOARD, GLOBAL_BOARD, TOTAL_POINT_STREAK, MAX_STREAK)

class EventTabContentLeaderBoard : public TabContent {
public:
    engine::Ref<LeaderBoardLayout> leaderBoardLayout;
    // Set once the list has finished initialising; from then on ParseData no longer binds it
    // again.
    bool isInit = false;

    FIELDS(EventTabContentLeaderBoard, TabContent, leaderBoardLayout)

    virtual TypeBoard typeBoard() const { return TypeBoard::TOTAL_STARS_BOARD; }
    virtual void ParseData(int64_t playerScore);

private:
    engine::Routine Loading(int64_t playerScore);
};

// Overriding typeBoard is all a board needs: the base class turns the value into the key when it
// loads.
class EventStarTotalStarsBoard : public EventTabContentLeaderBoard {
public:
    FIELDS(EventStarTotalStarsBoard, EventTabContentLeaderBoard)
    TypeBoard typeBoard() const override { return TypeBoard::TOTAL_STARS_BOARD; }
};

class EventStarBestRoundBoard : public EventTabContentLeaderBoard {
public:
    FIELDS(EventStarBestRoundBoard, EventTabContentLeaderBoard)
    TypeBoard typeBoard() const override { return TypeBoard::BEST_ROUND_BOARD; }
};

class EventStarGlobalBoard : public EventTabContentLeaderBoard {
public:
    FIELDS(EventStarGlobalBoard, EventTabContentLeaderBoard)
    TypeBoard typeBoard() const override { return TypeBoard::GLOBAL_BOARD; }
};

class SidePackageUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtTimer;
    engine::Ref<engine::Button> btnOpen;
    double timerLeft = 0;

    FIELDS(SidePackageUI, engine::Behaviour, txtTimer, btnOpen)

    void ParseData(double time) { timerLeft = time; }

protected:
    void Awake() override;
    void Update() override;
};
