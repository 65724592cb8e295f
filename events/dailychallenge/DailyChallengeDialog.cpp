/*
 * Fills a month grid from the clock and the saved clear counts, and starts a stage for the chosen
 * day. DailyChallengeIcon::ShowDialog opens the dialog and then calls ParseData, which sets the
 * cells, title, bar and markers. A pressed cell reports its index, OnSelectDay checks it and
 * FillForDate puts the cell's date into selectedDateLayout, where the choice is kept.
 * ClickPlayDailyChallenge reads the date back from there. On the first opening OnShow hides the
 * calendar, and the welcome dialog's close callback brings it back.
 */
#include "events/dailychallenge/DailyChallengeDialog.h"

#include "data/UserDailyModeDatas.h"
#include "events/common/UiBind.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/RectTransform.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "widgets/Shown.h"

namespace {
using widgets::Show;
void ClickSound() {
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
}  // namespace

// ---------------------------------------------------------------- cells

void DaysOfWeekItem::Awake() {
    eventsui::Bind(btnSelect, this, &DaysOfWeekItem::OnSelect);
}

void DaysOfWeekItem::ParseData(int cellIndex, engine::DateTime cellDate, bool isHighlight,
                               bool isCurrentMonth) {
    index = cellIndex;
    date = cellDate;
    if (panelContent)
        panelContent->SetActive(isCurrentMonth);
    else
        gameObject()->SetActive(isCurrentMonth);
    if (!txtDay) return;
    txtDay->SetText(std::to_string(cellDate.Day()));
    txtDay->SetColor(isHighlight ? highlightColor : normalColor);
}

// A cell shows one medal, the highest earned: 2 clears give silver alone, and 3 or more give gold.
void DaysOfWeekItem::ParseMedals(int clearCount) {
    Show(bronze, clearCount == 1);
    Show(silver, clearCount == 2);
    Show(gold, clearCount >= 3);
}

void DaysOfWeekItem::IsSelect(bool on) {
    Show(panelSelect, on);
}

void DaysOfWeekItem::OnSelect() {
    ClickSound();
    if (onSelectCallback) onSelectCallback(index);
}

// Unlike in a cell, the medals add up here: 2 clears light bronze and silver together.
// selectedDate is what SelectedDate hands to the play button.
void SelectedDateLayout::ParseData(engine::DateTime date, int clearCount) {
    selectedDate = date;
    if (txtDate) txtDate->SetText(date.ToString("d MMM"));
    Show(bronze, clearCount >= 1);
    Show(silver, clearCount >= 2);
    Show(gold, clearCount >= 3);
}

// ---------------------------------------------------------------- welcome

void DailyChallengeWelcomeDialog::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnContinue, this, &DailyChallengeWelcomeDialog::ClickContinue);
    // ClickCloseDialog is virtual, so binding through the base still reaches this class's override
    // and its close callback.
    eventsui::Bind(btnClose, static_cast<BaseDialog*>(this), &BaseDialog::ClickCloseDialog);
}

void DailyChallengeWelcomeDialog::OnShow(std::any showData, std::function<void()> callback, bool skip) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), skip);
    Show(welcomeTab1, true);
    Show(welcomeTab2, false);
}

void DailyChallengeWelcomeDialog::ClickContinue() {
    ClickSound();
    Show(welcomeTab1, false);
    Show(welcomeTab2, true);
}

void DailyChallengeWelcomeDialog::ClickCloseDialog() {
    BaseDialog::ClickCloseDialog();
    if (onDialogClose) onDialogClose();
}

// An empty callback is ignored and leaves the earlier one in place; clearing takes
// RemoveCloseDialogListener.
void DailyChallengeWelcomeDialog::AddCloseDialogListener(std::function<void()> callback) {
    if (callback) onDialogClose = std::move(callback);
}

// ---------------------------------------------------------------- calendar

void DailyChallengeDialog::Awake() {
    BaseDialog::Awake();
    eventsui::Bind(btnPlay, this, &DailyChallengeDialog::ClickPlayDailyChallenge);
    eventsui::Bind(btnClose, static_cast<BaseDialog*>(this), &BaseDialog::ClickCloseDialog);
}

engine::DateTime DailyChallengeDialog::GetTimeNow() {
    return engine::Clock::Now();
}

engine::DateTime DailyChallengeDialog::SelectedDate() const {
    return selectedDateLayout ? selectedDateLayout->selectedDate : GetTimeNow();
}

int DailyChallengeDialog::GetDateClearCount(engine::DateTime date) {
    UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    const UserDailyModeData* record = daily ? daily->GetDailyData(date) : nullptr;
    return record ? record->clearCount : 0;
}

void DailyChallengeDialog::OnShow(std::any showData, std::function<void()> callback, bool skip) {
    if (IsShowWelcomeDialog()) {
        // The welcome dialog comes first; closing it shows the calendar.
        gameObject()->SetActive(false);
        return;
    }
    BaseDialog::OnShow(std::move(showData), std::move(callback), skip);
}

bool DailyChallengeDialog::IsShowWelcomeDialog() {
    engine::Settings& stored = engine::Settings::Shared();
    if (stored.GetInt(kWelcomeKey, 0) == 1) return false;
    // Written before the welcome shows, so it is shown once per installation whatever happens.
    stored.SetInt(kWelcomeKey, 1);
    GameManager* manager = GameManager::Instance();
    auto* welcome =
        manager ? manager->OnShowDialog<DailyChallengeWelcomeDialog>(DailyChallengeWelcomeDialog::kPath)
                : nullptr;
    welcomeDialog = welcome;
    if (welcome) {
        engine::Ref<DailyChallengeDialog> self(this);
        welcome->RemoveCloseDialogListener();
        welcome->AddCloseDialogListener([self] {
            if (self) self->OnCloseWelcomeDialog();
        });
    }
    return true;
}

void DailyChallengeDialog::OnCloseWelcomeDialog() {
    if (welcomeDialog) welcomeDialog->RemoveCloseDialogListener();
    welcomeDialog = nullptr;
    // OnShow switched the object off, so it is switched on again here. The base is then called
    // directly, which passes by the welcome check.
    gameObject()->SetActive(true);
    BaseDialog::OnShow({}, nullptr, false);
}

void DailyChallengeDialog::ParseData() {
    ParseDays();
    ParseMonthYear();
    ParseProgress();
    ParseMilestones();
}

void DailyChallengeDialog::ParseDays() {
    if (dayItems.empty()) return;
    const engine::DateTime today = GetTimeNow();
    const int year = today.Year(), month = today.Month();
    // Sunday counts as 0, so w is both the column of the 1st and the number of cells before it.
    const int w = static_cast<int>(engine::DateTime(year, month, 1).DayOfWeek());
    const int days = engine::DateTime::DaysInMonth(year, month);
    const int prevYear = month == 1 ? year - 1 : year, prevMonth = month == 1 ? 12 : month - 1;
    const int nextYear = month == 12 ? year + 1 : year, nextMonth = month == 12 ? 1 : month + 1;
    const int previousDays = engine::DateTime::DaysInMonth(prevYear, prevMonth);
    leadingCells = 0;
    bool reached = false;
    engine::Ref<DailyChallengeDialog> self(this);
    for (int i = 0; i < static_cast<int>(dayItems.size()); ++i) {
        DaysOfWeekItem* cell = dayItems[i].Get();
        if (!cell) continue;
        engine::DateTime date;
        bool shown = false, highlight = false, selected = false;
        // Until the column of the 1st is reached, cells take the tail of the previous month. With
        // w = 3 and a previous month of 30 days, cells 0, 1 and 2 get 28, 29 and 30. reached stays
        // set, since i % 7 differs from w again in later columns.
        if (!reached && i % 7 != w) {
            date = engine::DateTime(prevYear, prevMonth, previousDays - w + 1 + i);
            ++leadingCells;
        } else {
            reached = true;
            // c counts days from 0 at the 1st. With 3 leading cells and 31 days, i = 33 gives c =
            // 30 and day 31, while i = 34 gives c = 31, which wraps to day 1 of the next month and
            // stays hidden.
            const int c = i - leadingCells;
            const int day = c % days + 1;
            if (c + 1 > days) {
                date = engine::DateTime(nextYear, nextMonth, day);
            } else {
                date = engine::DateTime(year, month, day);
                shown = true;
            }
            // The c < days test keeps the wrapped days out: day 1 of the next month would
            // otherwise pass the comparison with today.
            highlight = day <= today.Day() && c < days;
            selected = highlight && day == today.Day();
        }
        cell->ParseData(i, date, highlight, shown);
        cell->IsSelect(selected);
        cell->ParseMedals(GetDateClearCount(date));
        cell->RemoveListener();
        cell->AddListener([self](int index) {
            if (self) self->OnSelectDay(index);
        });
    }
    FillForDate(today);
}

void DailyChallengeDialog::FillForDate(engine::DateTime date) {
    const int clears = GetDateClearCount(date);
    Show(imgCleared, clears > 2);
    if (selectedDateLayout) selectedDateLayout->ParseData(date, clears);
}

// Refuses the cells before the 1st and the days after today. With first = 3 and today the 10th,
// indexes 3 to 12 pass, and 13 would be day 11. A refused press leaves the earlier selection as it
// was.
void DailyChallengeDialog::OnSelectDay(int index) {
    const engine::DateTime today = GetTimeNow();
    const int first = static_cast<int>(engine::DateTime(today.Year(), today.Month(), 1).DayOfWeek());
    if (index < first || index - first + 1 > today.Day()) return;
    for (int i = 0; i < static_cast<int>(dayItems.size()); ++i)
        if (dayItems[i]) dayItems[i]->IsSelect(i == index);
    if (index < static_cast<int>(dayItems.size()) && dayItems[index]) FillForDate(dayItems[index]->date);
}

void DailyChallengeDialog::ParseMonthYear() {
    const engine::DateTime now = GetTimeNow();
    if (txtMonthYear) txtMonthYear->SetText(now.ToString("MMMM") + " " + std::to_string(now.Year()));
}

// Each record returned for the month counts as one day, however many clears it holds: 6 records in
// a 30-day month give 6/30 and a fill of 0.2.
void DailyChallengeDialog::ParseProgress() {
    const engine::DateTime now = GetTimeNow();
    const int days = engine::DateTime::DaysInMonth(now.Year(), now.Month());
    UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    const int cleared =
        daily ? static_cast<int>(daily->GetDailyDataByMonth(now.Month(), now.Year()).size()) : 0;
    if (txtProgress) txtProgress->SetText(std::to_string(cleared) + "/" + std::to_string(days));
    if (progressFill) progressFill->SetFillAmount(static_cast<float>(cleared) / static_cast<float>(days));
}

void DailyChallengeDialog::ParseMilestones() {
    const engine::DateTime now = GetTimeNow();
    const int days = engine::DateTime::DaysInMonth(now.Year(), now.Month());
    if (txtMonthEnd) txtMonthEnd->SetText(std::to_string(days));
    auto* bar = progressFill ? dynamic_cast<engine::RectTransform*>(progressFill->transform()) : nullptr;
    const float width = bar ? bar->rect().width : 0;
    for (auto [marker, at] : {std::pair{marker10.Get(), 10.0f}, std::pair{marker20.Get(), 20.0f}}) {
        if (!marker) continue;
        engine::Vector3 position = marker->localPosition();
        // x is measured from the middle of the bar. At a width of 300 in a 30-day month, day 10
        // lands at 100 - 150 = -50 and day 20 at 50. Without a bar, width is 0 and both go to 0.
        position.x = at / static_cast<float>(days) * width - width / 2;
        marker->SetLocalPosition(position);
    }
}

// Returns true when the day has no stage left, which stops the play button. The notice is extra:
// without its panel or text the answer is the same.
bool DailyChallengeDialog::OnCompleteDailyChallenge() {
    if (GetDateClearCount(SelectedDate()) < 3) return false;
    if (!panelComeBack || !txtComeBack) return true;
    auto* panelImage = panelComeBack->GetComponent<engine::Image>();
    // The fades end at alpha 0, so the starting colours are taken here and put back at the end;
    // otherwise the next notice would be invisible.
    const engine::Color panelColor = panelImage ? panelImage->color() : engine::Color(1, 1, 1, 1);
    const engine::Color textColor = txtComeBack->color();
    engine::Ref<DailyChallengeDialog> self(this);
    engine::Sequence notice = engine::DOTween::Sequence();
    notice.AppendInterval(0.5f);
    notice.AppendCallback([self] {
        BlockerEveryThing::Block(true);
        if (self) Show(self->panelComeBack, true);
    });
    if (panelImage) notice.Append(engine::DOFade(panelImage, 0.0f, 1.5f));
    notice.Join(engine::DOFade(txtComeBack.Get(), 0.0f, 1.5f));
    notice.AppendCallback([self, panelImage, panelColor, textColor] {
        // Unblocks before testing self, so input comes back even if the dialog is gone by then.
        BlockerEveryThing::Block(false);
        if (!self) return;
        if (panelImage) panelImage->SetColor(panelColor);
        if (self->txtComeBack) self->txtComeBack->SetColor(textColor);
        Show(self->panelComeBack, false);
    });
    return true;
}

void DailyChallengeDialog::ClickPlayDailyChallenge() {
    GameManager::OnButtonClicked.Invoke("Play_Game_Daily");
    if (OnCompleteDailyChallenge()) return;
    const engine::DateTime date = SelectedDate();
    // The count of clears doubles as the zero-based stage to play: 1 clear means stage 1, the
    // second. The check above keeps it at 2 or less.
    const int stage = GetDateClearCount(date);
    if (JoinGameManager* launcher = JoinGameManager::Instance()) {
        launcher->PreloadGameScene();
        launcher->JoinMonthlyPuzzleGame(date, stage);
    }
    ClickCloseDialog();
}

// ---------------------------------------------------------------- home button

DailyChallengeDialog* DailyChallengeIcon::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    auto* dialog =
        manager ? manager->OnShowDialog<DailyChallengeDialog>(DailyChallengeDialog::kPath) : nullptr;
    // The fill also runs on a first opening while the calendar is hidden, because
    // OnCloseWelcomeDialog shows it without filling it.
    if (dialog) dialog->ParseData();
    return dialog;
}

void DailyChallengeIcon::ClickButton() {
    BaseButton::ClickButton();
    ShowDialog();
    GameManager::OnButtonClicked.Invoke("Popup_DailyGame");
}
