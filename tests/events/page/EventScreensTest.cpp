// The event screens on the real player data and templates: the event cards through a week's
// lifecycle and a claim, the leaderboard's rows and pinned player, the daily-challenge calendar's
// cells, and the simulated country scores in the stored settings.
#include <gtest/gtest.h>

#include <set>

#include "app/EventsStartup.h"
#include "data/EventTypeAction.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserEventDatas.h"
#include "data/UserRankingDatas.h"
#include "events/dailychallenge/DailyChallengeDialog.h"
#include "events/leaderboard/LeaderBoardDialog.h"
#include "events/page/EventLayout.h"
#include "events/ranking/DLVChooseRegionDialog.h"
#include "events/ranking/RankingManager.h"
#include "events/ranking/RegionRanking.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "events/rushhour/RushHourEventIcon.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Template.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/Settings.h"
#include "shell/HomeActionQueueSeam.h"
#include "tests/data/SaveRun.h"
#include "widgets/WidgetsStartup.h"

namespace {

using engine::DateTime;

// Drives the event dialogs and their data helpers under a stepped clock and reads back what the
// widgets show. A case first calls StartAt to open a profile at a fixed local time, then usually
// builds a dialog from its template with Build, feeds it data and steps frames or seconds so that
// routines and animations can finish. Time moves on only through the run's kit or Clock::Advance,
// which makes countdown texts and day changes exact. Locale, asset root, clock, settings and event
// kinds are reached statically, so the fixture or the case sets up what it depends on.
class EventScreensTest : public savetest::SaveFolderTest {
protected:
    EventScreensTest() {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        WidgetsStartup::Install();
        EventsStartup::Register();
    }
    // The run goes first, while the rush-hour kind is still installed. Left to member destruction
    // it would outlive this body, and the run would be torn down after the kind had been emptied.
    ~EventScreensTest() override {
        run.reset();
        EventTypeAction::InstallKind(GameEventType::RUSH_HOUR, {});
    }
    // A fresh profile opened at this local time (zone +02:00).
    void StartAt(int y, int m, int d, int h) {
        run = std::make_unique<savetest::SaveRun>();
        engine::Clock::SetTimeZoneOffset(120);
        // The offset of 120 minutes is set before this conversion, so 10:00 local becomes 08:00
        // UTC. The first write is awaited only afterwards, which puts the new profile's opening at
        // the chosen time.
        engine::Clock::SetFixed(DateTime(y, m, d, h, 0, 0, engine::DateTimeKind::Local).ToUniversalTime());
        run->UntilFirstWrite();
    }
    // Gives null when the template is not found, when it yields no copy, or when the copy's root
    // object has no T. Callers that assert on the result therefore check the path and the prefab's
    // root component together.
    template <class T>
    T* Build(const char* path) {
        auto found = engine::Assets::Get<engine::Template>(path);
        engine::GameObject* copy = found ? found->Instantiate() : nullptr;
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Reads the object's own flag, not its parents'. An unset reference counts as inactive, so a
    // true result also proves that the reference is wired.
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    // Null until StartAt, so a case has to call that before it uses run->kit.
    std::unique_ptr<savetest::SaveRun> run;
};

TEST_F(EventScreensTest, TheCardsShowWaitingRunningAndEndedEventsAndAClaimReplacesTheCard) {
    StartAt(2025, 6, 2, 10);  // Monday
    EventPage* page = Build<EventPage>(EventPage::kTemplate);
    ASSERT_NE(page, nullptr);
    page->eventLayout->LoadDoneData();
    // Slots are fixed by position: the card at 3 keeps its index although slot 2 is empty.
    EventItemUI* star = page->GetEventItem(0);
    EventItemUI* bracket = page->GetEventItem(1);
    EventItemUI* rush = page->GetEventItem(3);
    ASSERT_TRUE(star && bracket && rush);
    EXPECT_EQ(page->GetEventItem(2), nullptr);  // Friday's is not announced on Monday
    // Waiting: locked, counting down to Wednesday 00:00 (1 day 14 hours from 10:00).
    EXPECT_TRUE(Active(bracket->panelLock));
    EXPECT_TRUE(Active(bracket->panelJoin));
    EXPECT_FALSE(Active(bracket->panelClaim));
    EXPECT_EQ(bracket->txtTime->text(), "Starts in 1d13h");  // a moment past 10:00: 1d 13h 59m
    // Started today: locked until the page is focused, then the unlock animation clears it once.
    EXPECT_TRUE(Active(star->panelLock));
    // Remaining time is cut down to whole hours: a moment past Monday 10:00, an end at Thursday
    // 00:00 leaves 2d 13h 59m, which reads 2d13h.
    EXPECT_EQ(star->txtTime->text(), "Ends in 2d13h");
    // This call stands for the page gaining focus and starts the unlock. The lock is still up 0.2
    // s later and gone by 1.7 s.
    page->ParseData();
    run->kit.Seconds(0.2);
    EXPECT_TRUE(Active(star->panelLock));
    run->kit.Seconds(1.5);
    EXPECT_FALSE(Active(star->panelLock));
    // Clearing isNew is what keeps the second ParseData below from locking the card again.
    EXPECT_FALSE(star->data->isNew);
    page->ParseData();
    run->kit.Seconds(1.5);
    EXPECT_FALSE(Active(star->panelLock));

    // A week later the always-on rush hour has ended: "Ended" and the claim, no countdown.
    engine::Clock::Advance(7 * 86400.0);
    // Advancing the clock does not by itself refresh the cards here; reloading does. It updates
    // the existing card, so the rush pointer taken earlier still reads the new state.
    page->eventLayout->LoadDoneData();
    EXPECT_EQ(rush->txtTime->text(), "Ended");
    EXPECT_TRUE(Active(rush->panelClaim));
    EXPECT_EQ(rush->timeRemain, 0);
    rush->ClickClaimReward();
    // The claim swaps the card over the following frames. From here on rush serves only as an
    // address to compare with, and the slot has to be read again.
    run->kit.Frames(2);
    EventItemUI* next = page->GetEventItem(3);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, rush);
    // The claimed period is followed at once by a running one in the same slot, not by an empty
    // slot.
    EXPECT_EQ(next->data->state, EventState::STARTING);
    EXPECT_TRUE(Active(next->panelLock));  // its unlock animation is playing
    run->kit.Seconds(1.5);
    EXPECT_FALSE(Active(next->panelLock));
}

// rankIndex counts from zero and the text adds one, so index 999 is the last exact rank, #1000,
// and 1000 upwards reads >1000. A negative index means no rank yet: name and score are then masked
// even though a score of 12 is set.
TEST_F(EventScreensTest, RanksNamesAndScoresReadAsTheBoardWritesThem) {
    StartAt(2025, 6, 2, 10);
    PlayerRankingModel row;
    for (const auto& [rank, text] : {std::pair{0, "#1"}, {999, "#1000"}, {1000, ">1000"}, {4000, ">1000"}}) {
        row.rankIndex = rank;
        EXPECT_EQ(row.GetRank(), text);
    }
    row.rankIndex = -1;
    row.scoreRanking = 12;
    EXPECT_EQ(row.GetName(), "...");
    EXPECT_EQ(row.GetScore(), "...");
    row.rankIndex = 3;
    EXPECT_EQ(row.GetScore(), "12");
}

TEST_F(EventScreensTest, ALeaderboardOfFiftyPinsThePlayerAndOnlyTheLastRowLoadsMore) {
    StartAt(2025, 6, 2, 10);
    // Drops what the local source holds, so that the pages below are counted from a fresh board.
    LocalLeaderBoardSource::Forget();
    auto* dialog = Build<LeaderBoardDialog>(LeaderBoardDialog::kPath);
    ASSERT_NE(dialog, nullptr);
    LeaderBoardLayout* board = dialog->leaderBoardLayout.Get();
    // Emptying the log first ties the message to the ParseKey call that follows. An empty key is
    // refused, and keyLeaderboard stays unset.
    run->kit.log().Clear();
    board->ParseKey("", 0);
    EXPECT_TRUE(run->kit.log().Contains("Key null or Empty"));
    EXPECT_TRUE(board->keyLeaderboard.empty());

    board->ParseKey("TOTAL_STARS_BOARD", 1);  // below every opponent: the player is last
    run->kit.Frames(3);
    ASSERT_TRUE(board->IsInitDone());
    // One page is 20 rows. With 50 opponents the player sits at index 50, outside the loaded rows,
    // and is shown by the pinned row as #51.
    EXPECT_EQ(board->GetItemCount(), 20);
    EXPECT_EQ(board->posPlayerRanking, 50);
    EXPECT_EQ(board->playerRankingData->rankIndex, 50);
    EXPECT_TRUE(board->playerRankingData->isPlayer);
    EXPECT_EQ(board->playerPositionRanking->tmpRanking->text(), "#51");
    EXPECT_FALSE(Active(board->playerPositionRanking->buttonReloadTf));
    // The pinned row needs a moment to reach the bottom limit, so its position is compared only
    // after 0.2 s.
    run->kit.Seconds(0.2);
    EXPECT_FLOAT_EQ(board->playerPositionRanking->transform()->position().y,
                    board->botLimitPos->position().y);
    // A first page is not appended to a list that holds rows.
    board->ParseData({}, 50, true);
    EXPECT_EQ(board->GetItemCount(), 20);

    // Views by index: medals only on the first three, the rank text from the fourth, load-more last.
    engine::GameObject* copy = engine::Instantiate(board->prototypeCell.Get());
    // The cell is a loose copy of the prototype, bound by hand through SetCell. Rebinding the same
    // view to 0, 3 and 19 also shows that a recycled cell drops the look of its previous row.
    LeaderBoardItemRecycLM* view = copy->GetComponent<LeaderBoardItemRecycLM>();
    ASSERT_NE(view, nullptr);
    board->SetCell(view, 0);
    EXPECT_TRUE(Active(engine::Ref<engine::GameObject>(view->rankIcon->gameObject())));
    EXPECT_FALSE(view->tmpRanking->gameObject()->activeSelf());
    board->SetCell(view, 3);
    EXPECT_TRUE(view->tmpRanking->gameObject()->activeSelf());
    EXPECT_EQ(view->tmpRanking->text(), "#4");
    EXPECT_TRUE(Active(view->detailRect));
    // Index 19 is the last of the 20 loaded rows, so it swaps its details for the load-more
    // button.
    board->SetCell(view, 19);
    EXPECT_TRUE(Active(view->buttonReloadTf));
    EXPECT_FALSE(Active(view->detailRect));
    // Load-more asks the key's source for the next page.
    view->ButtonClick();
    run->kit.Frames(3);
    // The second page is appended: 20 + 20 rows.
    EXPECT_EQ(board->GetItemCount(), 40);

    // A destroyed list leaves its key: a later load-more reaches no freed list.
    engine::DestroyImmediate(dialog->gameObject());
    // The static call finds its list by key alone. No expectation follows; the case passes if the
    // next frames run without touching the destroyed board.
    LeaderBoardLayout::OnReloadInvoke("TOTAL_STARS_BOARD");
    run->kit.Frames(2);
}

// A month as the grid should show it. leading is the number of blank cells before the 1st in a
// week that starts on Sunday, and days is the month's length, so day d sits in cell leading + d -
// 1.
struct Month {
    int year, month, today, leading, days;
};

class DailyCalendar : public EventScreensTest, public ::testing::WithParamInterface<Month> {};

TEST_P(DailyCalendar, LeadsOffFromTheFirstWeekdayAndSelectsToday) {
    const Month& m = GetParam();
    StartAt(m.year, m.month, m.today, 9);
    auto* calendar = Build<DailyChallengeDialog>(DailyChallengeDialog::kPath);
    ASSERT_NE(calendar, nullptr);
    // Six full weeks. March 2025 needs them: 6 blanks and 31 days take 37 cells, more than five
    // weeks hold.
    ASSERT_EQ(calendar->dayItems.size(), 42u);
    calendar->ParseDays();
    int leading = 0, shown = 0, selected = 0;
    for (int i = 0; i < 42; ++i) {
        DaysOfWeekItem* cell = calendar->dayItems[i].Get();
        const bool visible = Active(cell->panelContent);
        // Only blanks before the first visible day count. Those after the month's end are skipped
        // because shown is no longer zero.
        if (!visible && shown == 0) ++leading;
        if (visible) ++shown;
        if (Active(cell->panelSelect)) {
            ++selected;
            EXPECT_EQ(cell->date.Day(), m.today);
            // For 10 March this is cell 6 + 10 - 1 = 15.
            EXPECT_EQ(i, m.leading + m.today - 1);
        }
    }
    EXPECT_EQ(leading, m.leading);
    EXPECT_EQ(shown, m.days);
    EXPECT_EQ(selected, 1);
    // A future day and a leading cell cannot be chosen; a past day can.
    calendar->OnSelectDay(m.leading + m.today);
    // leading + today is the cell after today's. For 29 February 2024 that is cell 33, a blank
    // past the month's end instead of a future day; it is refused as well and today stays
    // selected.
    EXPECT_TRUE(Active(calendar->dayItems[m.leading + m.today - 1]->panelSelect));
    // With no leading blanks, as in June 2025, cell 0 is the 1st itself and could be chosen, so
    // the check is skipped.
    if (m.leading > 0) calendar->OnSelectDay(0);
    EXPECT_TRUE(Active(calendar->dayItems[m.leading + m.today - 1]->panelSelect));
    // Cell leading holds the 1st, which is a past day in every listed month because today is later
    // than the 1st.
    calendar->OnSelectDay(m.leading);
    EXPECT_TRUE(Active(calendar->dayItems[m.leading]->panelSelect));
    EXPECT_EQ(calendar->SelectedDate().Day(), 1);
    calendar->ParseProgress();
    EXPECT_EQ(calendar->txtProgress->text(), "0/" + std::to_string(m.days));
}

INSTANTIATE_TEST_SUITE_P(Months, DailyCalendar,
                         ::testing::Values(Month{2025, 3, 10, 6, 31},    // the 1st a Saturday
                                           Month{2025, 6, 2, 0, 30},     // the 1st a Sunday
                                           Month{2024, 2, 29, 4, 29}));  // a leap February

TEST_F(EventScreensTest, ClearedStagesGiveMedalsAndAFullDayPlaysTheNoticeInsteadOfALevel) {
    StartAt(2025, 6, 12, 9);
    auto* calendar = Build<DailyChallengeDialog>(DailyChallengeDialog::kPath);
    UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    // Noon keeps the date the same in local time and in UTC: 12:00 at +02:00 is 10:00 UTC on the
    // 10th.
    const DateTime tenth(2025, 6, 10, 12, 0, 0, engine::DateTimeKind::Local);
    // Three wins fill a day and earn gold; the single win on the 11th earns bronze.
    for (int i = 0; i < 3; ++i) daily->WinDaily(tenth);
    daily->WinDaily(DateTime(2025, 6, 11, 12, 0, 0, engine::DateTimeKind::Local));
    calendar->ParseDays();
    calendar->ParseProgress();
    // Progress counts days with a win, not stages: four wins on two days give 2.
    EXPECT_EQ(calendar->txtProgress->text(), "2/30");
    DaysOfWeekItem* gold = calendar->dayItems[9].Get();  // June 2025 starts on Sunday
    DaysOfWeekItem* bronze = calendar->dayItems[10].Get();
    EXPECT_TRUE(Active(gold->gold));
    EXPECT_FALSE(Active(gold->bronze));
    EXPECT_TRUE(Active(bronze->bronze));
    calendar->OnSelectDay(9);
    EXPECT_TRUE(Active(calendar->imgCleared));
    // True means that the day is full and the notice plays. The 11th still has stages left, so the
    // same call gives false there.
    EXPECT_TRUE(calendar->OnCompleteDailyChallenge());
    calendar->OnSelectDay(10);
    EXPECT_FALSE(calendar->OnCompleteDailyChallenge());
}

TEST_F(EventScreensTest, TheWelcomeFlagIsWrittenBeforeTheWelcomeShowsAndOnlyOnce) {
    StartAt(2025, 6, 2, 10);
    engine::Settings::Shared().DeleteKey(DailyChallengeDialog::kWelcomeKey);
    auto* calendar = Build<DailyChallengeDialog>(DailyChallengeDialog::kPath);
    // The query has a side effect: answering true also stores the flag, so merely asking uses up
    // the one welcome.
    EXPECT_TRUE(calendar->IsShowWelcomeDialog());
    EXPECT_EQ(engine::Settings::Shared().GetInt(DailyChallengeDialog::kWelcomeKey), 1);
    EXPECT_FALSE(calendar->IsShowWelcomeDialog());
}

TEST_F(EventScreensTest, CountryScoresAreDrawnStoredRaisedAndResetOnANewDay) {
    StartAt(2025, 6, 2, 10);
    engine::Settings& stored = engine::Settings::Shared();
    // Without a stored refresh time the next call has to draw new scores instead of reading kept
    // ones.
    stored.DeleteKey(RegionRankingUtils::kRefreshKey);
    auto first = RegionRankingUtils::FakeNewRegionsRanking(true);
    ASSERT_EQ(first.size(), 15u);  // the unlisted-country entry is not listed for itself
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_GE(first[i].Score, 100);
        EXPECT_LE(first[i].Score, 699);
        EXPECT_EQ(first[i].RankIndex, static_cast<int>(i));
        // Rows come highest score first. Equal scores are allowed, because draws can coincide.
        if (i > 0) EXPECT_GE(first[i - 1].Score, first[i].Score);
        EXPECT_EQ(stored.GetInt(first[i].Iso2Name()), first[i].Score);
    }
    // The first draw stores its time, so the scores reset on a later day.
    EXPECT_TRUE(stored.HasKey(RegionRankingUtils::kRefreshKey));
    // The update changes its argument in place, so it works on a copy and first keeps the old
    // scores.
    auto raised = first;
    RegionRankingUtils::FakeUpdateRegionRanking(raised);
    // Old scores are looked up by country code, not by position, since raised scores may change
    // the order. A raise adds between 0 and 49.
    std::map<std::string, int> before;
    for (const auto& row : first) before[row.Iso2Name()] = row.Score;
    for (const auto& row : raised) {
        EXPECT_GE(row.Score, before[row.Iso2Name()]);
        EXPECT_LE(row.Score, before[row.Iso2Name()] + 49);
    }
    // The same day keeps the stored scores; a new calendar day draws again.
    auto again = RegionRankingUtils::FakeNewRegionsRanking(true);
    for (const auto& row : again) EXPECT_EQ(row.Score, stored.GetInt(row.Iso2Name()));
    // 24 hours lead to 3 June 10:00, a new calendar day in local time.
    engine::Clock::Advance(86400.0);
    std::set<int> changed;
    auto reset = RegionRankingUtils::FakeNewRegionsRanking(true);
    // Each comparison enters the set as 0 or 1. Exactly {1} means that there were rows and that
    // every one equals its stored score.
    for (const auto& row : reset) changed.insert(row.Score == stored.GetInt(row.Iso2Name()));
    EXPECT_EQ(changed, std::set<int>{1});
}

TEST_F(EventScreensTest, AnUnlistedPlayerCountryIsKeptAndPinnedUnderItsOwnCode) {
    // Replaces the constructor's en_US before the profile opens, so the player's country is one
    // the built-in list lacks.
    engine::DeviceLocale::SetOverride("fi_FI");
    StartAt(2025, 6, 2, 10);
    auto rows = RegionRankingUtils::FakeNewRegionsRanking(true);
    // The 15 listed countries plus the player's own row, which carries RegionId -1. It is searched
    // for by that id because its place depends on the drawn score.
    ASSERT_EQ(rows.size(), 16u);
    auto player = std::find_if(rows.begin(), rows.end(),
                               [](const RegionRankingModel& row) { return row.RegionId == -1; });
    ASSERT_NE(player, rows.end());
    EXPECT_EQ(player->Iso2Name(), RegionRankingUtils::GetPlayerRegion());
    EXPECT_EQ(engine::Settings::Shared().GetInt(player->Iso2Name()), player->Score);
}

TEST_F(EventScreensTest, TheRegionPickerNumbersFifteenRowsAndMarksOnlyTheChosenOneForConfirm) {
    StartAt(2025, 6, 2, 10);
    auto* picker = Build<DLVChooseRegionDialog>(DLVChooseRegionDialog::kPath);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->items.size(), 15u);
    for (std::size_t i = 0; i < picker->items.size(); ++i) {
        EXPECT_EQ(picker->items[i]->txtIndex->text(), std::to_string(i));
        EXPECT_EQ(picker->items[i]->txtName->text(), "Region " + std::to_string(i));  // rows read apart
    }
    // Nothing is chosen at first, so there is nothing to confirm.
    EXPECT_FALSE(picker->btnConfirm->interactable());
    // Collects the index of every marked row, so a mark left behind on an earlier choice would
    // show up as a second entry.
    auto marked = [&] {
        std::vector<int> on;
        for (const auto& row : picker->items)
            if (row->selectMark->activeSelf()) on.push_back(row->index);
        return on;
    };
    EXPECT_TRUE(marked().empty());
    // A middle row, the last and the first. Ending on 0 checks that index zero counts as a real
    // choice and not as none.
    for (int chosen : {3, 14, 0}) {
        picker->items[chosen]->btnSelect->onClick.Invoke();
        EXPECT_EQ(marked(), std::vector<int>{chosen});
        EXPECT_EQ(picker->selected, chosen);
        EXPECT_TRUE(picker->btnConfirm->interactable());
    }
    picker->btnConfirm->onClick.Invoke();  // no further effect
    EXPECT_EQ(marked(), std::vector<int>{0});
}

TEST_F(EventScreensTest, EveryEndedRankingPeriodQueuesOneNoticeAtEachStart) {
    StartAt(2025, 6, 2, 10);
    std::vector<std::string> queued;
    HomeActionQueueSeam::Install(
        [&queued](std::shared_ptr<HomeQueueAction> action) { queued.push_back(action->Name()); }, nullptr);
    auto* rankings = engine::GameObject::Create("RankingManager")->AddComponent<RankingManager>();
    bool done = false;
    // The coroutine reaches done and rankings through the closure, so check must outlive every
    // routine started from it; as a local of the test body it does.
    auto check = [&]() -> engine::Routine {
        co_await rankings->OnRankingResponse();
        done = true;
    };
    rankings->StartCoroutine(check());
    run->kit.Frames(3);
    EXPECT_TRUE(done);
    // On a fresh profile no period has ended yet, so the response queues nothing.
    EXPECT_TRUE(queued.empty());

    // Two months on, every started period has ended; it is reported again at every start.
    engine::Clock::Advance(62 * 86400.0);
    const std::size_t ended = UserRankingDatas::Instance()->RankEndSessions().size();
    // With no ended period the comparison below would hold for two empty lists and prove nothing.
    ASSERT_GT(ended, 0u);
    for (int start = 0; start < 2; ++start) {
        done = false;
        rankings->StartCoroutine(check());
        run->kit.Frames(3);
        EXPECT_TRUE(done);
    }
    // One notice per ended period at each of the two starts: reporting a period does not take it
    // off the ended list.
    EXPECT_EQ(queued, std::vector<std::string>(2 * ended, "DoEndRankingSession"));
    // The installed callback holds a reference to the local queued, so it has to be removed before
    // the test returns.
    HomeActionQueueSeam::Install(nullptr, nullptr);

    // The notice's Continue runs its callback and closes it.
    auto* notice = Build<EndRankingSessionDialogs>(EndRankingSessionDialogs::kPath);
    ASSERT_NE(notice, nullptr);
    int continued = 0;
    notice->ParseData("GLOBAL_BOARD", [&continued] { ++continued; });
    notice->ClickContinue();
    EXPECT_EQ(continued, 1);
}

// Remaining time is formatted from plain seconds: 30 hours are 108000 s, one day and 21600 s,
// hence 1d6h. One second under a day still uses the clock form, and a negative remainder is held
// at 00:00:00.
TEST_F(EventScreensTest, TheRushHourIconBuildsAndItsTimerSwitchesToDaysAtAWholeDay) {
    StartAt(2025, 6, 2, 10);
    EXPECT_NE(Build<RushHourEventIcon>("Prefabs/Events/RushHourEventIcon"), nullptr);
    // The day form from a whole day on: a 30-hour period left shows its day, not "06:00:00".
    for (const auto& [seconds, text] : {std::pair{30 * 3600.0, "1d6h"},
                                        {86400.0, "1d0h"},
                                        {86399.0, "23:59:59"},
                                        {59.0, "00:00:59"},
                                        {-5.0, "00:00:00"}})
        EXPECT_EQ(RushHourTimer::FormatRemain(seconds), text) << seconds;
}

TEST_F(EventScreensTest, TheHomeScreensSetUpQueuesTheRushHourNotice) {
    StartAt(2025, 6, 2, 10);
    std::vector<std::string> queued;
    HomeActionQueueSeam::Install(
        [&queued](std::shared_ptr<HomeQueueAction> action) { queued.push_back(action->Name()); }, nullptr);
    EventsStartup::OnHomeSceneSetUp();  // no rush-hour handler yet: nothing
    EXPECT_TRUE(queued.empty());
    // With a handler in place the same set-up call now queues exactly one notice.
    engine::GameObject::Create("EventRushHourHandler")->AddComponent<EventRushHourHandler>();
    EventsStartup::OnHomeSceneSetUp();
    EXPECT_EQ(queued, std::vector<std::string>{"DoShowRushHourEvent"});
    // Removes the callback, which refers to the local queued list.
    HomeActionQueueSeam::Install(nullptr, nullptr);
}

}  // namespace
