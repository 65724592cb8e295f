// Rankings, daily mode, user info, profile, statistics and generated opponents on a running
// fresh profile with the shipped designer data and a seeded engine generator.
#include <gtest/gtest.h>

#include <set>

#include "data/PlayerModel.h"
#include "data/ProfileConfigs.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "data/UserRankingDatas.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using Kind = StatsFieldActionType;
using engine::DateTime;

// The clock and the random generator are global to the process, so the fixture takes both settings
// in its constructor and puts them back in its destructor. Tests may then fix the date or reseed
// freely without changing what a later test sees. The tests build their own data objects when they
// need a bare start and use the Instance() singletons when the running profile matters.
class ProfileTest : public economytest::EconomyTest {
protected:
    ProfileTest() : clock_(engine::Clock::Save()), random_(engine::Random::Save()) {
        // The seed is set in the body, after random_ has stored the earlier state. Seeding before
        // that would make the destructor restore seed 7 instead of the state found at the start.
        engine::Random::InitState(7);
    }
    ~ProfileTest() override {
        engine::Clock::Restore(clock_);
        engine::Random::Restore(random_);
    }
    // Sets a UTC time and a zone offset of 0, so the local calendar date is the date passed in.
    // The default of 10:00 keeps a test well away from midnight. Only whole hours can be given.
    static void At(int y, int m, int d, int h = 10) {
        engine::Clock::SetFixed(DateTime(y, m, d, h, 0, 0, engine::DateTimeKind::Utc));
        engine::Clock::SetTimeZoneOffset(0);
    }
    engine::Clock::Settings clock_;
    engine::Random::Settings random_;
};

TEST_F(ProfileTest, RankingsStartAtTheBottomAndMoveByTheirRules) {
    UserRankingDatas r;
    r.Init();
    ASSERT_EQ(r.rankings->size(), 2u);
    EXPECT_EQ((*r.rankings)[0]->key, "MonthDailyRank");
    EXPECT_EQ((*r.rankings)[1]->key, "StarLevelRank");
    r.OpenGame();
    EXPECT_EQ(r.GetUserMonthlyRank(), 300);  // 302..305 clamped
    UserRankingData* star = nullptr;
    // star points at the entry inside r, so the direct writes below set up the state that the next
    // rule call starts from, and each result can be read back through the same pointer.
    ASSERT_TRUE(r.TryGetRankingDataByKey(RankingID::StarLevelRank, star));
    star->value = 40;
    star->rank = 2;
    // Adding points raises the value and moves the rank towards 0: value 40 becomes 43 and rank 2
    // becomes 0.
    r.TryAddPointToExistRank_FakeRank(RankingID::StarLevelRank, 3);
    EXPECT_EQ(star->value, 43);
    EXPECT_EQ(star->rank, 0);
    // The opposite move runs up to 300, the same bound the opening clamps to: 298 ends at 300.
    star->rank = 298;
    r.TryDecreaseRank_FakeRank(RankingID::StarLevelRank);
    EXPECT_EQ(star->rank, 300);
    // No entry belongs to None, so the call changes nothing and the value stays at 43.
    r.TryAddPointToExistRank_FakeRank(RankingID::None, 5);
    EXPECT_EQ(star->value, 43);
    const int64_t start = star->startDate;
    // The key is already in the list, so the entry is updated in place: there are still two
    // rankings, and the running period keeps its start date.
    r.AddOrUpdateRank("StarLevelRank", 1, 9, 0);
    EXPECT_EQ(r.rankings->size(), 2u);
    EXPECT_EQ(star->startDate, start);
    // a save without the star ranking gets it back at the next opening
    r.rankings->pop_back();
    r.OpenGame();
    // The removal above took away the entry star pointed at, so star must be fetched again before
    // it is read. The restored entry starts afresh, with value 0 and rank 300, not with the 43
    // points it had.
    ASSERT_TRUE(r.TryGetRankingDataByKey(RankingID::StarLevelRank, star));
    EXPECT_EQ(star->rank, 300);
    EXPECT_EQ(star->value, 0);
}

TEST_F(ProfileTest, ARankingPeriodEndsAfterTheLastSecondOfItsMonth) {
    At(2026, 3, 31, 23);
    UserRankingDatas r;
    r.Init();
    EXPECT_TRUE(r.RankEndSessions().empty());
    // At() cannot set seconds, so the clock is fixed directly, with the zone offset still 0 from
    // the call above. At 23:00 on 31 March no period had ended; one second past midnight on 1
    // April both have.
    engine::Clock::SetFixed(DateTime(2026, 4, 1, 0, 0, 1, engine::DateTimeKind::Utc));
    EXPECT_EQ(r.RankEndSessions().size(), 2u);
    (*r.rankings)[0]->startDate = 0;  // never started: never ended
    EXPECT_EQ(r.RankEndSessions().size(), 1u);
}

TEST_F(ProfileTest, DailyModeCountsClearsPerDayAndRenewsByCalendarDate) {
    At(2026, 3, 31);
    UserDailyModeDatas d;
    d.Init();
    d.OpenGame();
    EXPECT_TRUE(d.IsCanPlayFree());
    int updates = 0;
    // The callback is static and outlives this test, while the handler holds a reference to the
    // local counter. It therefore has to be removed before the test returns. The counter's address
    // serves as the tag for both calls.
    UserDailyModeDatas::onDailyUpdateCallback.Add(engine::EventKey::Tag(&updates), [&] { ++updates; });
    d.WinDaily(engine::Clock::Now());
    d.WinDaily(engine::Clock::Now());
    // The clock still stands on 31 March, so the entry for 1 April shows that a clear is filed
    // under the date passed in. Two clears on 31 March share one entry with clearCount 2, and the
    // third makes a second entry. Three wins raise two updates.
    d.WinDaily(DateTime(2026, 4, 1, 12, 0, 0, engine::DateTimeKind::Local));
    UserDailyModeDatas::onDailyUpdateCallback.Remove(engine::EventKey::Tag(&updates));
    EXPECT_EQ(updates, 2);
    ASSERT_EQ(d.dailyDatas->size(), 2u);
    EXPECT_EQ((*d.dailyDatas)[0]->clearCount, 2);
    // The month comes first and the year second. Of the two stored days only 1 April matches.
    EXPECT_EQ(d.GetDailyDataByMonth(4, 2026).size(), 1u);
    EXPECT_EQ(d.GetDailyDataByMonth(4, 2026)[0]->Date(), 1);
    d.AddPoint(1);
    EXPECT_TRUE(d.IsWonToday());
    EXPECT_EQ(d.TotalPoint(), 1);
    // a free play on 20 December is free again on 21 December and after the new year
    At(2026, 12, 20);
    d.OpenGame();  // a new month period: it clears the free-play flag by itself
    // The join must follow the first opening. That opening has already moved to the new month
    // period, so the second one on the same day finds no change of period or date and leaves the
    // free play used.
    d.JoinMonthDaily();
    d.OpenGame();
    EXPECT_FALSE(d.IsCanPlayFree());
    At(2027, 1, 1);
    d.OpenGame();
    EXPECT_TRUE(d.IsCanPlayFree());
    EXPECT_FALSE(d.IsWonToday());
    // a month period begun in December ends in January
    At(2026, 12, 5);
    d.StartNewMonth();
    At(2027, 1, 2);
    // From December to January the month number falls from 12 to 1. A check for a larger month
    // number alone would take the period as still running, so the year has to count as well.
    EXPECT_TRUE(d.IsEndSession());
}

TEST_F(ProfileTest, FreshInfoAndProfileFillDefaultsAndOwnTheFreeEntries) {
    UserInfoDatas* info = UserInfoDatas::Instance();
    EXPECT_EQ(info->avatarUrl, "100");
    EXPECT_EQ(info->avatarFrame, 300);
    // This has to be checked before the getters run: the id is absent at first, and once they have
    // been called the default text is found stored in userId.
    EXPECT_FALSE(info->userId.has_value());
    EXPECT_EQ(info->GetUserId(), "default_789");
    EXPECT_EQ(info->GetUserName(), "default_name");
    EXPECT_EQ(info->userId, "default_789");
    ClearRecords();
    // Avatar "100" is the one already worn, so the setter returns false and asks for no save. The
    // records were cleared just before, which makes the count of 0 belong to this call alone.
    EXPECT_FALSE(info->SetUserAvatarId("100"));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(info->SetUserAvatarId("104"));

    UserProfileDatas* profile = UserProfileDatas::Instance();
    EXPECT_EQ(profile->GetNewAvatarIds(), (std::vector<int32_t>{100, 101, 102, 103}));
    EXPECT_EQ(profile->GetNewFrameIds(), (std::vector<int32_t>{300}));
    // Clearing the four avatars leaves frame 300 as the one new entry, so the avatar check turns
    // false while the check over everything stays true.
    for (int32_t id : profile->GetNewAvatarIds()) profile->SetAvatarFrameNew(id, false);
    EXPECT_FALSE(profile->IsHasAvatarNew());
    EXPECT_TRUE(profile->IsHasAnythingNew());
    int frameEvents = 0, avatarEvents = 0;
    UserProfileDatas::_onUnlockAvatarFrameCb.Add(engine::EventKey::Tag(this),
                                                 [&](int32_t) { ++frameEvents; });
    UserProfileDatas::_onUnlockAvatarCb.Add(engine::EventKey::Tag(this), [&](int32_t) { ++avatarEvents; });
    // One setter serves avatars and frames, and the id decides which callback is raised: 300 is a
    // frame, so only the frame counter moves.
    EXPECT_TRUE(profile->SetAvatarFrameNew(300, false));
    EXPECT_EQ(frameEvents, 1);
    EXPECT_EQ(avatarEvents, 0);
    ClearRecords();
    // Avatar 101 is already owned by a fresh profile, so unlocking it returns false and reports no
    // mission step.
    EXPECT_FALSE(profile->UnlockAvatar(101));
    EXPECT_TRUE(missions.empty());
    UserProfileDatas::_onUnlockAvatarFrameCb.Remove(engine::EventKey::Tag(this));
    UserProfileDatas::_onUnlockAvatarCb.Remove(engine::EventKey::Tag(this));

    // the player's own participant stands for the player
    auto me = info->CreateMainUser();
    EXPECT_TRUE(me->isPlayer);
    // These compare addresses: the player's participant refers to the live singletons and not to
    // copies of them.
    EXPECT_EQ(me->InfoData(), info);
    EXPECT_EQ(me->ProfileData(), profile);
}

TEST_F(ProfileTest, StatisticsFollowJoinsAndEndsAlongAllModes) {
    UserStatsDatas stats;
    stats.Init();
    UserStatsModeData* stage = stats.GetStatsModeData(StatsMode::USER_PROFILE_STAGE);
    ASSERT_NE(stage, nullptr);
    // hidden fields: the wins (for the percentage) and the completed games
    EXPECT_NE(stage->GetStatsFieldAction(Kind::USER_PROFILE_TOTAL_WIN_GAMES), nullptr);
    EXPECT_NE(stage->GetStatsFieldAction(Kind::USER_PROFILE_TOTAL_COMPLETE_GAMES), nullptr);
    EXPECT_EQ(stage->StatsFieldActionsShow().size(), 4u);
    // an end without a join counts one game: a win shows 100 percent
    EXPECT_TRUE(stats.SetStatsWhenEndGame(StatsMode::USER_PROFILE_STAGE, true));
    // Traced through the calls below: the unjoined win gives 1 win in 1 game, the joined win 2 in
    // 2, and two more joins make 4 games. The closing loss adds no win, so 2 of 4 is 50%, the
    // current streak drops to 0 and the highest stays at 2.
    EXPECT_EQ(stats.GetStatByModeAndField(StatsMode::USER_PROFILE_STAGE, Kind::USER_PROFILE_WIN_PERCENTAGE),
              "100%");
    stats.SetStatsWhenJoinGame(StatsMode::USER_PROFILE_STAGE, 1);
    stats.SetStatsWhenEndGame(StatsMode::USER_PROFILE_STAGE, true);
    stats.SetStatsWhenJoinGame(StatsMode::USER_PROFILE_STAGE, 1);
    stats.SetStatsWhenJoinGame(StatsMode::USER_PROFILE_STAGE, 1);
    stats.SetStatsWhenEndGame(StatsMode::USER_PROFILE_STAGE, false);
    EXPECT_EQ(stats.GetStatByModeAndField(StatsMode::USER_PROFILE_STAGE, Kind::USER_PROFILE_TOTAL_GAMES),
              "4");
    EXPECT_EQ(stats.GetStatByModeAndField(StatsMode::USER_PROFILE_STAGE, Kind::USER_PROFILE_WIN_PERCENTAGE),
              "50%");
    EXPECT_EQ(
        stats.GetStatByModeAndField(StatsMode::USER_PROFILE_STAGE, Kind::USER_PROFILE_CURRENT_WIN_STREAK),
        "0");
    EXPECT_EQ(
        stats.GetStatByModeAndField(StatsMode::USER_PROFILE_STAGE, Kind::USER_PROFILE_HIGHEST_WIN_STREAK),
        "2");
    EXPECT_EQ(stats.GetStatByModeAndField(StatsMode::USER_PROFILE_ALL_MODES, Kind::USER_PROFILE_TOTAL_GAMES),
              "4");
    // the best streak is reported once per block reaching it
    EXPECT_EQ(missionValues, (std::vector<economytest::MissionStep>{{MissionType::WIN_STREAK, 1},
                                                                    {MissionType::WIN_STREAK, 1},
                                                                    {MissionType::WIN_STREAK, 2},
                                                                    {MissionType::WIN_STREAK, 2}}));
    // Joining the all-modes block directly returns false, yet its total still goes from 4 to 5.
    EXPECT_FALSE(stats.SetStatsWhenJoinGame(StatsMode::USER_PROFILE_ALL_MODES, 1));
    EXPECT_EQ(stats.GetStatByModeAndField(StatsMode::USER_PROFILE_ALL_MODES, Kind::USER_PROFILE_TOTAL_GAMES),
              "5");
    EXPECT_EQ(stats.GetStatByModeAndField(StatsMode::NONE, Kind::USER_PROFILE_TOTAL_GAMES), "");
}

TEST_F(ProfileTest, GeneratedOpponentsDrawFromTheSeedAndNeverTouchThePlayer) {
    UserProfileDatas* player = UserProfileDatas::Instance();
    // Known values are given to the player first, so that the bounds on the opponent's points can
    // be worked out and any change to the player shows up against the copy in before.
    player->AddStatsByModeAndField(StatsMode::USER_PROFILE_WIN_STREAK, Kind::USER_PROFILE_TOTAL_POINTS, 10);
    player->AddStatsByModeAndField(StatsMode::USER_PROFILE_STAGE, Kind::USER_PROFILE_CURRENT_WIN_STREAK, 4);
    const std::string before =
        player->GetStatByModeAndField(StatsMode::USER_PROFILE_WIN_STREAK, Kind::USER_PROFILE_TOTAL_POINTS);
    ClearRecords();
    engine::Random::InitState(11);
    auto bot = PlayerModel::CreateRandomBotData();
    const std::string name = *bot->nickname;
    ASSERT_EQ(name.rfind("Tarvek_", 0), 0u);
    // The prefix "Tarvek_" has seven characters, so substr(7) leaves the digits, a number from 100
    // to 999.
    const int number = std::stoi(name.substr(7));
    EXPECT_GE(number, 100);
    EXPECT_LT(number, 1000);
    EXPECT_FALSE(bot->userId.has_value());
    UserInfoDatas* info = bot->InfoData();
    EXPECT_NE(info, UserInfoDatas::Instance());
    // The id is the name's number alone, so the profile card's "ID: " stands once.
    EXPECT_EQ(*info->userId, info->nickname->substr(7));
    UserProfileDatas* profile = bot->ProfileData();
    std::set<int32_t> ids;
    // insert().second is false for an id seen before, so this fails if the opponent owns an avatar
    // twice. The collected set then shows that the avatar worn is one of those owned.
    for (const auto& a : *profile->avatarDatas) EXPECT_TRUE(ids.insert(a->_id).second);
    EXPECT_TRUE(ids.count(std::stoi(bot->AvatarUrl())));
    EXPECT_EQ(
        player->GetStatByModeAndField(StatsMode::USER_PROFILE_WIN_STREAK, Kind::USER_PROFILE_TOTAL_POINTS),
        before);
    const double botPoints = std::stod(
        profile->GetStatByModeAndField(StatsMode::USER_PROFILE_WIN_STREAK, Kind::USER_PROFILE_TOTAL_POINTS));
    EXPECT_GE(botPoints, -20 + 100);  // the player's 10 moved by [-20, 40], then one game's points
    EXPECT_LE(botPoints, 40 + 300);
    EXPECT_TRUE(missionValues.empty());  // an opponent's streak reaches no mission

    // the same seed gives the same opponent
    engine::Random::InitState(11);
    auto again = PlayerModel::CreateRandomBotData();
    EXPECT_EQ(*again->nickname, name);
    EXPECT_EQ(again->AvatarUrl(), bot->AvatarUrl());
    EXPECT_EQ(again->AvatarFrameId(), bot->AvatarFrameId());
}

TEST_F(ProfileTest, ModelsResolveBadAvatarTextsAndKeepThePlayersFrame) {
    PlayerModel letters;
    // Text that is not a number gives no config and no sprite, and is left as it was. A number
    // without an entry of its own, such as "99" below, resolves to an existing avatar, and the
    // lookup writes that avatar's id back into the model.
    letters.avatarUrl = "abc";
    EXPECT_EQ(letters.AvatarConfig(), nullptr);
    EXPECT_EQ(letters.AvatarSpr(), nullptr);
    EXPECT_EQ(letters.avatarUrl, "abc");
    PlayerModel low;
    low.avatarUrl = "99";
    ASSERT_NE(low.AvatarConfig(), nullptr);
    EXPECT_NE(low.avatarUrl, "99");
    EXPECT_EQ(*low.avatarUrl, std::to_string(low.AvatarConfig()->Id));
    PlayerModel me;
    me.isPlayer = true;
    EXPECT_EQ(me.AvatarFrameId(), 300);
    UserInfoDatas::Instance()->SetUserFrameId(302);
    // The model has already answered 300, and it keeps that answer after the call that asks for
    // frame 302 on the user.
    EXPECT_EQ(me.AvatarFrameId(), 300);
}

// Outside a running game no loader keeps the catalogues, so a model must hold what it points into.
TEST(GeneratedOpponentWithoutLoaderTest, ReadsItsAvatarAndFrameAfterTheCatalogueRead) {
    // There is no fixture and no seed here, so the opponent differs from run to run. The checks
    // therefore compare the model's parts with each other and not with fixed ids. Avatars and
    // frames share one config type.
    auto bot = PlayerModel::CreateRandomBotData();
    ASSERT_FALSE(bot->avatarUrl->empty());
    EXPECT_GE(bot->avatarFrameId, AvatarFrameConfigs::DEFAULT_FRAME_ID);
    const AvatarFrameConfig* avatar = bot->AvatarConfig();
    const AvatarFrameConfig* frame = bot->AvatarFrameConfig();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(std::to_string(avatar->Id), bot->AvatarUrl());
    EXPECT_EQ(frame->Id, bot->AvatarFrameId());
    EXPECT_EQ(bot->AvatarSpr(), avatar->Spr());
    EXPECT_EQ(bot->AvatarFrameSpr(), frame->Spr());
}

}  // namespace
