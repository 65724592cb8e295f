#pragma once
// The daily-challenge calendar ("Dialogs/DailyChallengeDialog"): this month's days up to today
// can be played in three stages each, every cleared stage earning the day a medal, and a bar
// counts the days of the month with at least one clear. The clears themselves are the saved
// daily-mode part's. The first opening of an installation shows the welcome dialog instead.
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BaseButton.h"

class DaysOfWeekItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtDay;
    engine::Color highlightColor = engine::Color(1, 1, 1, 1);
    engine::Color normalColor = engine::Color(0.55f, 0.6f, 0.68f, 1);
    engine::Ref<engine::GameObject> bronze, silver, gold, panelSelect;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::GameObject> panelContent;  // what hiding a cell hides, so the grid keeps its places

    FIELDS(DaysOfWeekItem, engine::Behaviour, txtDay, highlightColor, normalColor, bronze, silver, gold,
           panelSelect, btnSelect, panelContent)

    int index = 0;
    engine::DateTime date;
    std::function<void(int)> onSelectCallback;

    void ParseData(int cellIndex, engine::DateTime cellDate, bool isHighlight, bool isCurrentMonth);
    void ParseMedals(int clearCount);
    void IsSelect(bool on);
    void AddListener(std::function<void(int)> callback) { onSelectCallback = std::move(callback); }
    void RemoveListener() { onSelectCallback = nullptr; }
    void OnSelect();

protected:
    void Awake() override;
};

class SelectedDateLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtDate;
    engine::Ref<engine::GameObject> bronze, silver, gold;

    FIELDS(SelectedDateLayout, engine::Behaviour, txtDate, bronze, silver, gold)

    engine::DateTime selectedDate;
    void ParseData(engine::DateTime date, int clearCount);
};

class DailyChallengeWelcomeDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/DailyChallengeWelcomeDialog";

    engine::Ref<engine::GameObject> welcomeTab1, welcomeTab2;
    engine::Ref<engine::Button> btnContinue, btnClose;

    FIELDS(DailyChallengeWelcomeDialog, BaseDialog, welcomeTab1, welcomeTab2, btnContinue, btnClose)

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void ClickContinue();
    void ClickCloseDialog() override;
    void AddCloseDialogListener(std::function<void()> callback);
    void RemoveCloseDialogListener() { onDialogClose = nullptr; }

protected:
    void Awake() override;

private:
    std::function<void()> onDialogClose;
};

class DailyChallengeDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/DailyChallengeDialog";
    static constexpr const char* kWelcomeKey = "DAILY_CHALLENGE_WELCOME";

    std::vector<engine::Ref<DaysOfWeekItem>> dayItems;  // reading order, rows start on Sunday
    engine::Ref<engine::Text> txtMonthYear, txtProgress, txtMonthEnd;
    engine::Ref<engine::Image> progressFill;  // the bar, filled n / D
    engine::Ref<engine::Transform> marker10, marker20;
    engine::Ref<SelectedDateLayout> selectedDateLayout;
    engine::Ref<engine::GameObject> imgCleared;
    engine::Ref<engine::GameObject> panelComeBack;
    engine::Ref<engine::Text> txtComeBack;
    engine::Ref<engine::Button> btnPlay, btnClose;

    FIELDS(DailyChallengeDialog, BaseDialog, dayItems, txtMonthYear, txtProgress, txtMonthEnd, progressFill,
           marker10, marker20, selectedDateLayout, imgCleared, panelComeBack, txtComeBack, btnPlay, btnClose)

    engine::Ref<DailyChallengeWelcomeDialog> welcomeDialog;

    engine::DateTime SelectedDate() const;
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    bool IsShowWelcomeDialog();
    void OnCloseWelcomeDialog();
    void ParseData();
    void ParseDays();
    void ParseMonthYear();
    void ParseProgress();
    void ParseMilestones();
    void OnSelectDay(int index);
    void ClickPlayDailyChallenge();
    bool OnCompleteDailyChallenge();
    static int GetDateClearCount(engine::DateTime date);
    static engine::DateTime GetTimeNow();

protected:
    void Awake() override;

private:
    void FillForDate(engine::DateTime date);
    int leadingCells = 0;
};

// The home screen's daily-challenge button.
class DailyChallengeIcon : public BaseButton {
public:
    FIELDS(DailyChallengeIcon, BaseButton)
    void ClickButton() override;
    // The calendar opened and filled; the entry point of the home screen.
    static DailyChallengeDialog* ShowDialog();
};
