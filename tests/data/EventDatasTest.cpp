// The live-event catalogue and the saved event records: the weekly start rules on a fixed local
// clock (weekdays Sunday 0 to Saturday 6, no wrap), the record's lifecycle from the day it is
// added to its claim, the kinds' action objects, the value store's widths, and a catalogue with
// bad entries.
#include <gtest/gtest.h>

#include <fstream>

#include "data/BaseUserData.h"
#include "data/EventConfigs.h"
#include "data/EventTypeAction.h"
#include "data/UserEventDatas.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "shell/LoaderUtility.h"
#include "tests/support/TempDir.h"

namespace {

using engine::DateTime;

class EventDatasTest : public ::testing::Test {
protected:
    // The clock settings and the asset root are saved in the initialiser list, before the body
    // changes either; the destructor puts both back so that later tests are not affected.
    EventDatasTest() : savedClock_(engine::Clock::Save()), savedRoot_(engine::Assets::Root()) {
        // The zone is set before the first At, which converts its local time to universal time.
        engine::Clock::SetTimeZoneOffset(120);
        At(2025, 6, 2, 10);  // Monday 2 June 2025, 10:00 local
        BaseUserData::SetSaveHook([this] { ++saves; });
        engine::Assets::SetRoot(assets.Path());
    }
    ~EventDatasTest() override {
        ForgetCatalogue();
        engine::Assets::SetRoot(savedRoot_);
        BaseUserData::SetSaveHook({});
        EventTypeAction::InstallKind(GameEventType::STAR, {});
        engine::Clock::Restore(savedClock_);
    }

    // Takes local time, as the event rules count in local days, and hands the clock the universal
    // time it is fixed at.
    static void At(int y, int m, int d, int h, int min = 0) {
        engine::Clock::SetFixed(DateTime(y, m, d, h, min, 0, engine::DateTimeKind::Local).ToUniversalTime());
    }
    // Both the default scene and the asset cache are dropped, so the next use of the catalogue
    // reads the file again. A test can therefore change catalogues halfway.
    static void ForgetCatalogue() {
        LoaderUtility::UnLoadScene(LoaderUtility::DEFAULT_SCENE);
        engine::Assets::ClearCache();
    }
    // The entries are JSON objects already joined by commas. The stream is a temporary that closes
    // at the end of its statement, so the file is complete before anything reads it.
    void Catalogue(const std::string& entries) {
        ForgetCatalogue();
        std::filesystem::create_directories(assets / "Configs");
        std::ofstream(assets / "Configs/EventConfigs.json") << R"({"eventConfigs": [)" << entries << "]}";
    }
    // The weekday is written as the start rule's id whatever the start type; entries of type ALWAY
    // pass 0 there. The type text must match a known event kind, or the entry is skipped on
    // loading.
    static std::string Entry(const char* type, const char* start, int weekday, int days) {
        return std::string(R"({"type": ")") + type + R"(", "eventName": ")" + type +
               R"(", "duringTimeByDay": )" + std::to_string(days) + R"(, "startConfig": {"startType": ")" +
               start + R"(", "id": )" + std::to_string(weekday) +
               R"(}, "rewardConfig": {"configs": [{"step": 0, "goalValue": 1, "rewards": [{"type": "Booster", "id": 0, "value": 100}]}]}})";
    }

    int saves = 0;
    testkit::TempDir assets;
    engine::LogCapture log;

private:
    engine::Clock::Settings savedClock_;
    std::filesystem::path savedRoot_;
};

struct RuleCase {
    int today;  // 1 June 2025 is a Sunday, so the day of June is today + 1
    EventStartType type;
    int weekday;
    int days;
    bool soon, running, starts;
};

class StartRules : public EventDatasTest, public ::testing::WithParamInterface<RuleCase> {};

// With d as the entry's weekday minus today, an entry is announced for d from 0 to 2. It is
// running while the days since its weekday are at least 0 and below its length, and it starts if
// it is running or today is its weekday. Friday for three days, seen on Saturday: d is -1, so it
// is not announced, but one day has passed, so it runs.
TEST_P(StartRules, FollowTheWeekWithoutWrapping) {
    const RuleCase& c = GetParam();
    At(2025, 6, 1 + c.today, 10);
    EventStartConfig start{c.type, c.weekday};
    EXPECT_EQ(start.CheckCanStartSoon(), c.soon);
    EXPECT_EQ(start.CheckStartButNotEnd(c.days), c.running);
    EXPECT_EQ(start.CheckStart(c.days), c.starts);
}

// The ALWAY row is announced and starts on a Tuesday although its id is 0, yet does not count as
// running. The HOLIDAY row has an id equal to today and still gets three refusals, so that type
// does not fall back to the weekday rule.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, StartRules,
    ::testing::Values(
        // Sunday's entry is announced on Sunday alone: on Friday and Saturday the difference is negative.
        RuleCase{5, EventStartType::DAY_OF_WEAK, 0, 2, false, false, false},
        RuleCase{6, EventStartType::DAY_OF_WEAK, 0, 2, false, false, false},
        RuleCase{0, EventStartType::DAY_OF_WEAK, 0, 2, true, true, true},
        // Friday for three days runs Friday and Saturday and not Sunday.
        RuleCase{5, EventStartType::DAY_OF_WEAK, 5, 3, true, true, true},
        RuleCase{6, EventStartType::DAY_OF_WEAK, 5, 3, false, true, true},
        RuleCase{0, EventStartType::DAY_OF_WEAK, 5, 3, false, false, false},
        // Two days ahead is announced, three is not.
        RuleCase{1, EventStartType::DAY_OF_WEAK, 3, 2, true, false, false},
        RuleCase{1, EventStartType::DAY_OF_WEAK, 4, 2, false, false, false},
        // No length still runs on the day itself.
        RuleCase{3, EventStartType::DAY_OF_WEAK, 3, 0, true, false, true},
        RuleCase{2, EventStartType::ALWAY, 0, 7, true, false, true},
        RuleCase{2, EventStartType::HOLIDAY, 2, 7, false, false, false}));

// The entry is two days ahead on Monday, just near enough to be added, and its record waits. The
// countdown runs to the start while the record waits and to the end once it has started, where it
// can go below zero.
TEST_F(EventDatasTest, AWednesdayEventFirstSeenOnMondayCountsDownStartsAndHasEndedByThen) {
    Catalogue(Entry("BRACKET", "DAY_OF_WEAK", 3, 2));
    UserEventDatas events;
    events.Init();
    events.OpenGame();
    UserEventData* event = events.GetEventById(1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->state, EventState::WAITING);
    EXPECT_TRUE(event->isClaimReward);
    // Wednesday 00:00 is 1 day 14 hours away.
    EXPECT_DOUBLE_EQ(event->GetTotalSecondTimeRemain(), 136800);
    EXPECT_FALSE(events.ClaimEvent(1));  // not ended

    At(2025, 6, 4, 9);
    // With both feature flags off, an opening drops ended records, and this one is over by
    // Wednesday; the flag keeps it for the claim.
    events.isUnlock = true;
    events.OpenGame();
    // The entry is still announced on its own day, but the opening does not add a second record
    // for it.
    ASSERT_EQ(events.GetAllEventDatas().size(), 1u);
    event = events.GetEventById(1);
    EXPECT_EQ(event->state, EventState::STARTING);
    EXPECT_TRUE(event->isNew);
    // The period counts from Monday, the day the record was added: over at Wednesday 00:00.
    EXPECT_TRUE(event->IsEndEvent());
    EXPECT_DOUBLE_EQ(event->GetTotalSecondTimeRemain(), -9 * 3600.0);
    EXPECT_TRUE(events.ClaimEvent(1));
    // Still running on its weekday, so the claim adds it again at once, waiting.
    ASSERT_NE(events.GetEventById(1), nullptr);
    EXPECT_EQ(events.GetEventById(1)->state, EventState::WAITING);
}

// The first record is added on 1 June and lasts seven days, so it is over on the 9th. The claim
// replaces it with one that counts from the day of the claim: 9 plus 7 gives midnight at the
// beginning of the 16th.
TEST_F(EventDatasTest, AnAlwaysEventClaimedOnDayNineRunsAgainToTheMidnightBeginningDaySixteen) {
    Catalogue(Entry("RUSH_HOUR", "ALWAY", 0, 7));
    UserEventDatas events;
    events.Init();
    events.isUnlock = true;
    At(2025, 6, 1, 8);
    events.OpenGame();
    ASSERT_EQ(events.GetEventById(3)->state, EventState::STARTING);
    At(2025, 6, 9, 15);
    ASSERT_TRUE(events.ClaimEvent(3));
    UserEventData* next = events.GetEventById(3);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->state, EventState::WAITING);
    // A record added by a claim waits even for an ALWAY entry; this call is what lets it start
    // without another opening.
    EXPECT_TRUE(next->UpdateCanEventStart());
    At(2025, 6, 15, 23, 59);
    EXPECT_FALSE(next->IsEndEvent());
    // The end itself belongs to the ended side: at 23:59 the event still runs, at 00:00 it is
    // over.
    At(2025, 6, 16, 0);
    EXPECT_TRUE(next->IsEndEvent());
}

// The Monday entry of one day is over on Tuesday at 00:00. On Wednesday it is neither running nor
// announced, so a dropped record is not added again and its absence can be seen. Either flag alone
// is enough to keep it.
TEST_F(EventDatasTest, EndedEventsAreDroppedAtTheOpeningOnlyWhileBothFeatureFlagsAreOff) {
    Catalogue(Entry("STAR", "DAY_OF_WEAK", 1, 1));
    for (const auto& [unlock, fx, kept] :
         {std::tuple{false, false, false}, {true, false, true}, {false, true, true}}) {
        // The pass before left the clock on Wednesday, when this entry would not be added at all.
        At(2025, 6, 2, 10);
        UserEventDatas events;
        events.Init();
        events.isUnlock = unlock;
        events.isFxUnlock = fx;
        events.OpenGame();
        At(2025, 6, 4, 10);  // Wednesday: ended, and no longer announced
        events.OpenGame();
        EXPECT_EQ(events.GetEventById(0) != nullptr, kept) << unlock << fx;
    }
}

TEST_F(EventDatasTest, HolidayEntriesAndEntriesLeftOutOfTheCatalogueNeverRun) {
    Catalogue(Entry("WIN_STREAK", "HOLIDAY", 1, 3));
    UserEventDatas events;
    events.Init();
    events.OpenGame();
    EXPECT_TRUE(events.GetAllEventDatas().empty());

    // The same event list takes up the new catalogue at its next opening, without another Init.
    Catalogue(Entry("STAR", "ALWAY", 0, 3));
    events.OpenGame();
    UserEventData* star = events.GetEventById(0);
    ASSERT_NE(star, nullptr);
    // A record whose entry has gone (a fresh record made from a copy of a removed entry).
    UserEventData orphan;
    // The catalogue has no entry with id 7, so there is no start or length to count from: the
    // record reports itself ended, cannot start and has zero seconds left.
    orphan.eventID = 7;
    EXPECT_TRUE(orphan.IsEndEvent());
    EXPECT_FALSE(orphan.UpdateCanEventStart());
    EXPECT_EQ(orphan.GetTotalSecondTimeRemain(), 0);
}

// The counters are static because the action is created by the installed function and not by the
// test; they outlast each action and have to be zeroed before use.
class CountingAction : public EventTypeAction {
public:
    static inline int starts = 0, clicks = 0;
    void StartEvent() override { ++starts; }
    void ClickEvent() override { ++clicks; }
};

TEST_F(EventDatasTest, AKindMakesItsActionOnceBoundToTheRecordAndAKindWithoutAClassHasNone) {
    Catalogue(Entry("STAR", "ALWAY", 0, 3) + "," + Entry("BRACKET", "ALWAY", 0, 3));
    // The function is installed before the opening, so the record finds it when its action is
    // made. The fixture's destructor removes it again.
    EventTypeAction::InstallKind(GameEventType::STAR, [] { return std::make_unique<CountingAction>(); });
    CountingAction::starts = CountingAction::clicks = 0;
    UserEventDatas events;
    events.Init();
    events.OpenGame();
    UserEventData* star = events.GetEventById(0);
    ASSERT_NE(star->EventAction(), nullptr);
    // Asking twice gives the same object, so whatever an action keeps in itself lasts between
    // calls.
    EXPECT_EQ(star->EventAction(), star->EventAction());
    EXPECT_EQ(star->EventAction()->data, star);
    EXPECT_EQ(CountingAction::starts, 1);
    star->ClickEvent();
    EXPECT_EQ(CountingAction::clicks, 1);
    UserEventData* bracket = events.GetEventById(1);
    EXPECT_EQ(bracket->EventAction(), nullptr);
    bracket->ClickEvent();  // nothing to forward to
}

// A stored number remembers its width. Two int additions of 2 give 4 as an int, while reading it
// as a long gives 0 instead of converting. Keys are case-sensitive.
TEST_F(EventDatasTest, TheValueStoreAddsWithinOneWidthAndReadsAnotherWidthAsZero) {
    Catalogue(Entry("STAR", "ALWAY", 0, 3));
    UserEventDatas events;
    events.Init();
    events.OpenGame();
    UserEventData* star = events.GetEventById(0);
    star->AddValueDataByInt("k", 2);
    star->AddValueDataByInt("k", 2);
    ASSERT_NE(star->GetValueByKey("k"), nullptr);
    EXPECT_EQ(star->GetValueByKey("k")->GetIntValue(), 4);
    EXPECT_EQ(star->GetValueByKey("k")->GetLongValue(), 0);
    EXPECT_EQ(star->GetValueByKey("K"), nullptr);
    EXPECT_FALSE(events.UpdateOrAddValueById(9, "k", engine::AnyValue(int32_t{1})));
    // The result is false here too, yet the long 5 takes the place of the int 4, as the next line
    // reads. Values of different widths are not added, or it would be 9.
    EXPECT_FALSE(events.UpdateOrAddValueById(0, "k", engine::AnyValue(int64_t{5})));
    EXPECT_EQ(star->GetValueByKey("k")->GetLongValue(), 5);
}

// Four entries fail, each for its own reason: a weekday beyond 6, a negative length, an unknown
// kind number and an unknown kind name. The good entry comes last, which shows that loading goes
// on after each failure.
TEST_F(EventDatasTest, BadCatalogueEntriesAreSkippedWithAnErrorAndTheRestStands) {
    Catalogue(Entry("STAR", "DAY_OF_WEAK", 7, 2) + "," + Entry("BRACKET", "ALWAY", 0, -1) + "," +
              R"({"type": 9, "duringTimeByDay": 2})" + "," + R"({"type": "PARADE", "duringTimeByDay": 2})" +
              "," + Entry("RUSH_HOUR", "ALWAY", 0, 7));
    // The catalogue is first read here, so the errors checked below are logged by this call.
    auto catalogue = EventConfigs::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->eventConfigs.size(), 1u);
    EXPECT_EQ(catalogue->eventConfigs[0].eventId, 3);
    // The length is given in seconds: 7 days of 86,400 make 604,800.
    EXPECT_EQ(catalogue->eventConfigs[0].GetDuringTotalSecound(), 7 * 86400);
    EXPECT_TRUE(log.ContainsSubstring("weekday 7 out of range"));
    EXPECT_TRUE(log.ContainsSubstring("it ends before it starts"));
    EXPECT_TRUE(log.ContainsSubstring("unknown event kind 9"));
    EXPECT_TRUE(log.ContainsSubstring("PARADE"));
}

}  // namespace
